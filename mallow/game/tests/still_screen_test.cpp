// A still game screen lets the window sleep: the counters' timer keeps the
// loop awake only while the score or the diamond text still has to move.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/stage.h"
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

class StillScreen : public GameTest {
 protected:
  static double due() { return eng::Stage::get().secondsUntilDue(); }
};

TEST_F(StillScreen, ARestingBoardAndThePausePopupWakeNothing) {
  useBoard({"aa.bbb..", "ccc....."});
  start();
  settle();
  h.advance(1);
  EXPECT_TRUE(std::isinf(due())) << "a resting board wakes again in " << due() << " s";
  tapNode("stop");
  h.advance(1);
  EXPECT_TRUE(std::isinf(due())) << "the pause popup wakes again in " << due() << " s";
}

TEST_F(StillScreen, TheCountersKeepTheLoopAwakeUntilTheyCatchUp) {
  // Three full rows in the first settle: the counter climbs to 72.
  useBoard({"a.bbbccc", "d.eeefff", "i.jjjkkk", ".g......", ".h......", ".l......"});
  h.settings().setInt("mallow_zuanshi", 5);
  mallowGameLayer* g = start();
  settle();
  ASSERT_LT(g->shownScore(), g->score());
  EXPECT_LE(due(), 0.05 + 1e-3);
  ASSERT_TRUE(countTo(g->score()));
  h.advance(0.1);
  EXPECT_TRUE(std::isinf(due())) << due();

  // Diamonds spent elsewhere: the text counts down to the balance.
  h.settings().setInt("mallow_zuanshi", 3);
  h.frame();  // the store's commit
  EXPECT_LE(due(), 0.05 + 1e-3);
  h.advance(0.2);
  EXPECT_EQ(h.text("jewel"), "3");
  EXPECT_TRUE(std::isinf(due())) << due();

  // A stored balance that needs mending is work for the next tick too.
  h.settings().setString("mallow_zuanshi", "lots");
  h.frame();
  EXPECT_LE(due(), 0.05 + 1e-3);
  h.advance(0.1);
  EXPECT_EQ(stored("mallow_zuanshi"), 0);
  h.advance(0.2);
  EXPECT_TRUE(std::isinf(due())) << due();
}

}  // namespace
}  // namespace mallowtest
