/*
 * Holds the board as a flat array of colours and works out groups, removals and falls without any
 * sprites. Cells are numbered column by column from the bottom, and every group search goes
 * through one flood fill. Removing cells leaves gaps, and settling closes them, first downwards
 * and then to the left. popGroup does both in one call and reports the moves, while removeGroup
 * and settleQuietly are separate steps that record nothing.
 */
#include "star/star_board_model.h"

#include <set>

namespace {

constexpr int kSide = StarBoardModel::kSide;
constexpr int kCells = StarBoardModel::kCells;
constexpr int kNoStar = StarBoardModel::kNoStar;

// The flood fill: marks with `group` every star joined to `start` through
// orthogonal neighbours of its colour (left, right, up, down; never diagonal)
// that is not marked yet. Returns how many it marked.
int fillGroup(const int* cells, int start, int group, int* label) {
  const int colour = cells[start];
  // A cell is labelled when it is pushed, so it enters the stack at most once and kCells places
  // are enough.
  int pending[kCells];
  int top = 0;
  int size = 0;
  pending[top++] = start;
  label[start] = group;
  while (top > 0) {
    const int at = pending[--top];
    ++size;
    // One step in the array is a row and kSide steps are a column. The row checks stop a wrap:
    // cell 19 is the top of column 1, and 19 + 1 would be the bottom of column 2.
    const int r = at % kSide;
    const int next[4] = {at >= kSide ? at - kSide : -1, at + kSide < kCells ? at + kSide : -1,
                         r + 1 < kSide ? at + 1 : -1, r > 0 ? at - 1 : -1};
    for (int n : next) {
      if (n < 0 || cells[n] != colour || label[n] != kNoStar) continue;
      label[n] = group;
      pending[top++] = n;
    }
  }
  return size;
}

}  // namespace

StarBoardModel::StarBoardModel() { cells_.fill(kNoStar); }

int StarBoardModel::colourAt(int column, int row) const {
  if (!inside(column, row)) return kNoStar;
  return cells_[indexOf(column, row)];
}

// Any negative colour is stored as kNoStar, so an empty cell has a single value to compare with.
// Cells outside the board are ignored.
void StarBoardModel::setStar(int column, int row, int colour) {
  if (!inside(column, row)) return;
  cells_[indexOf(column, row)] = colour < 0 ? kNoStar : colour;
}

void StarBoardModel::clearCell(int column, int row) { setStar(column, row, kNoStar); }

std::vector<StarCell> StarBoardModel::groupAt(int column, int row) const {
  std::vector<StarCell> group;
  if (colourAt(column, row) == kNoStar) return group;
  std::array<int, kCells> label;
  label.fill(kNoStar);
  fillGroup(cells_.data(), indexOf(column, row), 0, label.data());
  // Collecting by cell number instead of fill order gives the group column by column, bottom up,
  // whichever of its stars was asked for. A lone star is a group of one.
  for (int at = 0; at < kCells; ++at) {
    if (label[at] == 0) group.push_back({at / kSide, at % kSide});
  }
  return group;
}

void StarBoardModel::removeCells(const std::vector<StarCell>& cells) {
  for (const StarCell& cell : cells) clearCell(cell.column, cell.row);
}

std::vector<StarMove> StarBoardModel::settle() {
  std::vector<StarMove> moves;
  settleRecording(&moves);
  return moves;
}

void StarBoardModel::settleQuietly() { settleRecording(nullptr); }

// Records moves only when given a list. A star can appear twice, once for its drop and once for
// its shift to the left, so the list makes sense only in order.
void StarBoardModel::settleRecording(std::vector<StarMove>* moves) {
  int* cells = cells_.data();  // plain indexing: the solver runs this millions of times
  auto move = [&](int fromColumn, int fromRow, int toColumn, int toRow) {
    cells[toColumn * kSide + toRow] = cells[fromColumn * kSide + fromRow];
    cells[fromColumn * kSide + fromRow] = kNoStar;
    if (moves) moves->push_back({{fromColumn, fromRow}, {toColumn, toRow}});
  };
  // Each empty cell, bottom up, takes the first star above it: the stars of a
  // column close down in order, each moving once.
  for (int c = 0; c < kSide; ++c) {
    const int* column = cells + c * kSide;
    // The lowest row still free. With stars in rows 1 and 3, the first moves to row 0 and the
    // second to row 1, and fill ends at 2.
    int fill = 0;
    for (int r = 0; r < kSide; ++r) {
      if (column[r] == kNoStar) continue;
      if (r != fill) move(c, r, c, fill);
      ++fill;
    }
  }
  // After the drop a column with an empty bottom cell is empty all the way up.
  for (int j = 0; j < kSide; ++j) {
    if (cells[j * kSide] != kNoStar) continue;
    for (int k = j + 1; k < kSide; ++k) {
      // Takes the nearest column to the right that has stars, which keeps the columns in order.
      // That column is now empty and is filled in its turn: with stars only in columns 0, 3 and 4,
      // column 3 goes to 1 and 4 to 2.
      if (cells[k * kSide] == kNoStar) continue;
      for (int r = 0; r < kSide; ++r) {
        if (cells[k * kSide + r] != kNoStar) move(k, r, j, r);
      }
      break;
    }
  }
}

