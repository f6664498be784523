// The props on the game screen: their counts and prices, the shortage panel,
// what each does to the board and when; the diamond panel and its daily reward.
#include "engine/clock.h"
#include "engine/sprite.h"
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

class PropTest : public GameTest {
 protected:
  // A settled board of long and short blocks in several colours.
  mallowGameLayer* startWithBoard() {
    useBoard({"aaaa.bb.", "ccc.d.ee", "f.gggg..", "hh..ii.j"});
    mallowGameLayer* g = start();
    settle();
    return g;
  }
};

TEST_F(PropTest, TheLastFlashIsSpentAndShowsThePlusBeforeItFlies) {
  h.settings().setInt("mallow_flash_num", 1);
  mallowGameLayer* g = startWithBoard();
  EXPECT_EQ(h.text("prop1_num"), "1");
  EXPECT_FALSE(visible("prop1_add"));
  const int blocks = g->board().blockCount();
  tapNode("prop_1");
  EXPECT_EQ(stored("mallow_flash_num"), 0);
  EXPECT_FALSE(visible("prop1_num"));
  EXPECT_TRUE(visible("prop1_add"));
  EXPECT_TRUE(visible("flashProp"));
  EXPECT_TRUE(g->propLocked());
  EXPECT_TRUE(h.played("mallowBlock/music/flash.mp3"));
  // One block is a flash block at once; its picture follows a second later.
  int flashId = 0;
  for (const mallow::BoardBlock& b : g->board().blocks())
    if (b.colour == mallow::kFlashColour) flashId = b.id;
  ASSERT_NE(flashId, 0);
  const mallow::BoardBlock target = *g->board().find(flashId);
  EXPECT_EQ(spriteOf(flashId)->getColorNum(), 5);
  EXPECT_NE(spriteOf(flashId)->picture(), g->setTextureByType(target.type, 5));
  h.advance(0.9);
  EXPECT_NE(g->board().find(flashId), nullptr);
  // The flash arrives after 1 s and blasts the block and its neighbours.
  h.advance(0.15);
  EXPECT_EQ(g->board().find(flashId), nullptr);
  EXPECT_LT(g->board().blockCount(), blocks);
  EXPECT_GT(g->score(), 0);
  EXPECT_TRUE(g->propLocked());
  // 1.5 s later the prop ends and the board settles.
  h.advance(1.4);
  EXPECT_TRUE(g->propLocked());
  h.advance(0.15);
  EXPECT_FALSE(g->propLocked());
  EXPECT_TRUE(g->busy());
  settle();
  EXPECT_EQ(g->invariantProblem(), "");
}

