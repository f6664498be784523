/*
 * Pins down which cells count as neighbours on an n x n board and how a set of paths is judged
 * against its pairs. Cells are numbered row by row from 0. The checker tests share one solved 5 x
 * 5 board, and most bad cases are that solution with a single path swapped, so the expected fault
 * can be traced to one change.
 */
#include "flow/flow_grid.h"

#include <gtest/gtest.h>

namespace {

using flow::PathFault;

TEST(FlowGrid, NeighboursDoNotWrapAroundRows) {
  EXPECT_TRUE(flow::areNeighbours(6, 7, 5));
  EXPECT_TRUE(flow::areNeighbours(7, 12, 5));
  EXPECT_FALSE(flow::areNeighbours(4, 5, 5));   // end of row 0, start of row 1
  EXPECT_FALSE(flow::areNeighbours(6, 12, 5));  // diagonal
  EXPECT_FALSE(flow::areNeighbours(6, 6, 5));
  EXPECT_FALSE(flow::areNeighbours(24, 25, 5));  // off the board
  std::array<int, 4> nb;
  EXPECT_EQ(flow::neighboursOf(0, 5, nb), 2);
  EXPECT_EQ(flow::neighboursOf(12, 5, nb), 4);
  // The order is part of the check: up, left, right, down, here 12 - 5, 12 - 1, 12 + 1 and 12 + 5.
  EXPECT_EQ((std::array<int, 4>{7, 11, 13, 17}), nb);
  EXPECT_EQ(flow::neighboursOf(25, 5, nb), 0);
}

// The 5 x 5 level "13,11;21,24;19,20;8,6;10,14" and its only solution.
const std::vector<flow::FlowPair> kPairs = {{13, 11}, {21, 24}, {19, 20}, {8, 6}, {10, 14}};
// Path i joins pair i. The lengths 3 + 4 + 6 + 3 + 9 fill all 25 cells.
const std::vector<std::vector<int>> kSolution = {{13, 12, 11},
                                                 {21, 22, 23, 24},
                                                 {19, 18, 17, 16, 15, 20},
                                                 {8, 7, 6},
                                                 {10, 5, 0, 1, 2, 3, 4, 9, 14}};

TEST(FlowGrid, AcceptsASolutionInEitherDirection) {
  EXPECT_TRUE(flow::checkSolution(5, kPairs, kSolution).ok())
      << flow::checkSolution(5, kPairs, kSolution).describe();
  auto reversed = kSolution;
  std::reverse(reversed[2].begin(), reversed[2].end());
  EXPECT_TRUE(flow::checkSolution(5, kPairs, reversed).ok());
}

TEST(FlowGrid, NamesWhatIsWrongWithAPathSet) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> paths;
    PathFault fault;
  };
  auto with = [](size_t path, std::vector<int> cells) {
    auto paths = kSolution;
    paths[path] = std::move(cells);
    return paths;
  };
  // Some sets break several rules, and the expected fault shows which is reported. The wrapped row
  // steps from 4 to 5 and also visits 5 twice, yet gives NotAdjacent; 26 to 24 is a jump too, yet
  // gives OffBoard.
  const std::vector<Case> cases = {
      {"a path missing", {kSolution.begin(), kSolution.end() - 1}, PathFault::WrongPathCount},
      {"ends at another ball", with(0, {13, 12, 11, 6}), PathFault::WrongEnds},
      {"a single cell", with(0, {13}), PathFault::WrongEnds},
      {"a jump", with(3, {8, 6}), PathFault::NotAdjacent},
      {"wraps a row", with(4, {10, 5, 0, 1, 2, 3, 4, 5, 14}), PathFault::NotAdjacent},
      {"runs back over itself", with(3, {8, 7, 2, 7, 6}), PathFault::CellReused},
      {"crosses another path", with(3, {8, 13, 12, 7, 6}), PathFault::CellReused},
      {"off the board", with(1, {21, 26, 24}), PathFault::OffBoard},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::checkSolution(5, kPairs, c.paths).fault, c.fault) << c.what;
  }
  // A 2 x 2 board whose only path leaves the bottom row bare.
  flow::PathCheck bare = flow::checkSolution(2, {{0, 1}}, {{0, 1}});
  EXPECT_EQ(bare.fault, PathFault::CellUncovered);
  // Cells 2 and 3 are both bare; the lower one is named.
  EXPECT_EQ(bare.cell, 2);
}

}  // namespace
