// The saved endless game: the pause layer saves, the hall's continue restores,
// and what a save holds is read as outside input.
#include "engine/menu.h"
#include "star/star_run.h"
#include "star/star_store.h"
#include "star/tests/star_board_pictures.h"
#include "star/tests/star_screen_fixture.h"

namespace startest {
namespace {

using Save = StarScreenTest;

// Walks the whole round trip: restore, pop a group, pause, leave to the hall, continue. Board and
// score are captured after the pop, so the final comparison shows that the save holds the played
// state and not the one first laid out.
TEST_F(Save, PausingSavesTheBoardAndExitThenContinueRestoresIt) {
  // Empty columns on the right and empty cells on top survive the round trip.
  saveBoard({"11....", "21....", "3321.."}, 5, 4321);
  StarGameLayer* game = startEndless();
  tapCell(0, 0);
  const StarBoardModel board = game->model();
  const int grade = star::grade;
  // saveBoard stored false here, so the flag is raised by hand; otherwise the check that pausing
  // clears it would prove nothing.
  h.settings().setBool(starkey::kWinBack, true);
  tapNode("backClick");
  ASSERT_TRUE(visible("pause_bg"));
  EXPECT_EQ(h.picture("pause_bg"), "star/pausegame/p_bg1.jpg");
  // The defaults passed here and below are the opposite of what is expected, so a key that was
  // never written fails its check.
  EXPECT_TRUE(h.settings().getBool(starkey::kArchive, false));
  EXPECT_FALSE(h.settings().getBool(starkey::kWinBack, true)) << "the fresh save is the one to restore";
  EXPECT_EQ(stored(starkey::cellKey(9, 0)), -1);
  const StarBoardModel behind = game->model();
  tapCell(0, 0);
  EXPECT_EQ(game->model(), behind) << "the pause layer takes every touch";
  tapNode("props_boom");
  EXPECT_FALSE(game->bombArmed()) << "the props lie under the pause layer";

  tapNode("backMenu");
  h.advance(1.2);
  EXPECT_EQ(screenName(), "StarHallScene");
  // The run-wide values are back at their start, so the level 5 and the score seen after the
  // continue must come from the save.
  EXPECT_EQ(star::level, 1);
  EXPECT_EQ(star::grade, 0);
  EXPECT_TRUE(visible("cundan"));
  tapNode("continueGame");
  h.advance(0.1);
  // The earlier pointer belonged to the screen left through backMenu, so the layer is looked up
  // again.
  game = endless();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->model(), board);
  EXPECT_EQ(star::level, 5);
  EXPECT_EQ(star::grade, grade);
  EXPECT_FALSE(h.settings().getBool(starkey::kArchive, true)) << "a save is consumed once";
}

TEST_F(Save, ContinueAndASecondBackKeyGoOnAndDropTheEndlessSave) {
  for (bool byKey : {false, true}) {
    // Starting the game uses up the save, so each pass lays its own.
    saveBoard({"11", "23"});
    StarGameLayer* game = startEndless();
    h.back();
    ASSERT_TRUE(game->pauseOpen());
    // The save must exist at this point, so that finding it gone below is the work of resuming and
    // not of the earlier restore.
    ASSERT_TRUE(h.settings().getBool(starkey::kArchive, false));
    if (byKey) {
      h.back();
    } else {
      tapNode("continuGame");
    }
    EXPECT_FALSE(game->pauseOpen()) << byKey;
    EXPECT_FALSE(h.settings().getBool(starkey::kArchive, true)) << byKey;
  }
}

// The switch shows the stored setting ("音乐: 关" with the music off) and writes it.
TEST_F(Save, TheMusicSwitchShowsAndWritesTheSetting) {
  for (const int off : {1, 0}) {
    SCOPED_TRACE(off);
    h.settings().setInt(starkey::kMusicOff, off);
    startEndless();
    h.back();
    auto* toggle = dynamic_cast<eng::MenuToggle*>(h.find("music"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->selectedIndex(), static_cast<size_t>(off));
    // Two taps go there and back: from 1 the setting becomes 0 and then 1 again, from 0 it becomes
    // 1 and then 0.
    tapNode("music");
    EXPECT_EQ(stored(starkey::kMusicOff), 1 - off);
    tapNode("music");
    EXPECT_EQ(stored(starkey::kMusicOff), off);
  }
}

TEST_F(Save, AStaleWinBackNoLongerThrowsAwayALaterSave) {
  // Only four stars are saved, so the total of 100 below can only come from a newly dealt board.
  saveBoard({"11", "23"}, 3, 100);
  h.settings().setBool(starkey::kWinBack, true);  // left over from an earlier popup
  StarGameLayer* game = startEndless();
  EXPECT_EQ(game->totalStarNum(), 100) << "win_back: a fresh board";
  const StarBoardModel fresh = game->model();
  // Pausing must clear win_back as it saves. Were it still set, the continue would deal another
  // new board and the last comparison would fail.
  h.back();
  tapNode("backMenu");
  h.advance(1.2);
  tapNode("continueGame");
  h.advance(0.1);
  ASSERT_NE(endless(), nullptr);
  EXPECT_EQ(endless()->model(), fresh);
}

TEST_F(Save, StoredLevelsAndScoresOutOfRangeAreClamped) {
  // 99999999999 exceeds a 32-bit int and must end at the ceiling of 100000, while zero, negative
  // numbers and plain text end at level 1.
  const struct {
    const char* level;
    int expected;
  } cases[] = {{"0", 1}, {"-5", 1}, {"99999999999", 100000}, {"seven", 1}, {"12", 12}};
  for (const auto& c : cases) {
    saveBoard({"11", "23"});
    // These strings must be written after saveBoard, which stores valid numbers under the same
    // keys.
    h.settings().setString(starkey::kLevel, c.level);
    h.settings().setString(starkey::kGrade, "-40");
    startEndless();
    EXPECT_EQ(star::level, c.expected) << c.level;
    EXPECT_EQ(star::grade, 0);
    EXPECT_EQ(h.text("level_num"), std::to_string(c.expected));
  }
  EXPECT_TRUE(h.logged("star: the stored level"));
}

// The picture puts 2 and 3 in row 0 with 1 and 1 above them. The 9 replaces the 2 and must come
// back as 4, the highest colour; the -1 replaces the 3 and leaves the 1 above it floating; the
// star in column 5 stands beyond empty columns 2 to 4.
TEST_F(Save, ABrokenSavedBoardIsMendedBeforePlay) {
  saveBoard({"11", "23"});
  h.settings().setInt(starkey::cellKey(0, 0), 9);    // no such colour
  h.settings().setInt(starkey::cellKey(1, 0), -1);   // a hole under a star
  h.settings().setInt(starkey::cellKey(5, 0), 2);    // a column apart from the others
  StarGameLayer* game = startEndless();
  EXPECT_EQ(game->model().colourAt(0, 0), 4);
  EXPECT_FALSE(game->model().hasFloatingStar());
  EXPECT_FALSE(game->model().hasInnerEmptyColumn());
  EXPECT_EQ(game->invariantProblem(), "");
  EXPECT_TRUE(h.logged("colours outside 0-4"));
  EXPECT_TRUE(h.logged("gaps under its stars"));
}

TEST_F(Save, ANewLevelRemembersItsEntryScoreForAContinue) {
  h.settings().setInt(starkey::kEnterLevelGrade, 5000);  // from an earlier run
  // No board is saved in this test, so the run starts new and must overwrite the stale 5000 with
  // its own entry score of 0.
  startEndless();
  EXPECT_EQ(stored(starkey::kEnterLevelGrade), 0);
  endless()->againGame();
  h.frame();
  EXPECT_EQ(star::grade, 0);
}

}  // namespace
}  // namespace startest
