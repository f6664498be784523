// The endgame run and the timed challenge: their clocks, the height bonus,
// the pattern countdown, revives and their end popups.
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

class EndgameChallenge : public ScreenTest {
 protected:
  // Runs the endgame clock out with the stack's lowest empty row at `row`.
  // The fall is held meanwhile, so the stack never reaches the top first.
  void expireWithLowestEmptyRow(int row) {
    game()->board()->pasueDrop();
    // Assumes a clock still at its full 120 s: this stops half a second short, the row is planted,
    // and the next 0.6 s carry the run past zero (119.5 + 0.6 = 120.1). On a clock that has
    // already run down a little, time is up before the row is set.
    h.advance(119.5);
    parsentMaxRow = row;
    h.advance(0.6);
  }
};

TEST_F(EndgameChallenge, TheRunStartsAtLevelOneOrAtTheSavedLevelWithItsScore) {
  openGame(kElsfkEndgame);
  EXPECT_EQ(h.text("level_num"), "1");
  EXPECT_EQ(h.text("time"), "120");
  EXPECT_EQ(h.text("aim"), "100");
  EXPECT_EQ(h.text("NowP"), "0");
  EXPECT_TRUE(visible("canju_rule"));

  h.settings().setBool("canju_cundan", true);
  h.settings().setInt("canju_level", 3);
  h.settings().setInt("canju_score", 420);
  // The save is read while the scene opens, so the settings have to be written before this call.
  ElsfkGamesScence* g = openGame(kElsfkEndgame);
  EXPECT_EQ(h.text("level_num"), "3");
  EXPECT_EQ(h.text("aim"), "550");
  EXPECT_EQ(h.text("NowP"), "420");
  // One row is worth 10, so 420 becomes 430: play goes on from the restored score, which is more
  // than a label.
  g->onAddScore(1);
  EXPECT_EQ(h.text("NowP"), "430");
}

TEST_F(EndgameChallenge, ASavedLevelOfZeroIsLevelOneNotAFreeWin) {
  h.settings().setBool("canju_cundan", true);
  h.settings().setInt("canju_level", 0);
  ElsfkGamesScence* g = openGame(kElsfkEndgame);
  EXPECT_EQ(canju_level, 1);
  EXPECT_EQ(h.text("aim"), "100");
  EXPECT_EQ(logsContaining("canju_level"), 1u);
  // 10 points stay short of the 100 needed; a target of zero would count as met here.
  g->onAddScore(1);
  EXPECT_FALSE(visible("com_aim1"));
}

TEST_F(EndgameChallenge, HeightBonusByTheLowestEmptyRow) {
  struct Case {
    int row, bonus;
  };
  // Rows 0 to 3 pay a bonus; 4 is the first that pays nothing, and 20 stands for a tall stack.
  for (Case c : {Case{0, 180}, Case{1, 100}, Case{2, 50}, Case{3, 30}, Case{4, 0}, Case{20, 0}}) {
    SCOPED_TRACE(c.row);
    h.forget();
    h.settings().erase("canju_cundan");  // each case a new run
    // The count is a global that outlives the game. The cases that miss the target need a revive
    // left, or the run would end in overLayer instead of reviveLayer.
    reviveNum = kElsfkReviveBudget;
    openGame(kElsfkEndgame);
    expireWithLowestEmptyRow(c.row);
    EXPECT_EQ(h.text("extra_num"), std::to_string(c.bonus));
    EXPECT_EQ(effectsPlayed("music/bonus_time.mp3"), c.bonus > 0 ? 1u : 0u);
    h.advance(2.4);
    EXPECT_EQ(game()->shownScore(), c.bonus);
    // Level 1 asks for 100, so 180 and exactly 100 win, while 50, 30 and 0 lead to the revive
    // offer.
    EXPECT_TRUE(visible(c.bonus >= 100 ? "winLayer" : "reviveLayer"));
  }
}

