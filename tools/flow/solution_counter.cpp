/*
 * Counts solutions without listing them: it passes the cells row by row and keeps, for each
 * distinct frontier, only the number of ways to reach it. A frontier is a packed integer: slots 0
 * to n - 1 label the edges going down in each column, slot n the edge going right into the current
 * cell. Sweep::moves() has the rules for one cell. countSolutions() pushes counts through it,
 * while findSolution() stores the states of every layer and walks back through them to recover one
 * solution's edges.
 */
#include "tools/flow/solution_counter.h"

#include <algorithm>
#include <array>

namespace flowtool {
namespace {

// Labels of an edge end: 0 none, 1-9 colour (index + 1), 10-15 uncoloured runs.
constexpr int kFirstRun = 10;
constexpr int kFreshRun = 15;  // never left in a normalised state (at most 5 runs fit)

// Four bits per slot and n + 1 slots: a 9 x 9 board uses 40 of the 64 bits.
inline int get(uint64_t s, int slot) { return static_cast<int>((s >> (4 * slot)) & 15); }
inline uint64_t put(uint64_t s, int slot, int label) {
  return (s & ~(uint64_t{15} << (4 * slot))) | (uint64_t(label) << (4 * slot));
}
inline bool isRun(int label) { return label >= kFirstRun; }

// One way a cell is passed: the state after it and the edges it sends right / down.
struct Move {
  uint64_t state;
  bool right;
  bool down;
};

class Sweep {
 public:
  explicit Sweep(const Puzzle& p) : n_(p.n), ball_(ballColours(p)) {}

  int cells() const { return n_ * n_; }

  // The ways cell `cell` can be passed from state s; returns how many (0-2).
  int moves(uint64_t s, int cell, std::array<Move, 2>& out) const {
    int r = cell / n_, c = cell % n_;
    const int rightSlot = n_;
    int up = get(s, c);
    int left = c > 0 ? get(s, rightSlot) : 0;
    bool canRight = c < n_ - 1;
    bool canDown = r < n_ - 1;
    // The edges coming in end at this cell. The same two slots then take what it sends on: slot c
    // downwards, slot n to the right.
    uint64_t base = put(put(s, c, 0), rightSlot, 0);
    int count = 0;
    auto emit = [&](uint64_t t, bool right, bool down) {
      out[count++] = Move{normalise(t), right, down};
    };
    int colour = ball_[static_cast<size_t>(cell)];
    int in = (up != 0) + (left != 0);
    if (colour >= 0) {
      int own = colour + 1;
      // A ball is the end of a path and has exactly one edge.
      if (in == 2) return 0;
      if (in == 1) {
        int x = up ? up : left;
        if (!isRun(x)) {
          if (x == own) emit(base, false, false);
          return count;
        }
        // The run's other end is still in the frontier and takes the ball's colour. With run 10 in
        // slots 1 and 3, a ball labelled 3 in column 1 clears slot 1 and turns slot 3 into 3.
        emit(relabel(base, x, own), false, false);
        return count;
      }
      if (canRight) emit(put(base, rightSlot, own), true, false);
      if (canDown) emit(put(base, c, own), false, true);
      return count;
    }
    if (in == 0) {
      // An empty cell that nothing enters must start a run with two edges, or it would stay
      // uncovered. In the last row or column it cannot, and the state dies.
      if (canRight && canDown) emit(put(put(base, c, kFreshRun), rightSlot, kFreshRun), true, true);
      return count;
    }
    if (in == 1) {
      int x = up ? up : left;
      if (canRight) emit(put(base, rightSlot, x), true, false);
      if (canDown) emit(put(base, c, x), false, true);
      return count;
    }
    // Two ends meet here.
    int x = up, y = left;
    // Different colours may not meet, so such a state yields no move.
    if (!isRun(x) && !isRun(y)) {
      if (x == y) emit(base, false, false);  // a colour's path is complete
      return count;
    }
    if (isRun(x) && isRun(y)) {
      if (x == y) return 0;  // would close a loop
      // Two runs become one: when 10 meets 11, the far end of 11 is renamed 10 and pairs up with
      // the far end of 10.
      emit(relabel(base, y, x), false, false);
      return count;
    }
    if (isRun(x)) std::swap(x, y);
    emit(relabel(base, y, x), false, false);  // the run's far end takes the colour
    return count;
  }

 private:
  uint64_t relabel(uint64_t s, int from, int to) const {
    for (int slot = 0; slot <= n_; ++slot) {
      if (get(s, slot) == from) s = put(s, slot, to);
    }
    return s;
  }

  // Runs renumbered in order of first appearance, so equal frontiers meet.
  uint64_t normalise(uint64_t s) const {
    // Indexed by old label, 0 meaning not seen yet. Labels 15, 10, 10, 15 become 10, 11, 11, 10.
    // Without this, equal frontiers with different numbers would stay separate states and the
    // layers would grow.
    std::array<int, 16> map{};
    int next = kFirstRun;
    for (int slot = 0; slot <= n_; ++slot) {
      int label = get(s, slot);
      if (!isRun(label)) continue;
      if (!map[label]) map[label] = next++;
      s = put(s, slot, map[label]);
    }
    return s;
  }

