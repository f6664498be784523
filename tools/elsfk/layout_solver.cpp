/*
 * Searches for a run of piece placements that takes a layout to its goal, with each board held as
 * one bit mask per row. solveLayout turns the text rows into a starting State, then for each dealt
 * piece lists the resting places with placements, locks the piece into a copy of the state and
 * tests the copy with reached. Copies that miss the goal are ranked by costOf, and the cheapest
 * form the beam for the next piece. No state is shared between calls, and the piece order depends
 * on the seed alone, so the same task gives the same result.
 */
#include "tools/elsfk/layout_solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <unordered_set>

#include "elsfk/elsfk_board_model.h"
#include "elsfk/elsfk_mode_rules.h"
#include "tools/common/seeded_rng.h"

namespace elsfk_tools {
namespace {

constexpr int kRows = elsfk::kGridRows;
constexpr uint16_t kFull = elsfk::kFullRow;

// The game's pieces: [kind][turn][line], line 0 at the bottom; bit 0 is the
// rightmost column.
const int* shapeOf(int kind, int turn) { return elsfk::tetrominoShapes[kind][turn]; }

struct Board {
  std::array<uint16_t, kRows> cells{};
  std::array<uint16_t, kRows> goalCells{};  // blocks the goal counts
};

// One node of the search. It is copied for every placement tried, so siblings never affect each
// other; the counters are totals since the start of the layout.
struct State {
  Board board;
  int score = 0;
  int rows = 0;
  int blocks = 0;
  double cost = 0;
};

// A larger col lies further left, so a mask above kFull has crossed the left wall. Lines above the
// grid are tested against the walls only, which lets a piece hang over the top.
bool collides(const Board& b, const int* shape, int col, int row) {
  if (row < 0 || col < 0) return true;
  for (int i = 0; i < 4; ++i) {
    uint32_t m = static_cast<uint32_t>(shape[i]) << col;
    if (m > kFull) return true;
    if (row + i < kRows && (m & b.cells[static_cast<size_t>(row + i)])) return true;
  }
  return false;
}

// The starting place must be free. The loop ends at the floor at the latest, because a negative
// row collides.
int restRow(const Board& b, const int* shape, int col, int row) {
  while (!collides(b, shape, col, row - 1)) --row;
  return row;
}

// Locks the piece and removes the lowest run of full rows. False when the lock
// would end the game.
bool lock(State& s, const int* shape, int col, int row, int lockLimitRow) {
  if (row > lockLimitRow) return false;
  for (int i = 0; i < 4; ++i) {
    if (!shape[i]) continue;
    if (row + i >= kRows) return false;
    // Only cells is written, so the player's own blocks never count towards a goal that counts
    // blocks. A later line may still fail after this write, so the caller must drop the state when
    // the result is false.
    s.board.cells[static_cast<size_t>(row + i)] |= static_cast<uint16_t>(shape[i] << col);
  }
  int first = -1;
  for (int r = 0; r < kRows; ++r) {
    if (s.board.cells[static_cast<size_t>(r)] == kFull) {
      first = r;
      break;
    }
  }
  if (first < 0) return true;
  int count = 0;
  while (first + count < kRows && s.board.cells[static_cast<size_t>(first + count)] == kFull) {
    // Goal blocks are counted before the shift below overwrites their rows.
    s.blocks += std::popcount(s.board.goalCells[static_cast<size_t>(first + count)]);
    ++count;
  }
  // Both masks move down together. With rows 2 and 3 full, first is 2 and count is 2, so row 2
  // takes row 4 and the top two rows become empty. A full row above a gap stays until a later
  // lock.
  for (int r = first; r < kRows; ++r) {
    int from = r + count;
    s.board.cells[static_cast<size_t>(r)] = from < kRows ? s.board.cells[static_cast<size_t>(from)] : 0;
    s.board.goalCells[static_cast<size_t>(r)] =
        from < kRows ? s.board.goalCells[static_cast<size_t>(from)] : 0;
  }
  s.score += elsfk::pointsForRows(count);
  s.rows += count;
  return true;
}

bool reached(const SolveTask& t, const State& s, int goalBlocks) {
  switch (t.kind) {
    case SolveTask::Goal::Rows: return s.rows >= t.goal;
    case SolveTask::Goal::Specials: return s.blocks >= t.goal;
    case SolveTask::Goal::AllBlocks: return s.blocks >= goalBlocks;
  }
  return false;
}

// Lower is better: goal progress first, then a board that keeps its goal rows
// open to filling and its stack low and flat.
double costOf(const SolveTask& t, const State& s, int goalBlocks, int safeHeight) {
  const Board& b = s.board;
  std::array<int, 10> height{};
  int holes = 0, goalMissing = 0, goalCovered = 0;
  uint16_t above = 0;  // columns with a block in a higher row
  for (int r = kRows - 1; r >= 0; --r) {
    const uint16_t row = b.cells[static_cast<size_t>(r)];
    // The scan runs from the top, so a bit not yet in above is the highest block of its column.
    // Clearing the lowest set bit visits each such column once.
    for (uint16_t fresh = static_cast<uint16_t>(row & ~above); fresh; fresh &= static_cast<uint16_t>(fresh - 1)) {
      height[static_cast<size_t>(std::countr_zero(fresh))] = r + 1;
    }
    int rowHoles = std::popcount(static_cast<unsigned>(~row & above & kFull));
    holes += rowHoles;
    if (b.goalCells[static_cast<size_t>(r)]) {
      goalCovered += rowHoles;
      goalMissing += 10 - std::popcount(row);
    }
    above |= row;
  }
  int aggregate = 0, bump = 0, top = 0;
  for (int c = 0; c < 10; ++c) {
    int h = height[static_cast<size_t>(c)];
    aggregate += h;
    top = std::max(top, h);
    if (c > 0) bump += std::abs(h - height[static_cast<size_t>(c - 1)]);
  }
  int left = 0;
  switch (t.kind) {
    case SolveTask::Goal::Rows: left = std::max(0, t.goal - s.rows); break;
    case SolveTask::Goal::Specials: left = std::max(0, t.goal - s.blocks); break;
    case SolveTask::Goal::AllBlocks: left = std::max(0, goalBlocks - s.blocks); break;
  }
  // One missing unit of the goal costs 1000, so progress normally outweighs the shape of the
  // stack: 3 of 5 rows removed leaves 2000.
  double cost = 1000.0 * left + 5.0 * goalMissing + 10.0 * goalCovered + 6.0 * holes +
                1.0 * aggregate + 1.5 * bump - 0.5 * s.score;
  // The penalty grows with the square of the excess: a top of 16 over a safe height of 14 adds
  // 240.
  if (top > safeHeight) cost += 60.0 * (top - safeHeight) * (top - safeHeight);
  if (t.kind == SolveTask::Goal::Rows) {
    // Rows nearly full are worth more than scattered blocks.
    for (int r = 0; r < top; ++r) {
      // Squaring favours concentration: one row of 9 blocks earns 24.3, three rows of 3 only 8.1
      // together.
      int n = std::popcount(b.cells[static_cast<size_t>(r)]);
      cost -= 0.3 * n * n;
    }
  }
  return cost;
}

// Score is left out, so states that differ only in score share a hash and the first one found is
// kept.
uint64_t hashOf(const State& s) {
  uint64_t h = 1469598103934665603ull;
  for (int r = 0; r < kRows; ++r) {
    h = (h ^ s.board.cells[static_cast<size_t>(r)]) * 1099511628211ull;
    h = (h ^ s.board.goalCells[static_cast<size_t>(r)]) * 1099511628211ull;
  }
  h = (h ^ static_cast<uint64_t>(s.rows)) * 1099511628211ull;
  return (h ^ static_cast<uint64_t>(s.blocks)) * 1099511628211ull;
}

struct Placement {
  int turn, col, row;
};

// Every distinct resting place of one piece kind on the board.
void placements(const Board& b, int kind, std::vector<Placement>& out) {
  out.clear();
  // Column heights: a piece dropped straight from above stops on the highest
  // block under any of its cells.
  int height[10] = {};
  uint16_t above = 0;
  for (int r = kRows - 1; r >= 0; --r) {
    for (uint16_t fresh = static_cast<uint16_t>(b.cells[static_cast<size_t>(r)] & ~above); fresh;
         fresh &= static_cast<uint16_t>(fresh - 1)) {
      height[std::countr_zero(fresh)] = r + 1;
    }
    above |= b.cells[static_cast<size_t>(r)];
  }
  std::bitset<4 * 16 * 32> seen;  // turn, column, row
  int turns = kind == 0 ? 1 : (kind == 2 || kind >= 5) ? 2 : 4;
  for (int turn = 0; turn < turns; ++turn) {
    const int* shape = shapeOf(kind, turn);
    for (int col = 0; col < 10; ++col) {
      // At row kRows every line is above the grid, so this rejects only columns where the piece
      // crosses a wall.
      if (collides(b, shape, col, kRows)) continue;
      int row = 0;
      for (int i = 0; i < 4; ++i) {
        for (uint32_t m = static_cast<uint32_t>(shape[i]) << col; m; m &= m - 1) {
          row = std::max(row, height[std::countr_zero(m)] - i);
        }
      }
      auto add = [&](int c, int r) {
        // Packs turn into bits 0-1, column into bits 2-5 and row from bit 6: turn 1, column 3, row
        // 5 gives 333.
        size_t key = static_cast<size_t>(turn) | static_cast<size_t>(c) << 2 |
                     static_cast<size_t>(r) << 6;
        if (!seen[key]) {
          seen[key] = true;
          out.push_back({turn, c, r});
        }
      };
      add(col, row);
      for (int dir : {-1, 1}) {
        for (int d = 1; d <= 3; ++d) {
          int c = col + dir * d;
          // A blocked step ends the slide, since the piece cannot pass through to columns beyond
          // it.
          if (collides(b, shape, c, row)) break;
          add(c, restRow(b, shape, c, row));
        }
      }
    }
  }
}

}  // namespace

std::vector<int> pieceOrder(uint64_t seed, int count) {
  std::vector<int> order;
  tools::SeededRng rng(seed);
  for (int i = 0; i < count; ++i) order.push_back(static_cast<int>(rng.next() % 7));
  return order;
}

SolveResult solveLayout(const SolveTask& task) {
  State start;
  int goalBlocks = 0;
  for (size_t r = 0; r < task.rows.size() && r < static_cast<size_t>(kRows); ++r) {
    const std::string& row = task.rows[r];
    for (size_t j = 0; j < row.size() && j < 10; ++j) {
      if (row[j] == '0') continue;
      // The leftmost character maps to bit 9 and the tenth to bit 0.
      uint16_t bit = static_cast<uint16_t>(1u << (9 - j));
      start.board.cells[r] |= bit;
      bool counts = task.kind == SolveTask::Goal::AllBlocks ||
                    (task.kind == SolveTask::Goal::Specials && row[j] == '2');
      if (counts) {
        start.board.goalCells[r] |= bit;
        ++goalBlocks;
      }
    }
  }
  const int safeHeight = task.lockLimitRow >= 19 ? 14 : task.lockLimitRow - 3;
  std::vector<int> order = pieceOrder(task.seed, task.pieces);
  std::vector<State> beam{start};
  std::vector<State> next;
  std::vector<Placement> places;
  std::unordered_set<uint64_t> seen;
  seen.reserve(static_cast<size_t>(task.beamWidth) * 128);
  SolveResult best;
  for (int depth = 0; depth < task.pieces; ++depth) {
    next.clear();
    // Duplicates are dropped only among states with the same number of pieces locked.
    seen.clear();
    const int kind = order[static_cast<size_t>(depth)];
    bool done = false;
    for (const State& s : beam) {
      placements(s.board, kind, places);
      for (const Placement& p : places) {
        State child = s;
        if (!lock(child, shapeOf(kind, p.turn), p.col, p.row, task.lockLimitRow)) continue;
        if (!seen.insert(hashOf(child)).second) continue;
        if (reached(task, child, goalBlocks)) {
          // The first win at this depth replaces the previous depth's lead; later wins must beat
          // its score. The rest of the beam is still tried before returning.
          if (!done || child.score > best.score) {
            best = {true, depth + 1, child.score, child.rows, child.blocks};
          }
          done = true;
          continue;
        }
        child.cost = costOf(task, child, goalBlocks, safeHeight);
        next.push_back(child);
      }
    }
    if (done) return best;
    if (next.empty()) break;  // every placement ends the game
    size_t keep = std::min(next.size(), static_cast<size_t>(std::max(task.beamWidth, 1)));
    std::partial_sort(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(keep), next.end(),
                      [](const State& a, const State& b) { return a.cost < b.cost; });
    next.resize(keep);
    beam.swap(next);
    const State& lead = beam.front();
    // Without a win, the result reports the cheapest state of the last depth that had a legal
    // placement.
    best = {false, depth + 1, lead.score, lead.rows, lead.blocks};
  }
  return best;
}

}  // namespace elsfk_tools
