/*
 * Builds a puzzle in two stages: a randomised backtracking search fills an empty grid, then
 * digQuestion blanks cells and asks countSolutions after each one whether a single completion
 * remains. Both draw from the caller's generator, so its state on entry shapes the result. Grids
 * are flat vectors indexed by cell, with 0 for empty.
 */
#include "tools/sudu/sudu_generator.h"

#include <bit>

#include "sudu/sudu_rules.h"
#include "tools/sudu/sudu_solver.h"

namespace sudu {
namespace {

// Fills the most constrained empty cell next, trying its digits in random order
// and backtracking on a dead end.
class Filler {
 public:
  Filler(const Kind& k, tools::SeededRng& rng)
      : k_(k), h_(houses(k)), rng_(rng), grid_(k.cells(), 0) {}

  std::vector<int> run() {
    fill(k_.cells());
    return grid_;
  }

 private:
  unsigned candidates(int cell) const {
    // Sets bits 1 to n: for n = 9, 1024 - 2 = 1022. An empty peer holds 0 and so clears only bit
    // 0, which is already clear.
    unsigned mask = (1u << (k_.n + 1)) - 2;
    for (int p : h_.peers[cell]) mask &= ~(1u << grid_[p]);
    return mask;
  }

  bool fill(int empty) {
    if (empty == 0) return true;
    int best = -1;
    unsigned bestMask = 0;
    for (int cell = 0; cell < k_.cells(); ++cell) {
      if (grid_[cell] != 0) continue;
      const unsigned mask = candidates(cell);
      if (best < 0 || std::popcount(mask) < std::popcount(bestMask)) {
        best = cell;
        bestMask = mask;
        // No digit fits here, so an earlier choice must change; this call has written nothing that
        // needs undoing.
        if (mask == 0) return false;
      }
    }
    std::vector<int> digits;
    for (int v = 1; v <= k_.n; ++v) {
      if (bestMask & (1u << v)) digits.push_back(v);
    }
    rng_.shuffle(digits);
    for (int v : digits) {
      grid_[best] = v;
      if (fill(empty - 1)) return true;
    }
    grid_[best] = 0;
    return false;
  }

  const Kind& k_;
  const Houses& h_;
  tools::SeededRng& rng_;
  std::vector<int> grid_;
};

}  // namespace

std::vector<int> randomSolution(const Kind& kind, tools::SeededRng& rng) {
  return Filler(kind, rng).run();
}

std::vector<int> digQuestion(const Kind& kind, const std::vector<int>& answer, int targetGivens,
                             tools::SeededRng& rng) {
  std::vector<int> question = answer;
  std::vector<int> order;
  for (int cell = 0; cell < kind.cells(); ++cell) order.push_back(cell);
  rng.shuffle(order);
  int givens = kind.cells();
  // One pass is enough: emptying more cells never removes a solution, so a cell that had to stay
  // would have to stay later too.
  for (int cell : order) {
    if (givens <= targetGivens) break;
    const int kept = question[cell];
    question[cell] = 0;
    if (countSolutions(kind, question, 2).solutions == 1) {
      --givens;
    } else {
      question[cell] = kept;
    }
  }
  return question;
}

int givenCount(const std::vector<int>& question) {
  int count = 0;
  for (int v : question) count += v != 0;
  return count;
}

}  // namespace sudu
