// The level mode: the map boards, groups of three, passing and failing a
// board, the stored scores and the unlocked level.
#include "star/star_level_game.h"
#include "star/star_rules.h"
#include "star/star_run.h"
#include "star/star_store.h"
#include "star/tests/star_screen_fixture.h"
#include "tools/star/star_level_solver.h"

namespace startest {
namespace {

// Enters a board the way the map does, through the stored level, and can clear it with real taps.
// Buttons that start another board replace the scene, so tests ask levelGame() again afterwards
// instead of keeping the old pointer.
class LevelMode : public StarScreenTest {
 protected:
  StarLevelGame* enter(int level) {
    // This has to be stored before createScene(), since the scene takes its level from there.
    h.settings().setInt(starkey::kPresentLevel, level);
    h.run(StarLevelGame::createScene());
    return levelGame();
  }
  // Plays the solver's clearing taps on the real layer.
  void clear(StarLevelGame* game) {
    // The solver gets the same minimum group as the game; with a smaller one it could return taps
    // that the layer ignores.
    const StarSolveResult solved = solveStarBoard(game->model(), kStarLevelMinGroup);
    ASSERT_TRUE(solved.cleared);
    // The order matters: each tap names a cell of the board as the earlier removals left it.
    for (const StarCell& tap : solved.taps) tapCell(tap.column, tap.row);
  }
};

TEST_F(LevelMode, BoardOneIsFullAndTakesNoGroupBelowThree) {
  StarLevelGame* game = enter(1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->totalStarNum(), 100);
  EXPECT_EQ(h.text("level_num"), "1");
  EXPECT_EQ(stored(starkey::kWhichPicture), 2);
  // Column 1 reads 1322222222 from the bottom: the 3 at row 1 is alone.
  const StarBoardModel before = game->model();
  tapCell(1, 1);
  EXPECT_EQ(game->model(), before);
  // Rows 2 to 9 of column 1 form one group of eight 2s, so 100 stars become 92 and the message
  // shows 320 points.
  tapCell(1, 5);
  EXPECT_EQ(game->totalStarNum(), 92);
  EXPECT_EQ(star::grade, groupScore(8));
  EXPECT_EQ(h.text("message"), "消除8颗星星,得分:320 ");
}

TEST_F(LevelMode, AClearedBoardStoresItsScoreAndUnlocksTheNext) {
  h.settings().setInt(starkey::kMaxLevel, 1);
  StarLevelGame* game = enter(1);
  clear(game);
  ASSERT_TRUE(visible("level_end"));
  EXPECT_TRUE(h.played("star/music/over_win.mp3"));
  const int score = star::grade;
  EXPECT_EQ(stored(starkey::levelGradeKey(1)), score);
  // Both stored levels move on as soon as the board is cleared, before level_next is tapped.
  EXPECT_EQ(stored(starkey::kPresentLevel), 2);
  EXPECT_EQ(stored(starkey::kMaxLevel), 2);
  EXPECT_EQ(h.text("level_score"), std::to_string(score));
  tapNode("level_next");
  h.frame();
  EXPECT_EQ(levelGame()->currentLevel(), 2);
  EXPECT_EQ(star::grade, 0);
}

TEST_F(LevelMode, AReplayKeepsTheBestScoreAndTheHighestUnlockedLevel) {
  h.settings().setInt(starkey::kMaxLevel, 9);
  // A score this high cannot be beaten by the replay, so any write of the new score would show as
  // a lower number.
  h.settings().setInt(starkey::levelGradeKey(5), 999999);
  clear(enter(5));
  EXPECT_EQ(stored(starkey::levelGradeKey(5)), 999999);
  EXPECT_EQ(stored(starkey::kMaxLevel), 9);
  // Clearing a board moves kPresentLevel on, yet this button must bring back board 5 and not 6.
  tapNode("level_again");
  h.frame();
  EXPECT_EQ(levelGame()->currentLevel(), 5);
}

TEST_F(LevelMode, TheInterstitialFollowsTheMapLevelsParity) {
  for (int level : {5, 6}) {
    StarLevelGame* game = enter(level);
    // Forgets the host calls made while entering, so that only those from clearing the board are
    // counted.
    h.forget();
    clear(game);
    int inserts = 0;
    for (const std::string& call : h.hostCalls()) inserts += call == "showInsertStatic";
    EXPECT_EQ(inserts, level % 2 == 0 ? 1 : 0) << level;
  }
}

TEST_F(LevelMode, TheLastBoardIsStoredAndOpensTheAllPassedScreen) {
  h.settings().setInt(starkey::kMaxLevel, 75);
  clear(enter(75));
  EXPECT_TRUE(visible("star/game/tongguan.png"));
  EXPECT_GT(stored(starkey::levelGradeKey(75)), 0);
  // There is no board 76, so neither the present nor the highest level moves past 75.
  EXPECT_EQ(stored(starkey::kPresentLevel), 75);
  EXPECT_EQ(stored(starkey::kMaxLevel), 75);
  tapNode("level_yes");
  h.frame();
  EXPECT_EQ(screenName(), "StarLevel");
}

TEST_F(LevelMode, AStuckBoardFailsAndOffersAgainOrTheMap) {
  StarLevelGame* game = enter(1);
  // Take the big groups until no group of three is left, leaving stars behind.
  for (int guard = 0; guard < 100 && !game->levelLocked(); ++guard) {
    const std::vector<StarCell> groups = game->model().groupsOfAtLeast(3);
    // A board without a group of three must already be locked, so an empty list here means the end
    // was missed.
    ASSERT_FALSE(groups.empty());
    tapCell(groups.front().column, groups.front().row);
  }
  if (game->totalStarNum() == 0) GTEST_SKIP() << "this order cleared the board";
  ASSERT_TRUE(visible("level_end"));
  EXPECT_TRUE(h.played("star/music/defeat.mp3"));
  h.advance(1.1);
  EXPECT_TRUE(visible("tear"));
  h.back();
  EXPECT_FALSE(game->pauseOpen()) << "no pause over the end screen";
  tapNode("level_again");
  h.frame();
  ASSERT_NE(levelGame(), nullptr);
  EXPECT_EQ(levelGame()->currentLevel(), 1);
  EXPECT_EQ(levelGame()->totalStarNum(), 100);
}

TEST_F(LevelMode, OutOfRangeStoredLevelsAreClamped) {
  const struct {
    // The levels are stored as text to reach values setInt cannot write: 123456789012 is too big
    // for 32 bits and must still give 75, while x is no number and gives 1.
    const char* stored;
    int level;
  } cases[] = {{"0", 1}, {"-3", 1}, {"76", 75}, {"123456789012", 75}, {"x", 1}};
  for (const auto& c : cases) {
    h.settings().setString(starkey::kPresentLevel, c.stored);
    h.run(StarLevelGame::createScene());
    ASSERT_NE(levelGame(), nullptr);
    EXPECT_EQ(levelGame()->currentLevel(), c.level) << c.stored;
    EXPECT_GT(levelGame()->totalStarNum(), 0);
  }
}

TEST_F(LevelMode, PauseKeepsTheEndlessSaveAndExitGoesToTheMap) {
  h.settings().setBool(starkey::kArchive, true);
  enter(3);
  h.back();
  ASSERT_TRUE(visible("pause_bg"));
  EXPECT_EQ(h.picture("pause_bg"), "star/pausegame/p_bg2.jpg");
  EXPECT_EQ(stored(starkey::kPresentLevel), 3);
  tapNode("continuGame");
  EXPECT_TRUE(h.settings().getBool(starkey::kArchive, false)) << "the endless save is not the level game's";
  // The first back opens the pause and the second closes it; the third, after the check, opens it
  // again for the exit button.
  h.back();
  h.back();
  EXPECT_TRUE(h.settings().getBool(starkey::kArchive, false));
  h.back();
  tapNode("backMenu");
  h.frame();
  EXPECT_EQ(screenName(), "StarLevel");
}

}  // namespace
}  // namespace startest