std::optional<StarRemoval> StarBoardModel::popGroup(int column, int row, int minGroup) {
  std::vector<StarCell> group = groupAt(column, row);
  // A group that is too small leaves the board untouched, so an empty result means that nothing
  // changed.
  if (group.empty() || static_cast<int>(group.size()) < minGroup) return std::nullopt;
  removeCells(group);
  StarRemoval removal;
  // Moved only after removeCells has read it; group is not used again.
  removal.removed = std::move(group);
  removal.moves = settle();
  return removal;
}

int StarBoardModel::starCount() const {
  int count = 0;
  for (int at = 0; at < kCells; ++at) count += cells_.data()[at] != kNoStar;
  return count;
}

StarGroups StarBoardModel::findGroups() const {
  StarGroups groups;
  groups.label.fill(kNoStar);
  for (int start = 0; start < kCells; ++start) {
    // Skipping labelled cells fills each group once, from its lowest-numbered cell, so the group
    // numbers follow the order of first cells.
    if (cells_[start] == kNoStar || groups.label[start] != kNoStar) continue;
    const int group = groups.count++;
    groups.size[group] = fillGroup(cells_.data(), start, group, groups.label.data());
  }
  return groups;
}

// The labels describe the board as it was searched, so groups must come from findGroups on this
// same board, before any settling. The gaps stay until the caller settles.
void StarBoardModel::removeGroup(const StarGroups& groups, int group) {
  for (int at = 0; at < kCells; ++at) {
    if (groups.label[at] == group) cells_[at] = kNoStar;
  }
}

bool StarBoardModel::hasGroupOfAtLeast(int minGroup) const {
  return !groupsOfAtLeast(minGroup).empty();
}

std::vector<StarCell> StarBoardModel::groupsOfAtLeast(int minGroup) const {
  const StarGroups groups = findGroups();
  std::vector<StarCell> firsts;
  int named = 0;  // groups are numbered in order of their first cell
  for (int at = 0; at < kCells && named < groups.count; ++at) {
    const int group = groups.label[at];
    // Matches only the first cell of each group: for labels 0 0 1 0 2 it stops at cells 0, 2 and
    // 4, as later cells of a group carry a number already passed.
    if (group != named) continue;
    ++named;
    if (groups.size[group] >= minGroup) firsts.push_back({at / kSide, at % kSide});
  }
  return firsts;
}

bool StarBoardModel::hasFloatingStar() const {
  for (int c = 0; c < kSide; ++c) {
    bool gap = false;
    for (int r = 0; r < kSide; ++r) {
      if (cells_[indexOf(c, r)] == kNoStar) {
        gap = true;
      } else if (gap) {
        return true;
      }
    }
  }
  return false;
}

// Only an empty column with stars on both sides counts. Empty columns at the left or right edge
// give false.
bool StarBoardModel::hasInnerEmptyColumn() const {
  bool seenStars = false;
  bool gapAfterStars = false;
  for (int c = 0; c < kSide; ++c) {
    bool stars = false;
    for (int r = 0; r < kSide && !stars; ++r) stars = cells_[indexOf(c, r)] != kNoStar;
    if (stars) {
      if (gapAfterStars) return true;
      seenStars = true;
    } else if (seenStars) {
      gapAfterStars = true;
    }
  }
  return false;
}

int StarBoardModel::colourCount() const {
  std::set<int> colours;
  for (int v : cells_) {
    if (v != kNoStar) colours.insert(v);
  }
  return static_cast<int>(colours.size());
}
