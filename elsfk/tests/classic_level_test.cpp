// The classic game and the level mode: score, the end with and without a new
// best, steps with their popup, stars, the step bonus, and the level results.
#include "app/ui_utils.h"
#include "engine/widgets.h"
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

class ClassicLevel : public ScreenTest {
 protected:
  // Lets the pieces pile up at the right edge until the board tops out.
  void playToTheTop() {
    for (int i = 0; i < 400 && !game()->isGameOver(); ++i) {
      game()->dropToShadow();
      h.advance(0.5);
    }
    ASSERT_TRUE(game()->isGameOver());
  }
  // Plays pieces spread over the columns, so many fit before the top.
  void spread(int pieces) {
    for (int i = 0; i < pieces; ++i) place((i * 3) % 9);
  }
};

TEST_F(ClassicLevel, RowsScoreTenThirtySixtyAndAHundred) {
  struct Case {
    int rows, points;
  };
  for (Case c : {Case{1, 10}, Case{2, 30}, Case{3, 60}, Case{4, 100}, Case{5, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.rows);
    ElsfkGamesScence* g = openGame(kElsfkClassic);
    g->onAddScore(c.rows);
    EXPECT_EQ(g->score(), c.points);
    EXPECT_EQ(h.text("NowP"), std::to_string(c.points));
    if (c.rows > 0) {
      EXPECT_EQ(h.text("deleteNum"), std::to_string(c.rows));
      EXPECT_EQ(g->board()->dropInterval, 0.5f);  // a removal speeds the fall until "down" is let go
    }
  }
}

TEST_F(ClassicLevel, AClassicGameEndsWithANewBestThenWithout) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  EXPECT_EQ(h.text("gaofen"), "0");  // no best score yet
  h.advance(1.0);
  g->onAddScore(2);
  playToTheTop();
  EXPECT_TRUE(visible("now_pint"));
  EXPECT_EQ(h.text("now_pint"), "30");
  // Beside "新纪录" the best is the new one: once it read the beaten 0.
  EXPECT_EQ(h.text("history_pint"), "30");
  EXPECT_TRUE(visible("new"));
  EXPECT_FALSE(visible("noNew"));
  EXPECT_EQ(stored("history_max_point"), 30);
  EXPECT_EQ(effectsPlayed("music/victory.mp3"), 1u);
  // Controls and board events are over.
  int score = g->score();
  g->onAddScore(4);
  g->rotation();
  EXPECT_EQ(g->score(), score);

  ASSERT_TRUE(tapVisible("next"));
  h.advance(0.1);
  ASSERT_NE(game(), g);
  EXPECT_EQ(h.text("gaofen"), "30");
  h.advance(1.0);
  playToTheTop();
  EXPECT_FALSE(visible("new"));
  EXPECT_TRUE(visible("noNew"));
  EXPECT_EQ(h.text("now_pint"), "0");
  EXPECT_EQ(h.text("history_pint"), "30");
  EXPECT_EQ(stored("history_max_point"), 30);
  EXPECT_EQ(effectsPlayed("music/fail.mp3"), 1u);

  // "rect" plays again in place.
  ElsfkGamesScence* same = game();
  ASSERT_TRUE(tapVisible("rect"));
  h.advance(0.1);
  EXPECT_EQ(game(), same);
  EXPECT_FALSE(same->isGameOver());
  EXPECT_EQ(same->score(), 0);
  h.advance(2.2);
  EXPECT_LT(piece()->row(), 20);
}

