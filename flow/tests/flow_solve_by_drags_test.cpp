// A whole level of each board size played by mouse-like drags, slow and fast, along the
// paths the project's own solver finds for the stored level.
#include <gtest/gtest.h>

#include "flow/flow_global.h"
#include "flow/flow_win_layer.h"
#include "flow/tests/flow_screen_fixture.h"
#include "tools/flow/solution_counter.h"

namespace flowtest {
namespace {

using SolveByDrags = FlowScreenTest;

TEST_F(SolveByDrags, OneLevelOfEachSize) {
  struct Case {
    int sizeIndex, level;
    bool fast;  // each drag's first movement already lies in the path's second cell
  };
  const Case cases[] = {{0, 1, true}, {1, 1, false}, {2, 33, true}, {3, 1, false}, {4, 80, true}};
  for (const Case& c : cases) {
    CFlowGameLayer* g = play(c.sizeIndex, c.level);
    ASSERT_TRUE(g);
    flowtool::Puzzle puzzle{g->side(), g->pairs()};
    std::optional<flowtool::Paths> paths = flowtool::findSolution(puzzle);
    ASSERT_TRUE(paths) << "size " << c.sizeIndex << " level " << c.level;
    for (const std::vector<int>& path : *paths) {
      EXPECT_FALSE(layer<CFlowWinLayer>());
      dragCells(path, c.fast);
      EXPECT_TRUE(g->board().connected());
    }
    EXPECT_EQ(h.text("coverage"), "100");
    waitForWinPopup();
    ASSERT_TRUE(layer<CFlowWinLayer>()) << "size " << c.sizeIndex;
    EXPECT_EQ(g->board().checkConsistency(), "");
    const char* keys[] = {"flow_five_max_level", "flow_six_max_level", "flow_seven_max_level",
                          "flow_eight_max_level", "flow_nine_max_level"};
    EXPECT_EQ(stored(keys[c.sizeIndex]), c.level + 1);
  }
  EXPECT_EQ(stored("flow_game_cout"), 5);
}

}  // namespace
}  // namespace flowtest
