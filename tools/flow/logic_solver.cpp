/*
 * Finds up to two solutions by depth-first search over copies of a board on which each colour
 * grows from both balls. run() places the balls and explore() takes over: propagate() plays forced
 * moves until none is left or a dead end shows, then a guess branches into one copy per choice.
 * Board holds all that a branch changes, while the counts and the first solution gather in
 * result_, which the whole search shares.
 */
#include "tools/flow/logic_solver.h"

#include <array>
#include <vector>

namespace flowtool {
namespace {

constexpr int kMaxCells = flow::kMaxGridSize * flow::kMaxGridSize;

// `end` holds the two growing tips of each colour, which start on its balls. Branches copy the
// whole struct, so whatever a move changes has to live here or it would leak into sibling
// branches.
struct Board {
  std::array<int8_t, kMaxCells> colour;  // -1 empty
  std::array<std::array<int8_t, 2>, flow::kMaxPairs> end;
  uint16_t done = 0;  // bit k: colour k is joined
  int filled = 0;     // empty cells taken by paths so far
  // prev[cell]: the cell the path came from (for reading the solution back).
  std::array<int8_t, kMaxCells> prev;
};

class Search {
 public:
  // Keeps a reference to the puzzle, which must outlive the search. Neighbour lists are built
  // once, as every sweep reads them.
  Search(const Puzzle& p, int64_t limit)
      : p_(p), n_(p.n), k_(static_cast<int>(p.pairs.size())), limit_(limit) {
    for (int c = 0; c < n_ * n_; ++c) {
      std::array<int, 4> nb;
      int m = flow::neighboursOf(c, n_, nb);
      neighbours_.push_back(std::vector<int>(nb.begin(), nb.begin() + m));
    }
  }

  LogicResult run() {
    Board b;
    b.colour.fill(-1);
    b.prev.fill(-1);
    for (int k = 0; k < k_; ++k) {
      for (int s = 0; s < 2; ++s) {
        int ball = p_.pairs[static_cast<size_t>(k)][static_cast<size_t>(s)];
        endOf(b, k, s) = static_cast<int8_t>(ball);
        at(b, ball) = static_cast<int8_t>(k);
      }
    }
    // 5 x 5 with 4 pairs leaves 25 - 8 = 17 cells; solved() compares `filled` with this.
    result_.emptyCells = n_ * n_ - 2 * k_;
    first_ = true;
    explore(b);
    return result_;
  }

 private:
  int8_t& at(Board& b, int cell) const { return b.colour[static_cast<size_t>(cell)]; }
  int8_t& endOf(Board& b, int k, int s) const {
    return b.end[static_cast<size_t>(k)][static_cast<size_t>(s)];
  }
  bool joined(const Board& b, int k) const { return (b.done >> k) & 1; }
  bool endsTouch(Board& b, int k) const {
    return flow::areNeighbours(endOf(b, k, 0), endOf(b, k, 1), n_);
  }

  void extend(Board& b, int k, int s, int cell) const {
    at(b, cell) = static_cast<int8_t>(k);
    // Links to the old tip, so it must come before the tip moves. record() follows these links
    // back to the ball, whose own entry stays -1.
    b.prev[static_cast<size_t>(cell)] = endOf(b, k, s);
    endOf(b, k, s) = static_cast<int8_t>(cell);
    ++b.filled;
  }

  // Choices of one path end: each empty neighbour, and joining when the ends touch.
  int choices(Board& b, int k, int s, std::array<int, 5>& out) const {
    // No choice means the tip is stuck, one means the move is forced. Four neighbours and the join
    // fit the five places of `out`.
    int m = 0;
    for (int x : neighbours_[static_cast<size_t>(endOf(b, k, s))]) {
      if (at(b, x) < 0) out[static_cast<size_t>(m++)] = x;
    }
    if (endsTouch(b, k)) out[static_cast<size_t>(m++)] = kJoin;
    return m;
  }

