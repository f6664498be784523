#include "tools/flow/generator.h"

#include <algorithm>

#include "tools/flow/cover_walk.h"
#include "tools/flow/rng.h"
#include "tools/flow/solution_counter.h"

namespace flowtool {
namespace {

constexpr int kMinPathLength = 3;
constexpr int kAnnealSteps = 4000;
constexpr uint64_t kCountCap = uint64_t{1} << 60;
// Fixed-point heat: a worse cover is kept with chance heat * old / new count.
constexpr uint64_t kFullHeat = uint64_t{1} << 20;

uint64_t solutionsOf(const Puzzle& p) { return countSolutions(p, kCountCap).solutions; }

// Colour order and the direction each pair is written in carry no meaning: shuffle them.
void shuffleColours(GeneratedLevel& level, Rng& rng) {
  const size_t k = level.puzzle.pairs.size();
  for (size_t i = k; i > 1; --i) {
    size_t j = static_cast<size_t>(rng.below(static_cast<int>(i)));
    std::swap(level.puzzle.pairs[i - 1], level.puzzle.pairs[j]);
    std::swap(level.solution[i - 1], level.solution[j]);
  }
  for (size_t i = 0; i < k; ++i) {
    if (rng.below(2)) {
      std::swap(level.puzzle.pairs[i][0], level.puzzle.pairs[i][1]);
      std::reverse(level.solution[i].begin(), level.solution[i].end());
    }
  }
}

}  // namespace

std::optional<GeneratedLevel> generateUniqueLevel(int n, int pairs, uint64_t seed,
                                                  int maxAttempts) {
  Rng rng(seed);
  for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
    CoverWalk walk(n, pairs, kMinPathLength, rng);
    walk.walk(50 * n * n);
    uint64_t count = solutionsOf(walk.puzzle());
    uint64_t heat = kFullHeat;
    // Integer arithmetic only, so a seed walks the same way on every machine.
    for (int step = 0; step < kAnnealSteps && count > 1; ++step) {
      CoverWalk before = walk;
      walk.walk(1 + rng.below(3));
      uint64_t next = solutionsOf(walk.puzzle());
      unsigned __int128 draw = static_cast<unsigned __int128>(rng.below(1 << 20)) * next;
      if (next <= count || draw < static_cast<unsigned __int128>(heat) * count) {
        count = next;
      } else {
        walk = before;
      }
      heat = heat * 1020 / 1024;
    }
    if (count == 1) {
      GeneratedLevel level{walk.puzzle(), walk.paths(), attempt};
      shuffleColours(level, rng);
      return level;
    }
  }
  return std::nullopt;
}

}  // namespace flowtool
