/*
 * Runs the board solver on small drawn boards and checks each way a search can end: cleared with a
 * list of taps, proved impossible, or stopped by the node limit with nothing decided. The taps
 * found are also played through replayClearsBoard, which confirms them without relying on the
 * search.
 */
#include "tools/star/star_level_solver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "star/tests/star_board_pictures.h"

namespace {

using ::testing::ElementsAre;

// Taking the 1s first strands the last 1; the 2s must go first.
const StarBoardModel kOrderMatters = boardFromPicture({"1112221..."});

// Tapping the 2s at column 3 closes the gap, so the last 1 slides up to the other three and the
// tap at column 0 takes four. In the other order 2221 is left, and after the 2s a single 1
// remains.
TEST(StarLevelSolver, FindsTheOrderThatClears) {
  const StarSolveResult result = solveStarBoard(kOrderMatters, 3);
  ASSERT_TRUE(result.cleared);
  EXPECT_THAT(result.taps, ElementsAre(StarCell{3, 0}, StarCell{0, 0}));
  EXPECT_TRUE(replayClearsBoard(kOrderMatters, result.taps, 3));
  EXPECT_FALSE(replayClearsBoard(kOrderMatters, {{0, 0}, {0, 0}}, 3));  // 1s first leaves a 1
  EXPECT_FALSE(replayClearsBoard(kOrderMatters, {{3, 0}}, 3));         // stops short
}

TEST(StarLevelSolver, ProvesABoardImpossible) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
  };
  // The second board has only two 3s, which can never make a group of three whatever else is
  // removed. In the third, taking 111 leaves 232323, where no neighbours match.
  const Case cases[] = {
      {"no group at all", {"121212...."}},
      {"a colour with two stars", {"3.........", "3.........", "1112221..."}},
      {"the only tap leaves no group", {"111232323."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StarSolveResult result = solveStarBoard(boardFromPicture(c.picture), 3);
    EXPECT_FALSE(result.cleared);
    EXPECT_TRUE(result.provedImpossible);
    EXPECT_TRUE(result.taps.empty());
  }
}

// This board can be cleared, but one node is too few to find out. Both flags stay false, so a
// caller must not read "not cleared" as "impossible".
TEST(StarLevelSolver, NodeLimitLeavesTheBoardUndecided) {
  const StarSolveResult result = solveStarBoard(kOrderMatters, 3, 1);
  EXPECT_FALSE(result.cleared);
  EXPECT_FALSE(result.provedImpossible);
  EXPECT_EQ(result.nodes, 1);
}

TEST(StarLevelSolver, EmptyBoardIsAlreadyClear) {
  const StarSolveResult result = solveStarBoard(StarBoardModel(), 3);
  EXPECT_TRUE(result.cleared);
  EXPECT_TRUE(result.taps.empty());
}

}  // namespace
