// The solver and the generator behind the shipped levels, checked against a
// brute-force count on boards small enough to enumerate.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/flow_grid.h"
#include "tools/flow/cover_walk.h"
#include "tools/flow/difficulty.h"
#include "tools/flow/generator.h"
#include "tools/flow/logic_solver.h"
#include "tools/flow/rng.h"
#include "tools/flow/solution_counter.h"
#include "tools/flow/symmetry.h"

namespace {

using flowtool::Puzzle;

// Every way to draw path after path through free cells; counted where all are covered.
class BruteForce {
 public:
  // Both balls of each pair are marked used before any path is drawn, so no path can run through
  // another pair's ball. The puzzle is held by reference and must outlive this object.
  explicit BruteForce(const Puzzle& p) : p_(p), used_(static_cast<size_t>(p.cells()), 0) {
    for (const auto& pair : p.pairs) {
      used_[static_cast<size_t>(pair[0])] = used_[static_cast<size_t>(pair[1])] = 1;
    }
  }
  uint64_t count() { return colour(0); }

 private:
  // Starts the path of pair k. Once all pairs are joined, the drawing counts as 1 only if no cell
  // is left free, otherwise as 0.
  uint64_t colour(size_t k) {
    if (k == p_.pairs.size()) {
      return std::all_of(used_.begin(), used_.end(), [](char u) { return u; }) ? 1 : 0;
    }
    return walk(k, p_.pairs[k][0]);
  }
  // Extends path k from `at` by depth-first search. The end ball is tested first because it is
  // already marked used. Reaching it does not stop the loop, so longer detours are counted too. On
  // the 2 x 2 board with pair {0, 1}, the direct step leaves cells 2 and 3 bare and adds 0, while
  // 0, 2, 3, 1 adds 1.
  uint64_t walk(size_t k, int at) {
    uint64_t total = 0;
    std::array<int, 4> nb;
    int m = flow::neighboursOf(at, p_.n, nb);
    for (int i = 0; i < m; ++i) {
      int x = nb[static_cast<size_t>(i)];
      if (x == p_.pairs[k][1]) {
        total += colour(k + 1);
      } else if (!used_[static_cast<size_t>(x)]) {
        used_[static_cast<size_t>(x)] = 1;
        total += walk(k, x);
        // Freed again so that the other branches may use this cell.
        used_[static_cast<size_t>(x)] = 0;
      }
    }
    return total;
  }
  const Puzzle& p_;
  std::vector<char> used_;
};

// Balls on distinct random cells.
Puzzle randomBalls(int n, int pairs, flowtool::Rng& rng) {
  std::vector<int> cells(static_cast<size_t>(n * n));
  for (int i = 0; i < n * n; ++i) cells[static_cast<size_t>(i)] = i;
  // A Fisher-Yates shuffle. Pair k then takes entries 2k and 2k + 1 of the permutation, which
  // keeps the balls distinct and needs 2 * pairs <= n * n.
  for (int i = n * n - 1; i > 0; --i)
    std::swap(cells[static_cast<size_t>(i)], cells[static_cast<size_t>(rng.below(i + 1))]);
  Puzzle p{n, {}};
  for (int k = 0; k < pairs; ++k)
    p.pairs.push_back({cells[static_cast<size_t>(2 * k)], cells[static_cast<size_t>(2 * k + 1)]});
  return p;
}

TEST(FlowSolver, SmallBoardsWithKnownCounts) {
  EXPECT_EQ(flowtool::countSolutions({2, {{0, 1}}}).solutions, 1u);  // round the 2 x 2
  EXPECT_EQ(flowtool::countSolutions({2, {{0, 3}}}).solutions, 0u);  // a diagonal leaves a cell
  // The two solutions are the snake along the rows and the snake along the columns. The limit of
  // 100 lets a count that is too high show up.
  EXPECT_EQ(flowtool::countSolutions({3, {{0, 8}}}, 100).solutions, 2u);  // corner to corner
  EXPECT_EQ(flowtool::countSolutions({3, {{0, 2}, {6, 8}}}, 100).solutions, 0u);  // middle row bare
}

TEST(FlowSolver, CountsMatchEnumerationOnRandomBoards) {
  // The fixed seed gives the same boards on each run, which the sample sizes checked at the end
  // rely on.
  flowtool::Rng rng(99);
  int solvable = 0, several = 0;
  for (int round = 0; round < 240; ++round) {
    int n = 4 + round % 2;
    Puzzle p;
    // Every third round, 80 of the 240, scatters balls that may have no solution. The others read
    // the puzzle off a finished cover, so at least one solution exists.
    if (round % 3 == 0) {
      p = randomBalls(n, 2 + rng.below(4), rng);
    } else {
      flowtool::CoverWalk walk(n, 2 + rng.below(n == 4 ? 3 : 4), 2, rng);
      walk.walk(200);
      p = walk.puzzle();
    }
    uint64_t expected = BruteForce(p).count();
    // The huge limit asks for the full count. The next line repeats the call with limit 2, where 7
    // solutions must be reported as 2.
    ASSERT_EQ(flowtool::countSolutions(p, 1u << 30).solutions, expected) << "round " << round;
    EXPECT_EQ(flowtool::countSolutions(p, 2).solutions, std::min<uint64_t>(expected, 2));
    auto solution = flowtool::findSolution(p);
    EXPECT_EQ(solution.has_value(), expected > 0) << "round " << round;
    if (solution) {
      EXPECT_TRUE(flow::checkSolution(n, p.pairs, *solution).ok());
    }
    if (n == 5) {
      flowtool::LogicResult logic = flowtool::logicSolve(p);
      // This result tells only none, one and several apart, so an expected count of 7 is compared
      // as 2.
      EXPECT_EQ(logic.solutions, static_cast<int>(std::min<uint64_t>(expected, 2)))
          << "round " << round;
      if (logic.solutions > 0) {
        EXPECT_TRUE(flow::checkSolution(n, p.pairs, logic.solution).ok());
      }
    }
    solvable += expected > 0;
    several += expected > 1;
  }
  // The sample holds all three kinds of board.
  EXPECT_GT(solvable, 40);
  EXPECT_GT(several, 20);
  EXPECT_GT(240 - solvable, 20);
}

TEST(FlowSolver, CoverWalkKeepsEveryCellCovered) {
  flowtool::Rng rng(5);
  flowtool::CoverWalk walk(9, 7, 3, rng);
  for (int i = 0; i < 50; ++i) {
    // One walk is continued through all 50 rounds, so the states along the way are checked and not
    // just the last.
    walk.walk(97);
    Puzzle p = walk.puzzle();
    ASSERT_TRUE(flow::checkSolution(9, p.pairs, walk.paths()).ok());
    for (const auto& path : walk.paths()) ASSERT_GE(path.size(), 3u);
  }
}

TEST(FlowGenerator, SameSeedSameUniqueLevel) {
  auto a = flowtool::generateUniqueLevel(7, 5, 1234);
  auto b = flowtool::generateUniqueLevel(7, 5, 1234);
  auto c = flowtool::generateUniqueLevel(7, 5, 1235);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->puzzle.pairs, b->puzzle.pairs);
  EXPECT_NE(a->puzzle.pairs, c->puzzle.pairs);
  EXPECT_EQ(a->puzzle.pairs.size(), 5u);
  // A limit of 2 is enough to tell a unique solution from several.
  EXPECT_EQ(flowtool::countSolutions(a->puzzle, 2).solutions, 1u);
  EXPECT_TRUE(flow::checkSolution(7, a->puzzle.pairs, a->solution).ok());
  // With one solution only, the solver must return the generator's own paths, in the same order
  // and direction.
  EXPECT_EQ(*flowtool::findSolution(a->puzzle), a->solution);
}