TEST_F(EndgameChallenge, TheHeightBonusIsScoreThatLaterRowsKeep) {
  ElsfkGamesScence* g = openGame(kElsfkEndgame);
  expireWithLowestEmptyRow(2);
  h.advance(2.4);
  ASSERT_TRUE(visible("reviveLayer"));
  ASSERT_TRUE(tapVisible("revive"));
  ASSERT_TRUE(tapVisible("continue"));
  EXPECT_EQ(h.text("time"), "30");
  EXPECT_EQ(reviveNum, 1);
  g->onAddScore(1);
  // The 50 points of bonus for row 2 plus 10 for the new row.
  EXPECT_EQ(h.text("NowP"), "60");
}

TEST_F(EndgameChallenge, ALevelWonIsSavedAndTheNextGoesOnWithTheScore) {
  ElsfkGamesScence* g = openGame(kElsfkEndgame);
  // Four rows at once are worth 100, exactly the target of level 1.
  g->onAddScore(4);
  EXPECT_TRUE(visible("com_aim1"));  // the target is met; the run goes on
  // Taken before any time passes, so it is the place the flight starts from.
  const eng::Vec2 start = h.find("com_aim1")->position();
  h.advance(1.1);
  EXPECT_TRUE(visible("com_aim"));
  EXPECT_FALSE(visible("com_aim1"));
  // Once it flew only the first time: every later lock that removes rows sends it again,
  // from its starting place and at its full size.
  g->onAddScore(1);
  ASSERT_TRUE(visible("com_aim1"));
  EXPECT_EQ(h.find("com_aim1")->position(), start);
  EXPECT_FLOAT_EQ(h.find("com_aim1")->scale(), 1.0f);
  h.advance(1.1);
  EXPECT_FALSE(visible("com_aim1"));
  expireWithLowestEmptyRow(5);
  h.advance(2.4);
  ASSERT_TRUE(visible("winLayer"));
  EXPECT_EQ(h.text("win_aim"), "100");
  EXPECT_EQ(h.text("win_score"), "110");
  // The save already names the next level while the popup still shows the target of the one just
  // won, so it does not depend on the tap on win_next.
  EXPECT_EQ(stored("canju_level"), 2);
  EXPECT_EQ(stored("canju_score"), 110);
  EXPECT_TRUE(h.settings().getBool("canju_cundan", false));
  ASSERT_TRUE(tapVisible("win_next"));
  h.advance(0.1);
  EXPECT_EQ(h.text("level_num"), "2");
  EXPECT_EQ(h.text("NowP"), "110");
  EXPECT_FALSE(eng::Stage::get().allPaused());
}

TEST_F(EndgameChallenge, ALostRunDeletesTheSaveAndRefillsTheRevives) {
  h.settings().setBool("canju_cundan", true);
  h.settings().setInt("canju_level", 2);
  // With no revive left the run goes straight to overLayer, without an offer.
  reviveNum = 0;
  openGame(kElsfkEndgame);
  expireWithLowestEmptyRow(9);
  h.advance(2.4);
  ASSERT_TRUE(visible("overLayer"));
  EXPECT_EQ(h.text("over_aim"), "250");
  // The default is true, so false can only come from a stored value.
  EXPECT_FALSE(h.settings().getBool("canju_cundan", true));
  EXPECT_EQ(reviveNum, 2);
  ASSERT_TRUE(tapVisible("over_again"));
  h.advance(0.1);
  EXPECT_EQ(h.text("level_num"), "1");
}

TEST_F(EndgameChallenge, GivingUpTheReviveLosesTheRun) {
  openGame(kElsfkEndgame);
  expireWithLowestEmptyRow(9);
  h.advance(2.4);
  ASSERT_TRUE(tapVisible("revive_back"));
  EXPECT_TRUE(visible("overLayer"));
  ASSERT_TRUE(tapVisible("over__back"));
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkHallScene");
  EXPECT_FALSE(eng::Stage::get().allPaused());
}

