/*
 * Turns what the logic solver reports about a puzzle into one integer score, higher for more
 * guesses, fewer forced cells, more rounds and longer mean paths.
 */
#include "tools/flow/difficulty.h"

#include <algorithm>

#include "tools/flow/logic_solver.h"

namespace flowtool {

// Base-2 logarithm in hundredths, linear between powers: 12 gives 300 + 4 * 100 / 8 = 350.
int centiLog2(uint64_t x) {
  if (x <= 1) return 0;
  int b = 63 - __builtin_clzll(x);
  uint64_t low = uint64_t{1} << b;
  return 100 * b + static_cast<int>((x - low) * 100 / low);
}

Difficulty measureDifficulty(const Puzzle& p) {
  Difficulty d;
  LogicResult r = logicSolve(p);
  d.guesses = r.guesses;
  d.nodes = r.nodes;
  d.solutions = r.solutions;
  d.gaveUp = r.gaveUp;
  d.rounds = r.roundsAtStart;
  d.forcedPercent = r.emptyCells > 0 ? r.forcedAtStart * 100 / r.emptyCells : 100;
  int k = static_cast<int>(p.pairs.size());
  // In tenths: 25 cells with 5 pairs give 50, worth 10 points.
  d.meanPathTenths = k > 0 ? p.cells() * 10 / k : 0;
  for (const std::vector<int>& path : r.solution) {
    d.longestPath = std::max(d.longestPath, static_cast<int>(path.size()));
  }
  d.score = centiLog2(1 + static_cast<uint64_t>(d.guesses)) + (100 - d.forcedPercent) + d.rounds +
            d.meanPathTenths / 5;
  return d;
}

}  // namespace flowtool