TEST(FlowGenerator, TurnedMirroredAndRecolouredLevelsAreTheSame) {
  Puzzle p{5, {{13, 11}, {21, 24}, {19, 20}, {8, 6}, {10, 14}}};
  // Mirrored left to right, colours in another order, pairs written the other way.
  auto mirror = [](int cell) { return cell / 5 * 5 + (4 - cell % 5); };
  Puzzle q{5, {}};
  // For example {21, 24} becomes {20, 23}: cell 24 mirrors to 20 and cell 21 to 23.
  for (auto it = p.pairs.rbegin(); it != p.pairs.rend(); ++it)
    q.pairs.push_back({mirror((*it)[1]), mirror((*it)[0])});
  // Turned a quarter: (r, c) -> (c, 4 - r).
  Puzzle t{5, {}};
  for (const auto& pair : p.pairs) {
    // Cell 13 is row 2, column 3, and turns to row 3, column 2, which is cell 17.
    auto turn = [](int cell) { return cell % 5 * 5 + (4 - cell / 5); };
    t.pairs.push_back({turn(pair[0]), turn(pair[1])});
  }
  EXPECT_EQ(flowtool::canonicalText(p), flowtool::canonicalText(q));
  EXPECT_EQ(flowtool::canonicalText(p), flowtool::canonicalText(t));
  Puzzle other = p;
  // Moves a single ball from cell 11 to the free cell 12, which is enough to make another level.
  other.pairs[0] = {13, 12};
  EXPECT_NE(flowtool::canonicalText(p), flowtool::canonicalText(other));
}

TEST(FlowDifficulty, ForcedLevelsRankBelowLevelsThatNeedGuesses) {
  // Fully forced from the start.
  flowtool::Difficulty easy =
      flowtool::measureDifficulty({5, {{13, 11}, {21, 24}, {19, 20}, {8, 6}, {10, 14}}});
  EXPECT_EQ(easy.guesses, 0);
  EXPECT_EQ(easy.forcedPercent, 100);
  // The path from 10 to 14 goes round the top edge: 10, 5, 0, 1, 2, 3, 4, 9, 14, nine cells.
  EXPECT_EQ(easy.longestPath, 9);
  // 9 x 9 with nine pairs, where the solver must guess.
  flowtool::Difficulty hard = flowtool::measureDifficulty(
      {9,
       {{34, 76}, {58, 53}, {51, 49}, {80, 77}, {40, 50}, {25, 13}, {59, 44}, {24, 66}, {65, 12}}});
  EXPECT_GT(hard.guesses, 0);
  EXPECT_LT(hard.forcedPercent, 100);
  EXPECT_GT(hard.score, easy.score);
  EXPECT_EQ(flowtool::centiLog2(1), 0);
  EXPECT_EQ(flowtool::centiLog2(8), 300);
  // Hundredths of log2, linear between powers of two: 12 lies halfway from 8 (300) to 16 (400),
  // hence 350 and not the exact 358.
  EXPECT_EQ(flowtool::centiLog2(12), 350);
}

}  // namespace