  int n_;
  std::vector<int> ball_;
};

uint64_t addCapped(uint64_t a, uint64_t b, uint64_t cap) {
  uint64_t sum = a + b;
  // The first test catches a sum that wrapped past 64 bits; either way the count stays at the cap.
  if (sum < a || sum > cap) return cap;
  return sum;
}

using Layer = std::vector<std::pair<uint64_t, uint64_t>>;  // state, number of ways

// Sorts and merges equal states.
void merge(Layer& layer, uint64_t cap) {
  std::sort(layer.begin(), layer.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // Packs the layer in place; `out` never passes `i`, so no unread entry is overwritten.
  size_t out = 0;
  for (size_t i = 0; i < layer.size(); ++i) {
    if (out > 0 && layer[out - 1].first == layer[i].first) {
      layer[out - 1].second = addCapped(layer[out - 1].second, layer[i].second, cap);
    } else {
      layer[out++] = layer[i];
    }
  }
  layer.resize(out);
}

}  // namespace

CountResult countSolutions(const Puzzle& p, uint64_t cap) {
  CountResult result;
  if (p.n <= 0) return result;
  Sweep sweep(p);
  // One way to have passed nothing: the empty frontier.
  Layer layer{{0, 1}};
  Layer next;
  std::array<Move, 2> moves;
  for (int cell = 0; cell < sweep.cells() && !layer.empty(); ++cell) {
    next.clear();
    for (const auto& [state, ways] : layer) {
      int m = sweep.moves(state, cell, moves);
      for (int i = 0; i < m; ++i) next.emplace_back(moves[static_cast<size_t>(i)].state, ways);
    }
    merge(next, cap);
    layer.swap(next);
    result.peakStates = std::max(result.peakStates, layer.size());
  }
  // The last row sends nothing down and the last column nothing right, so a layer that survives
  // holds the empty frontier alone.
  for (const auto& [state, ways] : layer) {
    if (state == 0) result.solutions = ways;
  }
  return result;
}

std::optional<Paths> findSolution(const Puzzle& p) {
  if (p.n <= 0) return std::nullopt;
  Sweep sweep(p);
  const int cells = sweep.cells();
  // layers[i] = the states before cell i is passed.
  std::vector<std::vector<uint64_t>> layers(static_cast<size_t>(cells) + 1);
  layers[0] = {0};
  std::array<Move, 2> moves;
  for (int cell = 0; cell < cells; ++cell) {
    std::vector<uint64_t>& next = layers[static_cast<size_t>(cell) + 1];
    for (uint64_t state : layers[static_cast<size_t>(cell)]) {
      int m = sweep.moves(state, cell, moves);
      for (int i = 0; i < m; ++i) next.push_back(moves[static_cast<size_t>(i)].state);
    }
    std::sort(next.begin(), next.end());
    // Only whether a state can be reached matters here, so duplicates are dropped without
    // counting.
    next.erase(std::unique(next.begin(), next.end()), next.end());
    if (next.empty()) return std::nullopt;
  }
  if (!std::binary_search(layers.back().begin(), layers.back().end(), uint64_t{0})) {
    return std::nullopt;
  }
  // Walk back from the empty frontier, choosing at each cell a state that leads on.
  std::vector<char> right(static_cast<size_t>(cells), 0), down(static_cast<size_t>(cells), 0);
  uint64_t target = 0;
  for (int cell = cells - 1; cell >= 0; --cell) {
    bool found = false;
    // Every target was made from some state of this layer. The first match in sorted order is
    // taken, so the same puzzle gives the same solution.
    for (uint64_t state : layers[static_cast<size_t>(cell)]) {
      int m = sweep.moves(state, cell, moves);
      for (int i = 0; i < m && !found; ++i) {
        if (moves[static_cast<size_t>(i)].state != target) continue;
        right[static_cast<size_t>(cell)] = moves[static_cast<size_t>(i)].right;
        down[static_cast<size_t>(cell)] = moves[static_cast<size_t>(i)].down;
        target = state;
        found = true;
      }
      if (found) break;
    }
    if (!found) return std::nullopt;
  }
  // Edges to neighbour lists, then each path traced from its first ball.
  const int n = p.n;
  std::vector<std::array<int, 2>> links(static_cast<size_t>(cells), {-1, -1});
  // Fills the first free place at both cells. A ball ends with one link in place 0, other cells
  // with two.
  auto link = [&](int a, int b) {
    auto& la = links[static_cast<size_t>(a)];
    auto& lb = links[static_cast<size_t>(b)];
    (la[0] < 0 ? la[0] : la[1]) = b;
    (lb[0] < 0 ? lb[0] : lb[1]) = a;
  };
  for (int cell = 0; cell < cells; ++cell) {
    if (right[static_cast<size_t>(cell)]) link(cell, cell + 1);
    if (down[static_cast<size_t>(cell)]) link(cell, cell + n);
  }
  Paths paths;
  for (const flow::FlowPair& pair : p.pairs) {
    std::vector<int> path{pair[0]};
    int prev = -1, at = pair[0];
    // The length bound ends the walk even if the links never reach the second ball.
    while (at != pair[1] && static_cast<int>(path.size()) <= cells) {
      const auto& l = links[static_cast<size_t>(at)];
      // Takes the link that does not lead back. At the first ball `prev` is -1, so its single link
      // in place 0 is chosen.
      int step = l[0] != prev ? l[0] : l[1];
      if (step < 0) break;
      prev = at;
      at = step;
      path.push_back(at);
    }
    paths.push_back(std::move(path));
  }
  // The traced paths are checked against the puzzle itself before they are handed out.
  if (!flow::checkSolution(n, p.pairs, paths).ok()) return std::nullopt;
  return paths;
}

}  // namespace flowtool