  void apply(Board& b, int k, int s, int choice) const {
    if (choice == kJoin) {
      // Joining fills no cell: the tips already lie side by side.
      b.done = static_cast<uint16_t>(b.done | (1u << k));
    } else {
      extend(b, k, s, choice);
    }
  }

  // Path end of an unjoined colour on this cell, as (colour, side); colour -1 if none.
  std::pair<int, int> openEndAt(Board& b, int cell) const {
    // Cells inside a path and tips of joined colours give -1, since no path can go on from them.
    int k = at(b, cell);
    if (k < 0 || joined(b, k)) return {-1, 0};
    if (endOf(b, k, 0) == cell) return {k, 0};
    if (endOf(b, k, 1) == cell) return {k, 1};
    return {-1, 0};
  }

  // Applies every forced move; false when the board cannot be finished.
  bool propagate(Board& b, int* rounds = nullptr) const {
    // One forced move can force another, so sweeps repeat until one changes nothing. That last
    // idle sweep is counted in `rounds` too.
    bool changed = true;
    std::array<int, 5> opts;
    while (changed) {
      changed = false;
      if (rounds) ++*rounds;
      for (int k = 0; k < k_; ++k) {
        // Tested again for the second side, because the first may just have joined the colour.
        for (int s = 0; s < 2 && !joined(b, k); ++s) {
          int m = choices(b, k, s, opts);
          if (m == 0) return false;
          if (m == 1) {
            apply(b, k, s, opts[0]);
            changed = true;
          }
        }
      }
      for (int x = 0; x < n_ * n_; ++x) {
        if (at(b, x) >= 0) continue;
        // Counts the ways into the empty cell: empty neighbours and open tips. A path passing
        // through needs two, so with fewer the cell can never be filled.
        int reach = 0;
        int endCell = -1;
        for (int y : neighbours_[static_cast<size_t>(x)]) {
          if (at(b, y) < 0) {
            ++reach;
          } else if (openEndAt(b, y).first >= 0) {
            ++reach;
            endCell = y;
          }
        }
        if (reach < 2) return false;
        // Both ways must be used, so the tip moves in. If both are tips of different colours, the
        // one that moved has no choice left and the next sweep fails.
        if (reach == 2 && endCell >= 0) {
          auto [k, s] = openEndAt(b, endCell);
          extend(b, k, s, x);
          changed = true;
        }
      }
      // The flood fill runs only once the sweeps have settled. It plays no moves, so passing it
      // ends the loop.
      if (!changed && !regionsReachable(b)) return false;
    }
    return true;
  }

  // Every open pair must still have a way through empty cells, and every empty region
  // must be reachable by both ends of some open pair.
  bool regionsReachable(Board& b) const {
    std::array<int8_t, kMaxCells> region;
    region.fill(-1);
    int regions = 0;
    std::array<int, kMaxCells> stack;
    for (int start = 0; start < n_ * n_; ++start) {
      if (at(b, start) >= 0 || region[static_cast<size_t>(start)] >= 0) continue;
      int top = 0;
      stack[static_cast<size_t>(top++)] = start;
      // Marked when pushed, so a cell enters the stack at most once and kMaxCells places are
      // enough.
      region[static_cast<size_t>(start)] = static_cast<int8_t>(regions);
      while (top > 0) {
        int c = stack[static_cast<size_t>(--top)];
        for (int y : neighbours_[static_cast<size_t>(c)]) {
          if (at(b, y) < 0 && region[static_cast<size_t>(y)] < 0) {
            region[static_cast<size_t>(y)] = static_cast<int8_t>(regions);
            stack[static_cast<size_t>(top++)] = y;
          }
        }
      }
      ++regions;
    }
    // Bit r of touch[s]: end s of the colour borders region r (fewer than 64 regions fit on 9 x 9).
    uint64_t served = 0;
    for (int k = 0; k < k_; ++k) {
      if (joined(b, k)) continue;
      std::array<uint64_t, 2> touch{};
      for (int s = 0; s < 2; ++s) {
        for (int y : neighbours_[static_cast<size_t>(endOf(b, k, s))]) {
          int r = region[static_cast<size_t>(y)];
          if (r >= 0) touch[static_cast<size_t>(s)] |= uint64_t{1} << (r & 63);
        }
      }
      // A colour can fill a region only by entering from one tip and leaving to the other, so both
      // must border it. Tips that touch need no region, as they can join at once.
      uint64_t both = touch[0] & touch[1];
      if (!both && !endsTouch(b, k)) return false;
      served |= both;
    }
    // Three regions give binary 111. The 64 case is apart because shifting by the full width is
    // undefined; with no region the mask is 0 and the test passes.
    uint64_t all = regions >= 64 ? ~uint64_t{0} : (uint64_t{1} << regions) - 1;
    return (served & all) == all;
  }

