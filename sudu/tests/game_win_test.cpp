// Winning: whole puzzles solved by taps, the game-over panel, best times,
// the first-win counter and its coin reward, and the panel's buttons.
#include <cstdio>
#include <tuple>

#include "app/gold_coin.h"
#include "engine/audio.h"
#include "sudu/sudu_game_over.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;

TEST_F(SuduTest, EveryKindIsSolvedByTapsFromItsStoredAnswer) {
  struct Case {
    KindId kind;
    int level;
    const char* maxKey;
    const char* markerKey;
    const char* timeKey;
  };
  for (Case k : {Case{KindId::Four, 12, "su_four_max_level", "isContinue_12_level_12", "four_12_level_time"},
                 {KindId::Six, 30, "su_six_max_level", "six_isContinue_30_level_30", "six_30_level_time"},
                 {KindId::Nine, 55, "su_nine_max_level", "nine_isContinue_55_level_55", "nine_55_level_time"},
                 {KindId::X, 100, "su_x_max_level", "x_isContinue_100_level_100", "x_100_level_time"}}) {
    h.forget();
    store().setInt(k.maxKey, k.level);
    SuduGameScene* g = openGame(k.kind, k.level);
    h.advance(3.01);
    solveByTaps();
    EXPECT_TRUE(g->gameOver()) << k.maxKey;
    for (size_t i = 0; i < g->cells().size(); ++i) EXPECT_EQ(cellDigit(static_cast<int>(i)), std::to_string(answer()[i]));
    EXPECT_EQ(h.text("level"), std::to_string(k.level));
    // Taps take frames too: the time is whatever the clock showed at the win.
    const int took = g->elapsed();
    EXPECT_GE(took, 3);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d:%02d", took / 60, took % 60);
    EXPECT_EQ(h.text("usetime"), shown);
    EXPECT_EQ(stored(k.timeKey), took);
    // The won level reopens as a new game.
    EXPECT_EQ(stored(k.markerKey), k.level);
    EXPECT_TRUE(h.played("music/win.mp3"));
    EXPECT_EQ(hostCallCount("showInsertStatic"), 3);  // at the win, and twice as the panel opens
    // The clock stands still and the board takes nothing more.
    h.advance(5);
    EXPECT_EQ(g->elapsed(), took);
    h.back();
    EXPECT_EQ(screenName(), "SuduGameScene");
    EXPECT_NE(h.find("panel_over"), nullptr);
  }
}

TEST_F(SuduTest, TheBestTimeIsTheShortest) {
  for (auto [seconds, best] : {std::pair{40, 40}, {70, 40}, {25, 25}}) {
    openGame(KindId::Four, 2);
    h.advance(seconds + 0.01);
    solveByTaps();
    EXPECT_EQ(stored("four_min_2_level_time"), best) << seconds;
    EXPECT_EQ(stored("four_2_level_time"), seconds);
  }
}