TEST_F(ClassicLevel, ElevenPiecesFitLevelOneAndTheTwelfthAsksForSteps) {
  h.settings().setInt("Elsfk_at_present_level", 1);
  ElsfkGamesScence* g = openGame(kElsfkLevels);
  EXPECT_EQ(h.text("stepNum"), "10");
  EXPECT_EQ(h.text("countDele"), "2");
  EXPECT_TRUE(visible("renWuContent1"));
  spread(10);  // the eleventh piece is falling now
  EXPECT_EQ(g->stepsLeft(), 0);
  EXPECT_FALSE(visible("step_popup"));
  place(4);  // the twelfth
  ASSERT_TRUE(visible("lingqu"));
  EXPECT_EQ(h.text("stepNum"), "0") << "never -1 while the offer is up";
  EXPECT_TRUE(g->board()->dropPaused());
  ASSERT_TRUE(tapVisible("lingqu"));
  EXPECT_EQ(h.text("stepNum"), "7");
  EXPECT_EQ(g->stepsLeft(), 7);
  // The second offer comes eight pieces later; the third time there is none.
  spread(8);
  ASSERT_TRUE(visible("lingqu"));
  ASSERT_TRUE(tapVisible("lingqu"));
  spread(8);
  EXPECT_FALSE(visible("lingqu"));
  EXPECT_TRUE(g->isGameOver());
  EXPECT_TRUE(visible("backHall"));
  EXPECT_EQ(h.hostCalls().back(), "showInsertStatic");
}

TEST_F(ClassicLevel, TheGoalCountStopsAtTheGoalAndTheFailureShowsTheStepsTheBarShowed) {
  // Once the count read "3 / 2" past the goal, and a level lost by topping out said
  // "剩余步数 0" while the top bar showed the steps still left.
  h.settings().setInt("Elsfk_at_present_level", 1);  // goal: 2 rows
  ElsfkGamesScence* g = openGame(kElsfkLevels);
  h.advance(1.0);
  g->onAddScore(3);
  EXPECT_EQ(h.text("NowDele"), "2");
  EXPECT_EQ(h.text("countDele"), "2");

  h.settings().setInt("Elsfk_at_present_level", 30);  // 40 steps
  openGame(kElsfkLevels);
  h.advance(1.0);
  playToTheTop();
  ASSERT_TRUE(visible("backHall"));
  const int left = game()->stepsLeft();
  ASSERT_GT(left, 0);
  eng::Node* failure = h.findAny("gameScene_2");
  ASSERT_NE(failure, nullptr);
  auto* shown = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(failure, "stepNum"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), std::to_string(left));
}

TEST_F(ClassicLevel, ClosingTheStepPopupFailsTheLevel) {
  ElsfkGamesScence* g = openGame(kElsfkLevels);
  spread(11);
  ASSERT_TRUE(tapVisible("close"));
  EXPECT_TRUE(g->isGameOver());
  EXPECT_EQ(h.text("stepNum"), "0");
  ASSERT_TRUE(tapVisible("rect"));  // a restart in place
  h.advance(0.1);
  EXPECT_EQ(game(), g);
  EXPECT_EQ(h.text("stepNum"), "10");
}

TEST_F(ClassicLevel, StarsByScore) {
  ElsfkGamesScence* g = openGame(kElsfkLevels);  // level 1: 20, 50, 100
  struct Case {
    int score, stars;
  };
  for (Case c : {Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{49, 1}, Case{50, 2}, Case{99, 2}, Case{100, 3}}) {
    EXPECT_EQ(g->gameOverStart(c.score), c.stars) << c.score;
  }
  // Lit markers follow the score and stay lit.
  g->setStartVi(50);
  EXPECT_TRUE(visible("Lxing"));
  EXPECT_TRUE(visible("Lxing1"));
  EXPECT_FALSE(visible("Lxing2"));
  g->setStartVi(0);
  EXPECT_TRUE(visible("Lxing1"));
}