  bool solved(const Board& b) const {
    // Both tests are needed: all pairs can be joined while cells are still empty.
    return b.done == (1u << k_) - 1 && b.filled == result_.emptyCells;
  }

  void record(Board& b) {
    Paths paths(static_cast<size_t>(k_));
    for (int k = 0; k < k_; ++k) {
      // Each colour grew from both balls; read each half back and join them.
      std::vector<int> half0, half1;
      for (int c = endOf(b, k, 0); c >= 0; c = b.prev[static_cast<size_t>(c)]) half0.push_back(c);
      for (int c = endOf(b, k, 1); c >= 0; c = b.prev[static_cast<size_t>(c)]) half1.push_back(c);
      std::vector<int>& path = paths[static_cast<size_t>(k)];
      // half0 runs from its tip back to the first ball, so it is reversed; half1 already runs from
      // its tip to the second ball.
      path.assign(half0.rbegin(), half0.rend());
      path.insert(path.end(), half1.begin(), half1.end());
    }
    result_.solution = std::move(paths);
  }

  void explore(Board b) {
    if (result_.solutions >= 2) return;
    // Counted before the test: with a limit of 10 the eleventh board gives up and `nodes` reads
    // 11.
    if (++result_.nodes > limit_) {
      result_.gaveUp = true;
      return;
    }
    bool ok = propagate(b, first_ ? &result_.roundsAtStart : nullptr);
    // Only the root board sets the starting figures, and does so even when it turns out to be a
    // dead end.
    if (first_) {
      first_ = false;
      result_.forcedAtStart = b.filled;
    }
    if (!ok) return;
    if (solved(b)) {
      // The second solution is counted but not kept; it is enough to show that the first is not
      // unique.
      if (result_.solutions++ == 0) record(b);
      return;
    }
    // Guess at the open end with the fewest choices (all have two or more now).
    int bestK = -1, bestS = 0, bestM = 99;
    std::array<int, 5> opts;
    for (int k = 0; k < k_; ++k) {
      for (int s = 0; s < 2 && !joined(b, k); ++s) {
        int m = choices(b, k, s, opts);
        if (m < bestM) {
          bestM = m;
          bestK = k;
          bestS = s;
        }
      }
    }
    if (bestK < 0) return;
    ++result_.guesses;
    // Listed again because the scan above left the choices of the last tip it looked at in `opts`.
    int m = choices(b, bestK, bestS, opts);
    for (int i = 0; i < m && !result_.gaveUp && result_.solutions < 2; ++i) {
      Board next = b;
      apply(next, bestK, bestS, opts[static_cast<size_t>(i)]);
      explore(next);
    }
  }

  // Negative, so it cannot be mistaken for a cell number.
  static constexpr int kJoin = -2;
  const Puzzle& p_;
  int n_;
  int k_;
  int64_t limit_;
  std::vector<std::vector<int>> neighbours_;
  LogicResult result_;
  bool first_ = true;
};

}  // namespace

LogicResult logicSolve(const Puzzle& p, int64_t nodeLimit) {
  // Board's arrays are sized for kMaxGridSize, so a larger side must stop here. The empty result
  // has no nodes, which tells it from a finished search without solutions.
  if (p.n < flow::kMinGridSize || p.n > flow::kMaxGridSize || p.pairs.empty()) {
    return LogicResult{};
  }
  return Search(p, nodeLimit).run();
}

}  // namespace flowtool