TEST_F(SuduTest, AFirstWinUnlocksTheNextLevelAndCountsTowardsTheReward) {
  store().setInt("su_six_max_level", 4);
  store().setInt("sudu_game_cout", 3);
  openGame(KindId::Six, 4);
  solveByTaps();
  EXPECT_EQ(stored("su_six_max_level"), 5);
  EXPECT_EQ(stored("sudu_game_cout"), 4);
  EXPECT_EQ(h.text("over_bar_count"), "4");
  EXPECT_EQ(h.text("over_bar_ten"), "/10");
  auto* bar = dynamic_cast<eng::LoadingBar*>(h.find("over_bar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->percent(), 40);
  EXPECT_EQ(bar->tag(), SuduGameOver::kBarTag);
  EXPECT_EQ(bar->position(), h.findAny("Image_1")->position());
  // Winning an older level again counts nothing.
  openGame(KindId::Six, 2);
  solveByTaps();
  EXPECT_EQ(stored("su_six_max_level"), 5);
  EXPECT_EQ(stored("sudu_game_cout"), 4);
}

TEST_F(SuduTest, TheTenthFirstWinPaysTwentyCoinsOnce) {
  store().setInt("gold_coin", 5);
  store().setInt("sudu_game_cout", 9);
  store().setInt("su_four_max_level", 8);
  openGame(KindId::Four, 8);
  solveByTaps();
  EXPECT_EQ(stored("gold_coin"), 25);
  EXPECT_EQ(stored("sudu_game_cout"), 0);
  EXPECT_TRUE(h.played("music/coin.mp3"));
  EXPECT_EQ(h.text("over_bar_count"), "10");
  EXPECT_FLOAT_EQ(dynamic_cast<eng::LoadingBar*>(h.find("over_bar"))->percent(), 100);
  // The next first win shows 1/10 and pays nothing.
  h.forget();
  h.tapNode("over_next");
  h.frame();
  solveByTaps();
  EXPECT_EQ(stored("gold_coin"), 25);
  EXPECT_EQ(stored("sudu_game_cout"), 1);
  EXPECT_EQ(h.text("over_bar_count"), "1");
  EXPECT_FALSE(h.played("music/coin.mp3"));
}

TEST_F(SuduTest, ACounterPastTenStillPaysOncePerTen) {
  for (auto [count, coins, left] : {std::tuple{14, 20, 5}, {25, 40, 6}}) {
    h.forget();
    store().setInt("gold_coin", 0);
    store().setInt("sudu_game_cout", count);
    store().setInt("su_nine_max_level", 3);
    openGame(KindId::Nine, 3);
    solveByTaps();
    EXPECT_EQ(stored("gold_coin"), coins) << count;
    EXPECT_EQ(stored("sudu_game_cout"), left) << count;
    EXPECT_EQ(h.text("over_bar_count"), "10") << count;
  }
}

TEST_F(SuduTest, NoSaveAfterTheWinReachesTheNextLevel) {
  // Level 6 has a saved game; winning level 5 must leave it alone.
  const sudu::Kind& four = sudu::kind(KindId::Four);
  store().setInt(suduStore::markerKey(four, 6), suduStore::kSavedGame);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) store().setInt(suduStore::cellKey(four, r, c, 6), 9);
  store().setInt(suduStore::timeKey(four, 6), 77);
  SuduGameScene* g = openGame(KindId::Four, 5);
  solveByTaps();
  ASSERT_TRUE(g->gameOver());
  EXPECT_EQ(stored("sudu_present_level"), 6);
  // Anything that would save now is refused: entries, events, the back key.
  g->readGridArray();
  h.back();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(stored(suduStore::cellKey(four, r, c, 6)), 9);
  EXPECT_EQ(stored(suduStore::timeKey(four, 6)), 77);
  EXPECT_EQ(stored(suduStore::markerKey(four, 6)), suduStore::kSavedGame);
  EXPECT_EQ(stored(suduStore::markerKey(four, 5)), 5);
}

TEST_F(SuduTest, ThePanelsButtons) {
  store().setInt("su_x_max_level", 9);
  openGame(KindId::X, 9);
  solveByTaps();
  // Again: the same level, afresh.
  h.tapNode("over_again");
  h.frame();
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(game()->level(), 9);
  EXPECT_FALSE(game()->gameOver());
  for (int i : editableCells()) EXPECT_EQ(cellDigit(i), "") << i;
  // Next: the following level, unlocked.
  solveByTaps();
  h.tapNode("over_next");
  h.frame();
  EXPECT_EQ(game()->level(), 10);
  EXPECT_EQ(stored("su_x_max_level"), 10);
  // Back: the sudoku hall.
  solveByTaps();
  h.tapNode("over_back");
  h.frame();
  EXPECT_EQ(screenName(), "SuduHallScene");
}

TEST_F(SuduTest, NextOnAKindsLastLevelGoesBackToTheHall) {
  for (auto [kind, last] : {std::pair{KindId::Four, 160}, {KindId::Nine, 100}}) {
    store().setInt(suduStore::maxLevelKey(sudu::kind(kind)), last);
    store().setInt("sudu_game_cout", 2);
    openGame(kind, last);
    solveByTaps();
    // The last level unlocks nothing and counts nothing.
    EXPECT_EQ(stored(suduStore::maxLevelKey(sudu::kind(kind))), last);
    EXPECT_EQ(stored("sudu_game_cout"), 2);
    EXPECT_EQ(stored("sudu_present_level"), last);
    h.tapNode("over_next");
    h.frame();
    EXPECT_EQ(screenName(), "SuduHallScene") << last;
  }
}

}  // namespace
}  // namespace sudu_test