TEST_F(ClassicLevel, GoalWithThreeStepsLeftConvertsThemInTicksThenWinsWithStars) {
  h.settings().setInt("max_level", 1);
  ElsfkGamesScence* g = openGame(kElsfkLevels);
  spread(7);  // the first piece is free: 10 - 7 = 3 steps left
  ASSERT_EQ(g->stepsLeft(), 3);
  g->onAddScore(2);  // the goal: 2 rows, 30 points
  EXPECT_TRUE(isWin);
  EXPECT_TRUE(g->isGameOver());
  h.advance(0.85);
  EXPECT_TRUE(visible("bonusTime"));
  EXPECT_EQ(effectsPlayed("music/bonusTime.mp3"), 1u);
  h.advance(1.2);  // 2.05 s: the ticks begin
  EXPECT_FALSE(visible("bonusTime"));
  const char* totals[] = {"80", "130", "180"};
  for (const char* total : totals) {
    h.advance(0.3);
    EXPECT_EQ(h.text("totalNum"), total);
  }
  EXPECT_EQ(h.text("stepNum"), "0");
  EXPECT_EQ(effectsPlayed("music/addNum.mp3"), 3u);
  h.advance(0.3);
  ASSERT_TRUE(visible("next"));
  h.advance(1.0);
  for (const char* star : {"start1", "start2", "start3"}) EXPECT_TRUE(visible(star)) << star;
  EXPECT_EQ(stored("max_level"), 2);
  EXPECT_EQ(stored("Elsfk_level_stars_1"), 3) << "the map shows the stars earned";
  // A second goal report changes nothing: the goal is paid once.
  g->onAddScore(4);
  EXPECT_EQ(g->score(), 180);
}

TEST_F(ClassicLevel, AWinRaisesMaxLevelToTheNextOneOnlyAndNextAfterEightyOpensTheMap) {
  struct Case {
    int level, storedMax, expectMax;
    const char* nextScreen;
  };
  const Case cases[] = {{5, 10, 10, "ElsfkGamesScence"},
                        {26, 26, 27, "ElsfkGamesScence"},
                        {80, 80, 81, "ElsfkLevel"},
                        {80, 81, 81, "ElsfkLevel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    h.settings().setInt("Elsfk_at_present_level", c.level);
    h.settings().setInt("max_level", c.storedMax);
    ElsfkGamesScence* g = openGame(kElsfkLevels);
    for (int i = 0; i < 10 && !g->isGameOver(); ++i) g->onAddScore(4);
    while (!visible("next") && !visible("backHall")) h.advance(0.5);
    ASSERT_TRUE(visible("next")) << "the level was not won";
    EXPECT_EQ(stored("max_level"), c.expectMax);
    ASSERT_TRUE(tapVisible("next"));
    h.advance(0.1);
    EXPECT_EQ(screenName(), c.nextScreen);
    // After the last level the map opens with the all-levels-done popup.
    EXPECT_EQ(visible("finish_panel"), c.level == 80);
    if (c.level < 80) {
      EXPECT_EQ(stored("Elsfk_at_present_level"), c.level + 1);
    }
  }
}

TEST_F(ClassicLevel, AGoalMetBelowTheFirstStarFails) {
  ElsfkGamesScence* g = openGame(kElsfkLevels);  // level 1: first star at 20
  isWin = true;
  g->isVictory();
  EXPECT_TRUE(visible("backHall"));
  EXPECT_FALSE(visible("next"));
  EXPECT_FALSE(isWin);
  EXPECT_EQ(stored("max_level"), -12345);
  ASSERT_TRUE(tapVisible("backHall"));
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkLevel");
}

TEST_F(ClassicLevel, StoredLevelsOutOfRangeAreClampedWithOneLogLine) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (Case c : {Case{"0", "1"}, Case{"-3", "1"}, Case{"100000", "80"}, Case{"ten", "1"}}) {
    SCOPED_TRACE(c.stored);
    h.forget();
    h.settings().setString("Elsfk_at_present_level", c.stored);
    openGame(kElsfkLevels);
    EXPECT_EQ(h.text("guangNum"), c.shown);
    EXPECT_EQ(logsContaining("Elsfk_at_present_level"), 1u);
  }
}

}  // namespace
}  // namespace elsfk_test