TEST_F(EndgameChallenge, TheChallengeShowsItsPatternThenCountsThirtyAndThree) {
  manda_whGame = 3;
  ElsfkGamesScence* g = openGame(kElsfkChallenge);
  EXPECT_GE(manda_level, 7);
  EXPECT_LE(manda_level, 9);
  EXPECT_EQ(h.picture("pattern"), "elsNewGame/wh_3.png");
  EXPECT_EQ(h.text("aim"), "120");
  EXPECT_EQ(h.text("time"), "300");
  EXPECT_TRUE(visible("daojishi"));
  // Longer than the 30 + 3 seconds of the two countdowns, so no further step falls due while they
  // run.
  EXPECT_EQ(g->board()->dropInterval, 34.0f);
  h.advance(1.0);  // the first step comes at the board's own 0.75 s
  int row = piece()->row();
  // Running total 29.5 s, the last second of the first countdown. The later checks fall at 30.5,
  // 32.5 and 33.5 s, where the clock still reads 300, and at 34.5 s it has lost its first second.
  h.advance(28.5);
  EXPECT_EQ(h.text("count_num"), "1");
  EXPECT_EQ(piece()->row(), row);  // the piece waits while the pattern is shown
  h.advance(1.0);
  EXPECT_FALSE(visible("daojishi"));
  EXPECT_TRUE(visible("mubu"));
  EXPECT_EQ(h.picture("mubu"), "elsNewGame/m_3.png");
  EXPECT_EQ(h.text("count_num_1"), "3");
  h.advance(2.0);
  EXPECT_EQ(h.text("count_num_1"), "1");
  h.advance(1.0);
  EXPECT_FALSE(visible("Panel_1"));
  EXPECT_EQ(g->board()->dropInterval, 1.0f);
  EXPECT_EQ(h.text("time"), "300");
  h.advance(1.0);
  EXPECT_EQ(h.text("time"), "299");
}

TEST_F(EndgameChallenge, TheFirstChallengeOpensItsRulesByItself) {
  // False means the rules have not been shown yet; opening the challenge stores true, which keeps
  // the second opening free of them.
  h.settings().setBool("isMandaFrist", false);
  manda_whGame = 1;
  openGame(kElsfkChallenge);
  EXPECT_TRUE(visible("Panel_3"));
  EXPECT_TRUE(eng::Stage::get().allPaused());
  EXPECT_TRUE(h.settings().getBool("isMandaFrist", false));
  ASSERT_TRUE(tapVisible("manda_continue"));
  openGame(kElsfkChallenge);
  EXPECT_FALSE(visible("Panel_3"));
}

TEST_F(EndgameChallenge, ReachingTheTargetWinsAtOnceAndOnlyOnce) {
  manda_whGame = 3;
  ElsfkGamesScence* g = openGame(kElsfkChallenge);
  // 100 points, still under 120; the two rows that follow add 30.
  g->onAddScore(4);
  EXPECT_FALSE(g->isGameOver());
  g->onAddScore(2);  // 130 >= 120
  ASSERT_TRUE(visible("challeng"));
  EXPECT_EQ(h.text("challeng_aim"), "120");
  EXPECT_EQ(h.text("challeng_score"), "130");
  EXPECT_TRUE(eng::Stage::get().allPaused());
  // Rows reported after the win must add nothing, so the score stays at 130.
  g->onAddScore(4);
  EXPECT_EQ(g->score(), 130);
  ASSERT_TRUE(tapVisible("challeng_next"));
  h.advance(0.1);
  ASSERT_NE(game(), g);
  EXPECT_EQ(manda_whGame, 3);
}

TEST_F(EndgameChallenge, TimeUpOffersRevivesThenLoses) {
  manda_whGame = 2;
  openGame(kElsfkChallenge);
  game()->board()->pasueDrop();
  // Both countdowns come before the clock starts: 33 s, then the 300 s of play and half a second
  // to pass zero.
  h.advance(33.0 + 300.5);
  ASSERT_TRUE(visible("reviveLayer"));
  // The revive is counted as spent when the offer appears, before the button is tapped.
  EXPECT_EQ(reviveNum, 1);
  ASSERT_TRUE(tapVisible("revive"));
  ASSERT_TRUE(tapVisible("continue"));
  EXPECT_EQ(h.text("time"), "300");
  reviveNum = 0;
  // A revived challenge gets its full 300 s back and skips the countdowns, so no extra 33 s are
  // needed.
  h.advance(300.5);
  ASSERT_TRUE(visible("challengLose"));
  EXPECT_EQ(h.text("lose_aim"), "150");
  EXPECT_EQ(reviveNum, 2);
  ASSERT_TRUE(tapVisible("lose_back"));
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkHallScene");
}

}  // namespace
}  // namespace elsfk_test
