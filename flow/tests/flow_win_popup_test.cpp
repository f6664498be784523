// The win popup over a solved board: level, time, the bar of first-time wins and the
// coin reward it pays, and its three buttons.
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "flow/flow_global.h"
#include "flow/flow_select_level_layer.h"
#include "flow/flow_win_layer.h"
#include "flow/tests/flow_screen_fixture.h"

namespace flowtest {
namespace {

using WinPopup = FlowScreenTest;

// Wins a 5 x 5 board of two pairs as level `level` and returns the popup.
CFlowWinLayer* winTwoPairs(FlowScreenTest& t, int level) {
  t.playPairs("0,5;10,24");
  persentLevel = level;
  t.dragCells({0, 1, 2, 3, 4, 9, 8, 7, 6, 5});
  t.dragCells({10, 11, 12, 13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24});
  t.waitForWinPopup();
  return t.layer<CFlowWinLayer>();
}

TEST_F(WinPopup, ShowsLevelTimeAndTheFirstWinBar) {
  h.settings().setInt("flow_five_max_level", 1);
  playPairs("0,5;10,24");
  h.advance(75.0);
  dragCells({0, 1, 2, 3, 4, 9, 8, 7, 6, 5});
  dragCells({10, 11, 12, 13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24});
  waitForWinPopup();
  ASSERT_TRUE(layer<CFlowWinLayer>());
  EXPECT_EQ(h.text("level"), "1");
  EXPECT_EQ(h.text("usetime"), "01:15");
  EXPECT_EQ(h.text("win_count"), "1");
  EXPECT_EQ(h.text("win_total"), "/10");
  auto* bar = dynamic_cast<eng::LoadingBar*>(h.find("win_bar"));
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->percent(), 10);
  EXPECT_EQ(bar->tag(), CFlowWinLayer::kBarTag);
  EXPECT_FALSE(h.find("Text_2"));
}

TEST_F(WinPopup, TheTenthFirstWinPaysTwentyCoinsOnce) {
  h.settings().setInt("gold_coin", 35);
  h.settings().setInt("flow_game_cout", 8);
  h.settings().setInt("flow_five_max_level", 1);
  winTwoPairs(*this, 1);  // ninth first win
  EXPECT_EQ(stored("flow_game_cout"), 9);
  EXPECT_EQ(h.text("win_count"), "9");
  EXPECT_FALSE(h.played("music/coin.mp3"));
  EXPECT_FALSE(h.find("Text_2"));
  winTwoPairs(*this, 2);  // tenth
  EXPECT_EQ(h.text("win_count"), "10");
  EXPECT_EQ(h.text("Text_2"), "金币 +20") << "the coins paid are shown";
  auto* bar = dynamic_cast<eng::LoadingBar*>(h.find("win_bar"));
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->percent(), 100);
  EXPECT_TRUE(h.played("music/coin.mp3"));
  EXPECT_EQ(stored("flow_game_cout"), 0);
  EXPECT_EQ(stored("gold_coin"), 55);
  h.forget();
  winTwoPairs(*this, 1);  // a repeat: nothing counted, the bar shows 1
  EXPECT_EQ(h.text("win_count"), "1");
  EXPECT_FALSE(h.find("Text_2"));
  EXPECT_EQ(stored("flow_game_cout"), 0);
  EXPECT_EQ(stored("gold_coin"), 55);
  EXPECT_FALSE(h.played("music/coin.mp3"));
}

TEST_F(WinPopup, StoredCountsOutOfRangeAreClampedWithALogLine) {
  struct Case {
    const char* count;
    const char* coins;
    int countAfter, coinsAfter;
    const char* logged;
  };
  const Case cases[] = {
      {"-3", "12", 1, 12, "flow_game_cout"},  // read as 0, then the first win counts
      {"lots", "12", 1, 12, "flow_game_cout"},
      {"9999", "99999999999", 0, 99999999, "gold_coin"},  // read as 10: pays, the balance stays at its top
      {"9", "-50", 0, 20, "gold_coin"},  // the tenth win pays onto a balance read as 0
  };
  for (const Case& c : cases) {
    h.settings().setString("flow_game_cout", c.count);
    h.settings().setString("gold_coin", c.coins);
    h.settings().setInt("flow_five_max_level", 1);
    h.forget();
    winTwoPairs(*this, 1);
    EXPECT_EQ(stored("flow_game_cout"), c.countAfter) << c.count;
    EXPECT_EQ(stored("gold_coin"), c.coinsAfter) << c.coins;
    EXPECT_TRUE(h.logged(c.logged)) << c.count << " " << c.coins;
  }
}

TEST_F(WinPopup, Buttons) {
  install();
  whichGame = 0;
  // Next: the following level's board.
  winTwoPairs(*this, 4);
  tapNode("over_next");
  settle();
  ASSERT_TRUE(game());
  EXPECT_EQ(persentLevel, 5);
  EXPECT_EQ(sectionIndex, 5);
  // Again: the same level anew, at once.
  winTwoPairs(*this, 6);
  const int section = sectionIndex;
  tapNode("over_again");
  h.frame();
  ASSERT_TRUE(game());
  EXPECT_EQ(game()->board().coveredCount(), 0);
  EXPECT_EQ(sectionIndex, section);
  // Back: the level screen.
  winTwoPairs(*this, 6);
  tapNode("over_back");
  settle();
  EXPECT_TRUE(layer<FlowSelectLevelLayer>());
}

TEST_F(WinPopup, NextOnTheLastLevelOpensTheLevelScreen) {
  // Once it replayed level 80 and raised the stored level past 80 with a first win
  // each time, so coins could be farmed.
  h.settings().setInt("flow_five_max_level", 80);
  winTwoPairs(*this, 80);
  EXPECT_EQ(stored("flow_five_max_level"), 81);
  EXPECT_EQ(stored("flow_game_cout"), 1);
  tapNode("over_next");
  settle();
  EXPECT_FALSE(game());
  EXPECT_TRUE(layer<FlowSelectLevelLayer>());
  EXPECT_EQ(persentLevel, 80);
  EXPECT_EQ(stored("flow_five_max_level"), 81);
  EXPECT_EQ(stored("flow_game_cout"), 1);
}

}  // namespace
}  // namespace flowtest
