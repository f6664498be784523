/*
 * Counts completions by depth-first search over one shared grid, with a digit mask per house from
 * which a cell's candidates are read. start() must load the givens into those masks before
 * descend() recurses; a question it rejects yields zero solutions and zero nodes. Each set() on
 * the way down is undone on the way back, so sibling branches start from the same state.
 */
#include "tools/sudu/sudu_solver.h"

#include <bit>

#include "sudu/sudu_rules.h"

namespace sudu {
namespace {

class Search {
 public:
  Search(const Kind& k, std::span<const int> question, int limit)
      : k_(k), h_(houses(k)), limit_(limit), grid_(question.begin(), question.end()),
        used_(h_.houses.size(), 0u) {}

  SolveCount run() {
    if (!start()) return result_;
    descend();
    return result_;
  }

 private:
  // Marks the givens in their houses; false when they already clash.
  bool start() {
    if (grid_.size() != static_cast<size_t>(k_.cells())) return false;
    for (int cell = 0; cell < k_.cells(); ++cell) {
      const int v = grid_[cell];
      if (v < 0 || v > k_.n) return false;
      if (v == 0) continue;
      for (int u : h_.housesOfCell[cell]) {
        if (used_[u] & bit(v)) return false;
        used_[u] |= bit(v);
      }
    }
    return true;
  }

  static unsigned bit(int v) { return 1u << v; }

  unsigned candidates(int cell) const {
    unsigned taken = 0;
    for (int u : h_.housesOfCell[cell]) taken |= used_[u];
    return ~taken & allDigits();
  }
  unsigned allDigits() const { return (1u << (k_.n + 1)) - 2; }

  void set(int cell, int v, bool on) {
    grid_[cell] = on ? v : 0;
    // XOR both adds and removes the digit, so v must be absent from these houses when on is true
    // and present when it is false.
    for (int u : h_.housesOfCell[cell]) used_[u] ^= bit(v);
  }

  void descend() {
    ++result_.nodes;
    // The empty cell with the fewest candidates keeps the tree narrow.
    int best = -1;
    unsigned bestMask = 0;
    int bestCount = k_.n + 1;
    for (int cell = 0; cell < k_.cells(); ++cell) {
      if (grid_[cell] != 0) continue;
      const unsigned mask = candidates(cell);
      const int count = std::popcount(mask);
      if (count < bestCount) {
        best = cell;
        bestMask = mask;
        bestCount = count;
        // Zero candidates is a dead end and one is forced, so searching further could not improve
        // the choice.
        if (count <= 1) break;
      }
    }
    if (best < 0) {
      if (result_.solutions == 0) result_.first = grid_;
      ++result_.solutions;
      return;
    }
    // Tries the lowest digit first: 0b10100 gives 2, then 4. The limit test also stops the loops
    // of outer calls.
    for (unsigned mask = bestMask; mask != 0 && result_.solutions < limit_; mask &= mask - 1) {
      const int v = std::countr_zero(mask);
      set(best, v, true);
      descend();
      set(best, v, false);
    }
  }

  const Kind& k_;
  const Houses& h_;
  int limit_;
  std::vector<int> grid_;
  std::vector<unsigned> used_;  // digits present in each house, bit v for digit v
  SolveCount result_;
};

}  // namespace

SolveCount countSolutions(const Kind& kind, std::span<const int> question, int limit) {
  // With a limit of 0 the digit loop would never run, and a solvable question with empty cells
  // would count as 0.
  return Search(kind, question, limit < 1 ? 1 : limit).run();
}

}  // namespace sudu