TEST_F(PropTest, EachShortagePanelSellsThreeForItsPrice) {
  struct Case {
    const char* button;
    const char* panel;
    const char* buy;
    const char* notice;
    const char* key;
    const char* count;
    int price;
  };
  const Case cases[] = {
      {"prop_1", "flash", "flash_use", "flash_text", "mallow_flash_num", "prop1_num", 60},
      {"prop_2", "color", "color_use", "color_text", "mallow_color_num", "prop2_num", 90},
      {"prop_3", "hammer", "hammer_use", "hammer_text", "mallow_hammer_num", "prop3_num", 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    h.settings().setInt(c.key, 0);
    h.settings().setInt("mallow_zuanshi", c.price - 1);
    mallowGameLayer* g = startWithBoard();
    const int blocks = g->board().blockCount();
    tapNode(c.button);
    ASSERT_TRUE(visible(c.panel));
    EXPECT_FALSE(g->propLocked());
    // One diamond short: only the notice rises, 60 units in 0.6 s, and hides.
    const eng::Vec2 home = h.findAny(c.notice)->position();
    tapNode(c.buy);
    EXPECT_TRUE(visible(c.notice));
    h.advance(0.3);
    EXPECT_NEAR(h.findAny(c.notice)->y(), home.y + 30, 2);
    h.advance(0.35);
    EXPECT_FALSE(visible(c.notice));
    EXPECT_EQ(h.findAny(c.notice)->position(), home);
    EXPECT_EQ(stored("mallow_zuanshi"), c.price - 1);
    EXPECT_EQ(stored(c.key), 0);
    // Exactly the price buys three and leaves nothing; the prop is not used yet.
    h.settings().setInt("mallow_zuanshi", c.price);
    tapNode(c.buy);
    EXPECT_EQ(stored("mallow_zuanshi"), 0);
    EXPECT_EQ(stored(c.key), 3);
    EXPECT_FALSE(visible(c.panel));
    EXPECT_EQ(h.text(c.count), "3");
    EXPECT_EQ(g->board().blockCount(), blocks);
    EXPECT_FALSE(g->propLocked());
    // The diamond text counts down to the new balance, one a tick (0.05 s).
    const int shown = std::stoi(h.text("jewel"));
    EXPECT_GE(shown, c.price - 2);
    h.advance(0.05 * 10);
    EXPECT_EQ(h.text("jewel"), std::to_string(shown - 10));
    h.advance(0.05 * c.price);
    EXPECT_EQ(h.text("jewel"), "0");
  }
}

TEST_F(PropTest, TheShortagePanelClosesWithoutChange) {
  h.settings().setInt("mallow_zuanshi", 500);
  start();
  tapNode("prop_3");
  tapNode("hammer_close");
  EXPECT_FALSE(visible("hammer"));
  EXPECT_EQ(stored("mallow_zuanshi"), 500);
  EXPECT_EQ(stored("mallow_hammer_num"), 0);
}

TEST_F(PropTest, TheColourPropRemovesTheCommonestColourAfterItsFlight) {
  h.settings().setInt("mallow_color_num", 2);
  mallowGameLayer* g = startWithBoard();
  int counts[5] = {};
  for (const mallow::BoardBlock& b : g->board().blocks()) ++counts[b.colour];
  int colour = 0;
  for (int c = 1; c < 5; ++c)
    if (counts[c] > counts[colour]) colour = c;
  int width = 0;
  for (const mallow::BoardBlock& b : g->board().blocks())
    if (b.colour == colour) width += b.width;
  const int blocks = g->board().blockCount();
  tapNode("prop_2");
  EXPECT_EQ(h.text("prop2_num"), "1");
  EXPECT_TRUE(h.played("mallowBlock/music/color.mp3"));
  h.advance(1.95);
  EXPECT_EQ(g->board().blockCount(), blocks);
  h.advance(0.1);
  EXPECT_EQ(g->board().blockCount(), blocks - counts[colour]);
  for (const mallow::BoardBlock& b : g->board().blocks()) EXPECT_NE(b.colour, colour);
  EXPECT_EQ(g->score(), width);  // combo 0: each removed block scores its width
  h.advance(0.8);
  EXPECT_FALSE(g->propLocked());
  settle();
  EXPECT_EQ(g->invariantProblem(), "");
}

TEST_F(PropTest, TheHammerBreaksLongBlocksIntoOneCellPieces) {
  h.settings().setInt("mallow_hammer_num", 1);
  mallowGameLayer* g = startWithBoard();
  // A four-cell block is on the board: blocks of three and four cells break.
  const int before = g->board().blockCount();
  int cellsOfLong = 0, kept = before;
  for (const mallow::BoardBlock& b : g->board().blocks())
    if (b.width >= 3) cellsOfLong += b.width, --kept;
  tapNode("prop_3");
  EXPECT_EQ(stored("mallow_hammer_num"), 0);
  h.advance(1.0 + 0.8 + 0.05);
  EXPECT_EQ(g->board().blockCount(), before);
  h.advance(0.1);
  EXPECT_EQ(g->board().blockCount(), kept + cellsOfLong);
  for (const mallow::BoardBlock& b : g->board().blocks()) EXPECT_LE(b.width, 2);
  EXPECT_TRUE(h.played("mallowBlock/music/hammer.mp3"));
  for (const auto& s : g->sprites()) EXPECT_EQ(s->picture(), g->setTextureByType(s->getWidth(), s->getColorNum()));
  h.advance(0.8);
  EXPECT_FALSE(g->propLocked());
  settle();
  EXPECT_EQ(g->invariantProblem(), "");
}

TEST_F(PropTest, AFlashOnAnEmptyBoardIsSpentAndBlastsNothing) {
  h.settings().setInt("mallow_flash_num", 2);
  // One full row and nothing else: the first settle empties the board.
  useBoard({"a.bbbccc", ".d......"});
  mallowGameLayer* g = start();
  settle();
  ASSERT_EQ(g->board().blockCount(), 0);
  tapNode("prop_1");
  EXPECT_EQ(stored("mallow_flash_num"), 1);
  EXPECT_TRUE(h.logged("the board holds no block"));
  h.advance(2.6);
  EXPECT_FALSE(g->propLocked());
  settle();
  EXPECT_EQ(g->invariantProblem(), "");
  EXPECT_FALSE(g->overLocked());
}

TEST_F(PropTest, PropsWaitForNothingButTouchesWaitForProps) {
  h.settings().setInt("mallow_hammer_num", 1);
  mallowGameLayer* g = startWithBoard();
  tapNode("prop_3");
  ASSERT_TRUE(g->propLocked());
  const mallow::BoardBlock b = *blockAt(3, 0);
  slide(b, 1);
  EXPECT_EQ(blockAt(3, 0)->id, b.id);
}

TEST_F(PropTest, StoredCountsThatAreNoAmountsAreRepaired) {
  h.settings().setString("mallow_flash_num", "lots");
  h.settings().setInt("mallow_color_num", -4);
  h.settings().setString("mallow_hammer_num", "99999999999999");
  h.settings().setString("mallow_zuanshi", "-7");
  start();
  EXPECT_FALSE(visible("prop1_num"));
  EXPECT_TRUE(visible("prop1_add"));
  EXPECT_TRUE(visible("prop2_add"));
  EXPECT_EQ(h.text("prop3_num"), "99999999");
  EXPECT_EQ(h.text("jewel"), "0");
  EXPECT_EQ(stored("mallow_color_num"), 0);
  // A huge balance cannot overflow a purchase.
  h.settings().setInt("mallow_hammer_num", 0);
  h.settings().setInt("mallow_zuanshi", 2147483647);
  start();
  tapNode("prop_3");
  tapNode("hammer_use");
  EXPECT_EQ(stored("mallow_hammer_num"), 3);
  EXPECT_GE(stored("mallow_zuanshi"), 0);
}

TEST_F(PropTest, TheDiamondPanelGivesTheDailyRewardOncePerDay) {
  h.settings().setInt("mallow_zuanshi", 10);
  start();
  tapNode("get_jewel");
  ASSERT_TRUE(visible("Panel_lingqu"));
  EXPECT_FALSE(visible("start"));  // the hall's own buttons stay hidden
  tapNode("lingqu");
  EXPECT_EQ(stored("mallow_zuanshi"), 40);
  EXPECT_TRUE(h.settings().getBool("isCanget", false));
  EXPECT_EQ(h.text("jewel"), "40");
  EXPECT_FALSE(visible("Panel_lingqu"));
  EXPECT_EQ(std::count(h.hostCalls().begin(), h.hostCalls().end(), "showVideoStatic"), 1);
  // A second claim only shows the notice.
  tapNode("get_jewel");
  tapNode("lingqu");
  EXPECT_TRUE(visible("lingqu_text"));
  EXPECT_EQ(stored("mallow_zuanshi"), 40);
  h.advance(0.7);
  EXPECT_FALSE(visible("lingqu_text"));
  tapNode("lingqu_back");
  EXPECT_FALSE(visible("Panel_lingqu"));
}

}  // namespace
}  // namespace mallowtest
