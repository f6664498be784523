// The three props, the popup that refills them, and the level-end lock.
#include <algorithm>

#include "star/star_run.h"
#include "star/star_store.h"
#include "star/tests/star_board_pictures.h"
#include "star/tests/star_screen_fixture.h"

namespace startest {
namespace {

// A board of stripes, ten rows of pairs side by side, no star alone.
const std::vector<std::string> kStripes = {"0011223344", "1122334400", "2233440011", "3344001122", "4400112233",
                                           "0011223344", "1122334400", "2233440011", "3344001122", "4400112233"};

// Starts every test with three of each prop, stored before any scene is opened because the game
// reads its counts from the store.
class Props : public StarScreenTest {
 protected:
  void SetUp() override {
    StarScreenTest::SetUp();
    for (const char* key : {starkey::kBoom, starkey::kOneExch, starkey::kAllExch}) h.settings().setInt(key, 3);
  }
};

TEST_F(Props, ABombTakesTheStarAndItsEightNeighbours) {
  const struct {
    // The 3 by 3 blast is cut off at the walls: a corner such as (0, 0) loses 2 x 2 = 4 stars, an
    // edge such as (0, 5) loses 2 x 3 = 6 and the middle loses all 9.
    int column, row, removed;
  } cases[] = {{0, 0, 4}, {0, 5, 6}, {9, 9, 4}, {4, 0, 6}, {5, 5, 9}};
  for (const auto& c : cases) {
    // Arming spends a bomb at once, so the count is refilled for each case; otherwise the later
    // ones would start with fewer and end with none.
    h.settings().setInt(starkey::kBoom, 3);
    saveBoard(kStripes);
    StarGameLayer* game = startEndless();
    tapNode("props_boom");
    EXPECT_TRUE(game->bombArmed());
    EXPECT_EQ(stored(starkey::kBoom), 2);
    EXPECT_EQ(h.text("props_boom_num"), "2");
    tapCell(c.column, c.row);
    EXPECT_EQ(game->totalStarNum(), 100 - c.removed) << c.column << "," << c.row;
    EXPECT_FALSE(game->bombArmed());
    EXPECT_EQ(star::grade, 0) << "a bomb scores nothing";
    EXPECT_EQ(game->invariantProblem(), "");
  }
}

// 999 and the store's cap of 9999 ran out of the red dot.
TEST_F(Props, EveryStoredCountFitsInsideItsBadge) {
  const struct {
    int stored;
    const char* shown;
  } cases[] = {{0, "0"}, {7, "7"}, {99, "99"}, {100, "99+"}, {999, "99+"}, {9999, "99+"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    for (const char* key : {starkey::kBoom, starkey::kOneExch, starkey::kAllExch}) h.settings().setInt(key, c.stored);
    saveBoard(kStripes);
    startEndless();
    for (const char* prop : {"props_boom", "props_trans", "props_stick"}) {
      SCOPED_TRACE(prop);
      EXPECT_EQ(h.text(std::string(prop) + "_num"), c.shown);
      eng::Node* count = h.find(std::string(prop) + "_num");
      eng::Node* dot = h.find(std::string(prop) + "_dot");
      ASSERT_TRUE(count && dot);
      // The size is the label's before scaling, so it is multiplied by the scale to get the drawn
      // width.
      EXPECT_LE(count->size().width * count->scaleX(), dot->size().width);
    }
  }
  // Spending one from 100 shows the count again.
  h.settings().setInt(starkey::kBoom, 100);
  saveBoard(kStripes);
  startEndless();
  tapNode("props_boom");
  EXPECT_EQ(h.text("props_boom_num"), "99");
  // Going from 99+ to 99 must also undo any shrinking, or the shorter text would stay small.
  EXPECT_EQ(h.find("props_boom_num")->scaleX(), 1.0f);
}

// The bomb is paid for when it is armed, not when it goes off. The second press finds it armed and
// takes nothing, and the tap on the empty cell (6, 6) uses it up without a refund.
TEST_F(Props, PressingAnArmedBombAgainSpendsNothingAndABombOnEmptySpaceIsSpent) {
  saveBoard({"01", "10"});
  StarGameLayer* game = startEndless();
  tapNode("props_boom");
  tapNode("props_boom");
  EXPECT_EQ(game->propCount(1), 2);
  tapCell(6, 6);
  EXPECT_FALSE(game->bombArmed());
  EXPECT_EQ(game->propCount(1), 2);
  EXPECT_EQ(game->totalStarNum(), 4);
}

// A prop can end a level just as a tap can, so the check for remaining pairs has to run after it
// too.
TEST_F(Props, APropThatLeavesNoPairEndsTheLevel) {
  saveBoard(kStripes);
  StarGameLayer* game = startEndless();
  tapNode("props_boom");
  tapCell(5, 5);
  EXPECT_FALSE(game->levelLocked()) << "pairs are left";
  saveBoard({"01", "00"});
  game = startEndless();
  tapNode("props_boom");
  // The blast around the corner covers the whole 2 x 2 board, leaving it empty.
  tapCell(0, 0);
  EXPECT_EQ(game->totalStarNum(), 0);
  EXPECT_TRUE(game->levelLocked()) << "no tap can go on: the level ends";
  // The bomb itself scores nothing, so the 2000 comes from ending the level with no stars left.
  EXPECT_EQ(star::grade, 2000);
  h.advance(5);
  EXPECT_TRUE(visible("next_level"));
}

TEST_F(Props, TheSingleRecolourRepaintsTheStarTappedAndItsCancelGivesThePropBack) {
  saveBoard(kStripes);
  StarGameLayer* game = startEndless();
  tapNode("props_trans");
  EXPECT_EQ(stored(starkey::kOneExch), 2);
  tapCell(3, 2);
  ASSERT_TRUE(visible("palette"));
  EXPECT_TRUE(game->paletteOpen());
  // Taken while the palette is open and before a colour is chosen, so it serves both the lock
  // check here and the later check that cancelling leaves (8, 8) as it was.
  const StarBoardModel before = game->model();
  tapCell(7, 7);
  EXPECT_EQ(game->model(), before) << "the open palette locks the board";
  tapNode("colour_0");
  EXPECT_EQ(game->model().colourAt(3, 2), 0);
  EXPECT_EQ(game->starAt(3, 2)->picture(), "star/game/star_blue.png");
  EXPECT_FALSE(visible("palette"));
  EXPECT_FALSE(game->paletteOpen());
  EXPECT_FALSE(game->transArmed());

  tapNode("props_trans");
  tapCell(8, 8);
  tapNode("palette_cancel");
  EXPECT_FALSE(visible("palette"));
  // The first wand brought the count from 3 to 2. Arming the second makes it 1, and the cancel
  // restores 2, in the game and in the store.
  EXPECT_EQ(game->propCount(2), 2);
  EXPECT_EQ(stored(starkey::kOneExch), 2);
  EXPECT_EQ(game->model().colourAt(8, 8), before.colourAt(8, 8));
}

// Read from the bottom, column 0 is 0, 1, 1, 2. The model moves the 2 from row 3 to row 1 at once,
// while its picture is still on the way down.
TEST_F(Props, TheSingleRecolourKeepsTheCellItWasAimedAtWhileStarsFall) {
  // Removing the pair of 1s drops the 2 above them two rows.
  saveBoard({"2.", "1.", "13", "03"});
  StarGameLayer* game = startEndless();
  // Within one frame: the pair goes, the prop is armed, and the tap lands.
  h.down(cellCentre(0, 1));
  h.up(cellCentre(0, 1));
  h.down(h.centreOf("props_trans"));
  h.up(h.centreOf("props_trans"));
  ASSERT_TRUE(game->transArmed());
  Star* falling = game->starAt(0, 1);
  ASSERT_NE(falling, nullptr);
  ASSERT_EQ(falling->getStarColor(), 2);
  // Aimed at the top of the falling star, above the cell it lands in.
  const eng::Vec2 aim = falling->position() + eng::Vec2(27, 50);
  // Guards the setup: the point has to lie in row 2 or higher, where the model is already empty. A
  // lookup by screen cell alone would then miss the star, while the game must find it as cell (0,
  // 1).
  ASSERT_GT(aim.y, StarBoardLayer::positionOfItem(0, 2).y) << "the star has landed already";
  h.down(aim);
  h.up(aim);
  ASSERT_TRUE(visible("palette"));
  // The star lands while the palette is open, and the colour must still go to the cell chosen
  // before.
  h.advance(0.3);
  tapNode("colour_4");
  EXPECT_EQ(game->model().colourAt(0, 1), 4);
  EXPECT_EQ(game->starAt(0, 1)->picture(), "star/game/star_yellow.png");
  EXPECT_EQ(game->invariantProblem(), "");
}

// An armed bomb or wand wears a ring until it is used or cancelled; the star the
// wand was aimed at is ringed too, and the palette's pointer hangs over it.
TEST_F(Props, TheArmedPropAndTheStarToRepaintAreMarkedUntilUsedOrCancelled) {
  saveBoard(kStripes);
  startEndless();
  EXPECT_FALSE(visible("props_boom_armed"));
  tapNode("props_boom");
  EXPECT_TRUE(visible("props_boom_armed"));
  EXPECT_FALSE(visible("props_trans_armed"));
  tapCell(5, 5);
  EXPECT_FALSE(visible("props_boom_armed"));

  // Choosing a colour and cancelling are separate ways out of the palette, and both must clear the
  // two marks.
  for (const char* close : {"colour_2", "palette_cancel"}) {
    SCOPED_TRACE(close);
    tapNode("props_trans");
    EXPECT_TRUE(visible("props_trans_armed"));
    tapCell(0, 4);  // the palette stands 170 to the right of this star
    ASSERT_TRUE(visible("palette"));
    EXPECT_TRUE(visible("props_trans_armed")) << "the wand is still in use";
    ASSERT_TRUE(visible("trans_target"));
    const eng::Vec2 star = cellCentre(0, 4);
    EXPECT_NEAR(h.centreOf("trans_target").x, star.x, 0.5);
    EXPECT_NEAR(h.centreOf("trans_target").y, star.y, 0.5);
    EXPECT_NEAR(h.centreOf("palette_pointer").x, star.x, 0.5);
    EXPECT_LT(h.find("palette_pointer")->worldBounds().minY(), h.find("palette")->worldBounds().minY())
        << "the pointer hangs below the bar, towards the star";
    tapNode(close);
    EXPECT_FALSE(visible("props_trans_armed"));
    EXPECT_FALSE(visible("trans_target"));
  }
  // Aimed at empty space the wand is spent, and its mark goes with it.
  tapNode("props_trans");
  // The bomb at (5, 5) took rows 4 to 6 of column 5, so seven stars are left in rows 0 to 6 and
  // row 9 is empty.
  ASSERT_EQ(endless()->starAt(5, 9), nullptr) << "the bomb emptied the top of this column";
  tapCell(5, 9);
  EXPECT_FALSE(visible("palette"));
  EXPECT_FALSE(visible("props_trans_armed"));
}

TEST_F(Props, PaletteSitsBesideTheStar) {
  const struct {
    int column;
    // A star's left edge is at 54 * column. The palette stands 170 to the right of it for columns
    // 0 and 3 and 170 to the left for column 9, where the right side has no room. For column 4 it
    // is centred: 216 + 27 = 243.
    float x;
  } cases[] = {{0, 170}, {3, 162 + 170}, {4, 216 + 27}, {9, 486 - 170}};
  for (const auto& c : cases) {
    h.settings().setInt(starkey::kOneExch, 3);
    saveBoard(kStripes);
    startEndless();
    tapNode("props_trans");
    tapCell(c.column, 4);
    ASSERT_TRUE(visible("palette"));
    EXPECT_FLOAT_EQ(h.find("palette")->x(), c.x) << c.column;
    // The height depends on the row alone: row 4 starts at 105 + 54 * 4 = 321, and the palette is
    // 82 above that, at 403.
    EXPECT_FLOAT_EQ(h.find("palette")->y(), 105 + 54 * 4 + 82);
  }
}

// All twenty stars start in one colour, so more than one colour afterwards proves the repaint,
// while the count shows that none was removed.
TEST_F(Props, RecolourAllRepaintsEveryStarAtOnce) {
  saveBoard({"0000000000", "0000000000"});
  StarGameLayer* game = startEndless();
  tapNode("props_stick");
  EXPECT_EQ(game->totalStarNum(), 20);
  EXPECT_GT(game->model().colourCount(), 1);
  EXPECT_EQ(stored(starkey::kAllExch), 2);
  EXPECT_EQ(h.text("props_stick_num"), "2");
  EXPECT_EQ(game->invariantProblem(), "");
}

TEST_F(Props, AnEmptyPropOpensThePopupWhoseVideoGivesThreeMore) {
  h.settings().setInt(starkey::kBoom, 0);
  saveBoard(kStripes);
  StarGameLayer* game = startEndless();
  tapNode("props_boom");
  EXPECT_FALSE(game->bombArmed());
  ASSERT_TRUE(visible("prop_popup"));
  // The popup learns from this global which prop to refill; 1 is the bomb, the same number
  // propCount() takes.
  EXPECT_EQ(star::wh_property, 1);
  h.forget();
  tapNode("Button_1");
  EXPECT_FALSE(visible("prop_popup"));
  EXPECT_EQ(game->propCount(1), 3);
  EXPECT_EQ(stored(starkey::kBoom), 3);
  EXPECT_EQ(h.text("props_boom_num"), "3");
  // The whole list is compared, so a second host call for one tap would fail too.
  EXPECT_EQ(h.hostCalls(), (std::vector<std::string>{"showNativeStatic"}));

  h.settings().setInt(starkey::kAllExch, 0);
  game = startEndless();
  tapNode("props_stick");
  // The other button closes the popup and gives nothing, which leaves the count at 0 and lets the
  // next press open the popup again.
  tapNode("Button_2");
  EXPECT_FALSE(visible("prop_popup"));
  EXPECT_EQ(game->propCount(3), 0);

  // The back key closes the popup first; only the next one pauses.
  tapNode("props_stick");
  ASSERT_TRUE(visible("prop_popup"));
  h.back();
  EXPECT_FALSE(visible("prop_popup"));
  EXPECT_FALSE(game->pauseOpen());
  EXPECT_EQ(game->propCount(3), 0);
  h.back();
  EXPECT_TRUE(game->pauseOpen());
}

// The lock begins with the tap that takes the last pair, while the leftover stars are still being
// swept away. Input during that time must not change the score, the props or the save.
TEST_F(Props, FromTheLevelEndOnTapsPropsPauseAndBackDoNothing) {
  saveBoard({"22........", "0101010101"});
  StarGameLayer* game = startEndless();
  tapCell(0, 1);
  ASSERT_TRUE(game->levelLocked());
  ASSERT_TRUE(game->sweeping());
  // Cleared here so that a save written by the back key or the pause button would show.
  h.settings().setBool(starkey::kArchive, false);
  h.back();
  tapNode("backClick");
  EXPECT_FALSE(visible("pause_bg"));
  EXPECT_FALSE(h.settings().getBool(starkey::kArchive, false)) << "a finished board is never saved";
  tapNode("props_stick");
  tapNode("props_boom");
  EXPECT_EQ(game->propCount(3), 3);
  EXPECT_EQ(game->propCount(1), 3);
  const int left = game->totalStarNum();
  tapCell(9, 0);
  // The sweep goes on removing stars by itself, so the count may drop between the two readings; it
  // just must not rise.
  EXPECT_LE(game->totalStarNum(), left);
  // These 20 points are for the pair of 2s. The tap on (9, 0) during the sweep must add none.
  EXPECT_EQ(star::grade, 20);
}

}  // namespace
}  // namespace startest
