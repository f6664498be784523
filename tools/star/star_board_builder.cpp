#include "tools/star/star_board_builder.h"

#include <algorithm>

namespace {

constexpr int kSide = StarBoardModel::kSide;
using Columns = std::vector<std::vector<int>>;  // non-empty columns, each bottom up

StarBoardModel toBoard(const Columns& columns) {
  StarBoardModel board;
  for (size_t c = 0; c < columns.size(); ++c) {
    for (size_t r = 0; r < columns[c].size(); ++r) {
      board.setStar(static_cast<int>(c), static_cast<int>(r), columns[c][r]);
    }
  }
  return board;
}

// One column of the window a new group goes into.
struct Slot {
  int existing = -1;  // index into the old columns, or -1 for a new column
  int bottom = 0;     // first row of the group in this column
  int length = 0;     // stars of the group in this column
};

// Splits `size` stars over the slots, each at least one and within the room left.
bool splitLengths(std::vector<Slot>& slots, const Columns& old, int size, StarRng& rng) {
  std::vector<int> room;
  int total = 0;
  for (const Slot& s : slots) {
    room.push_back(kSide - (s.existing < 0 ? 0 : static_cast<int>(old[s.existing].size())));
    if (room.back() < 1) return false;
    total += room.back();
  }
  if (total < size || static_cast<int>(slots.size()) > size) return false;
  for (Slot& s : slots) s.length = 1;
  int left = size - static_cast<int>(slots.size());
  while (left > 0) {
    const int i = rng.below(static_cast<int>(slots.size()));
    if (slots[i].length < room[i]) {
      ++slots[i].length;
      --left;
    }
  }
  return true;
}

// Tries to put one group of `size` stars of `colour` into the columns.
bool insertGroup(Columns& columns, int maxColumns, int colour, int size, int minGroup, StarRng& rng) {
  const int oldCount = static_cast<int>(columns.size());
  const int width = rng.between(1, std::min(size, 4));
  std::vector<Slot> slots;
  const int start = rng.between(0, oldCount);  // old columns before the window
  int next = start;
  int fresh = 0;
  for (int i = 0; i < width; ++i) {
    Slot s;
    if (next < oldCount && !rng.chance(25)) {
      s.existing = next++;
    } else {
      ++fresh;
    }
    slots.push_back(s);
  }
  if (oldCount + fresh > maxColumns) return false;
  if (!splitLengths(slots, columns, size, rng)) return false;
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& s = slots[i];
    const int height = s.existing < 0 ? 0 : static_cast<int>(columns[s.existing].size());
    int lo = 0;
    int hi = height;
    if (i > 0) {  // must share a row with the slot to its left
      lo = std::max(lo, slots[i - 1].bottom - s.length + 1);
      hi = std::min(hi, slots[i - 1].bottom + slots[i - 1].length - 1);
    }
    if (lo > hi) return false;
    s.bottom = rng.between(lo, hi);
  }

  // The new columns: old ones before the window, the window, old ones after.
  Columns grown;
  std::vector<StarCell> placed;
  for (int c = 0; c < start; ++c) grown.push_back(columns[c]);
  for (const Slot& s : slots) {
    std::vector<int> column = s.existing < 0 ? std::vector<int>{} : columns[s.existing];
    column.insert(column.begin() + s.bottom, s.length, colour);
    for (int r = 0; r < s.length; ++r) placed.push_back({static_cast<int>(grown.size()), s.bottom + r});
    grown.push_back(std::move(column));
  }
  for (int c = next; c < oldCount; ++c) grown.push_back(columns[c]);

  // The group must be exactly the new stars, and tapping it must undo the step.
  const StarBoardModel before = toBoard(columns);
  StarBoardModel after = toBoard(grown);
  if (after.groupAt(placed.front().column, placed.front().row).size() != placed.size()) return false;
  if (!after.popGroup(placed.front().column, placed.front().row, minGroup) || !(after == before)) return false;
  columns = std::move(grown);
  return true;
}

}  // namespace

StarBoardModel buildRandomFill(const std::vector<int>& heights, int colours, int clusterPercent, StarRng& rng) {
  StarBoardModel board;
  for (int c = 0; c < kSide && c < static_cast<int>(heights.size()); ++c) {
    for (int r = 0; r < heights[c] && r < kSide; ++r) {
      int colour = rng.below(colours);
      if (rng.chance(clusterPercent)) {
        if (r > 0 && (rng.chance(50) || !board.hasStar(c - 1, r))) {
          colour = board.colourAt(c, r - 1);
        } else if (board.hasStar(c - 1, r)) {
          colour = board.colourAt(c - 1, r);
        }
      }
      board.setStar(c, r, colour);
    }
  }
  return board;
}

std::optional<StarBoardModel> buildBackwards(int stars, int columns, int colours, int minGroup, int maxGroup,
                                             StarRng& rng) {
  Columns built;
  int count = 0;
  int failures = 0;
  while (count < stars) {
    const int left = stars - count;
    int size = rng.between(minGroup, std::min(maxGroup, left));
    if (left - size > 0 && left - size < minGroup) size = left;  // never leave a remainder no group can fill
    if (size < minGroup || size > left) return std::nullopt;
    if (insertGroup(built, columns, rng.below(colours), size, minGroup, rng)) {
      count += size;
      failures = 0;
    } else if (++failures > 400) {
      return std::nullopt;
    }
  }
  return toBoard(built);
}

StarBoardModel shiftedRight(const StarBoardModel& board, int offset) {
  StarBoardModel shifted;
  for (int c = 0; c + offset < kSide; ++c) {
    for (int r = 0; r < kSide; ++r) shifted.setStar(c + offset, r, board.colourAt(c, r));
  }
  return shifted;
}

int usedColumns(const StarBoardModel& board) {
  int used = 0;
  for (int c = 0; c < kSide; ++c) {
    if (board.hasStar(c, 0)) ++used;
  }
  return used;
}
