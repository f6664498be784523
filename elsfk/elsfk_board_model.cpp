#include "elsfk/elsfk_board_model.h"

#include <bit>
#include <cstdlib>

namespace elsfk {

const int tetrominoShapes[kPieceTypes][4][4] = {
    {{3, 3, 0, 0}, {3, 3, 0, 0}, {3, 3, 0, 0}, {3, 3, 0, 0}},  // O
    {{2, 7, 0, 0}, {1, 3, 1, 0}, {7, 2, 0, 0}, {2, 3, 2, 0}},  // T
    {{1, 1, 1, 1}, {15, 0, 0, 0}, {1, 1, 1, 1}, {15, 0, 0, 0}},  // I
    {{3, 2, 2, 0}, {4, 7, 0, 0}, {1, 1, 3, 0}, {7, 1, 0, 0}},  // L
    {{3, 1, 1, 0}, {7, 4, 0, 0}, {2, 2, 3, 0}, {1, 7, 0, 0}},  // J
    {{3, 6, 0, 0}, {2, 3, 1, 0}, {3, 6, 0, 0}, {2, 3, 1, 0}},  // Z
    {{6, 3, 0, 0}, {1, 3, 2, 0}, {6, 3, 0, 0}, {1, 3, 2, 0}},  // S
};

// The I piece turns about its own middle: to horizontal the box moves one
// column right (col - 1), back to vertical one column left.
const int rotateColumnShift[kPieceTypes][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {-1, 1, -1, 1}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
};

namespace {
bool validShape(int type, int rotation) {
  return type >= 0 && type < kPieceTypes && rotation >= 0 && rotation < 4;
}
}  // namespace

bool isCollision(int type, int col, int row, int rotation, const int* grid) {
  if (row < 0 || col < 0) return true;
  if (!validShape(type, rotation)) return true;
  // Every shape uses bit 0 of line 0, so a shift of the grid's width is already
  // past the left wall; refusing it here keeps the shifts below defined.
  if (col >= kGridCols) return true;
  for (int i = 3; i >= 0; --i) {
    const int m = tetrominoShapes[type][rotation][i] << col;
    if (m > kFullRow) return true;
    if (grid && row + i <= kTopRow && (m & grid[row + i]) != 0) return true;
  }
  return false;
}

ShapeSize shapeSize(int type, int rotation) {
  ShapeSize size;
  if (!validShape(type, rotation)) return size;
  int used = 0;
  for (int i = 0; i < 4; ++i) {
    const int line = tetrominoShapes[type][rotation][i];
    if (line != 0) size.lines = i + 1;
    used |= line;
  }
  size.columns = std::bit_width(static_cast<unsigned>(used));
  return size;
}

bool PieceState::drop(const int* grid) {
  if (!canDrop(grid)) return false;
  --row;
  return true;
}

bool PieceState::move(bool toLeft, const int* grid) { return setCol(toLeft ? col + 1 : col - 1, grid); }

bool PieceState::setCol(int newCol, const int* grid) {
  if (collides(newCol, row, rotation, grid)) return false;
  col = newCol;
  return true;
}

bool PieceState::setRow(int newRow, const int* grid) {
  if (collides(col, newRow, rotation, grid)) return false;
  row = newRow;
  return true;
}

bool PieceState::clockwiseRotate(const int* grid) {
  if (!validShape(type, rotation)) return false;
  const int next = (rotation + 1) % 4;
  const int base = col + rotateColumnShift[type][rotation];
  auto take = [&](int c, int r) {
    if (collides(c, r, next, grid)) return false;
    col = c;
    row = r;
    rotation = next;
    return true;
  };
  if (take(base, row)) return true;
  for (int lift = 0; lift <= 2; ++lift) {
    for (int d = 1; d <= 3; ++d) {
      // base - d is further right on screen, base + d further left.
      if (take(base - d, row + lift) || take(base + d, row + lift)) return true;
    }
  }
  return false;
}

int PieceState::landingRow(const int* grid) const {
  int r = row;
  while (!collides(col, r - 1, rotation, grid)) --r;
  return r;
}

bool PieceState::overlaps(const int* grid) const {
  if (!grid || !validShape(type, rotation) || col < 0 || col >= kGridCols) return false;
  for (int i = 0; i < 4; ++i) {
    const int r = row + i;
    if (r < 0 || r > kTopRow) continue;
    if (((line(i) << col) & grid[r]) != 0) return true;
  }
  return false;
}

void BoardModel::clearGrid() {
  rows_.fill(0);
  specials_.fill(0);
  savedRows_ = rows_;
  savedSpecials_ = specials_;
  canUndo_ = false;
  undoJustDone_ = true;
  lastClearCount_ = 0;
  locks_ = 0;
}

void BoardModel::setRow(int r, int bits, int specials) {
  if (r < 0 || r > kTopRow) return;
  rows_[r] = bits & kFullRow;
  specials_[r] = specials & rows_[r];
}

int BoardModel::lowestEmptyRow() const {
  for (int r = 0; r < kGridRows; ++r) {
    if (rows_[r] == 0) return r;
  }
  return -1;
}

int BoardModel::startBlock(const std::string& row) {
  const int length = static_cast<int>(row.size());
  int mask = 0;
  for (int j = 0; j < length; ++j) {
    const int bit = length - 1 - j;
    if (bit >= kGridCols) continue;  // a row longer than the grid keeps its right part
    if (row[j] != '0') mask |= 1 << bit;
  }
  return mask;
}

int BoardModel::specialMask(const std::string& row) {
  const int length = static_cast<int>(row.size());
  int mask = 0;
  for (int j = 0; j < length; ++j) {
    const int bit = length - 1 - j;
    if (bit >= kGridCols) continue;
    if (row[j] != '0' && row[j] != '1') mask |= 1 << bit;
  }
  return mask;
}

void BoardModel::setLayout(const ElsfkLayout& rows) {
  clearGrid();
  const int n = static_cast<int>(rows.size()) < kGridRows ? static_cast<int>(rows.size()) : kGridRows;
  for (int i = 0; i < n; ++i) setRow(i, startBlock(rows[i]), specialMask(rows[i]));
  savedRows_ = rows_;
  savedSpecials_ = specials_;
}

void BoardModel::refillUpcoming() {
  for (int& t : upcoming_) t = static_cast<int>(lrand48() % kPieceTypes);
}

void BoardModel::advanceUpcoming() {
  for (int i = 0; i + 1 < kUpcomingCount; ++i) upcoming_[i] = upcoming_[i + 1];
  upcoming_[kUpcomingCount - 1] = static_cast<int>(lrand48() % kPieceTypes);
}

void BoardModel::setUpcoming(const std::array<int, kUpcomingCount>& types) {
  for (int i = 0; i < kUpcomingCount; ++i) upcoming_[i] = ((types[i] % kPieceTypes) + kPieceTypes) % kPieceTypes;
}

bool BoardModel::canLock(const PieceState& piece, int highestBoxRow) const {
  if (piece.row > highestBoxRow) return false;
  if (isCollision(piece.type, piece.col, piece.row, piece.rotation, nullptr)) return false;
  for (int i = 0; i < 4; ++i) {
    if (piece.line(i) != 0 && piece.row + i > kTopRow) return false;
  }
  return !piece.overlaps(rows_.data());
}

LockResult BoardModel::lock(const PieceState& piece, int highestBoxRow, bool snapshot) {
  LockResult result;
  if (!canLock(piece, highestBoxRow)) return result;
  result.locked = true;
  if (snapshot) {
    savedRows_ = rows_;
    savedSpecials_ = specials_;
  }
  for (int i = 0; i < 4; ++i) {
    const int bits = piece.line(i) << piece.col;
    if (bits == 0) continue;
    const int r = piece.row + i;
    if (r > kTopRow) continue;  // canLock keeps every cell below the top
    rows_[r] |= bits;
    for (int b = 0; b < kGridCols; ++b) {
      if (bits & (1 << b)) result.added.push_back({r, b});
    }
  }
  result.lowestEmptyRow = lowestEmptyRow();
  result.removal = clearLine();
  lastClearCount_ = result.removal.count;
  // Only a lock that removed nothing can be taken back: the removed rows are gone.
  canUndo_ = result.removal.count == 0;
  undoJustDone_ = false;
  ++locks_;
  return result;
}

Removal BoardModel::clearLine() {
  Removal removal;
  int j = 0;
  while (j < kGridRows && rows_[j] != kFullRow) ++j;
  if (j == kGridRows) return removal;
  removal.from = j;
  for (int r = j; r < kGridRows && rows_[r] == kFullRow; ++r) {
    ++removal.count;
    removal.specials += std::popcount(static_cast<unsigned>(specials_[r]));
  }
  for (int r = j; r < kGridRows; ++r) {
    const int source = r + removal.count;
    rows_[r] = source > kTopRow ? 0 : rows_[source];
    specials_[r] = source > kTopRow ? 0 : specials_[source];
  }
  canUndo_ = false;
  return removal;
}

bool BoardModel::undo() {
  if (!canUndo_) return false;
  rows_ = savedRows_;
  specials_ = savedSpecials_;
  canUndo_ = false;
  undoJustDone_ = true;
  return true;
}

std::string BoardModel::checkConsistency(const PieceState* falling) const {
  for (int r = 0; r < kGridRows; ++r) {
    if (rows_[r] < 0 || rows_[r] > kFullRow) return "row " + std::to_string(r) + " has cells outside the grid";
    if ((specials_[r] & ~rows_[r]) != 0) return "row " + std::to_string(r) + " has special marks on empty cells";
  }
  if (falling) {
    if (isCollision(falling->type, falling->col, falling->row, falling->rotation, nullptr)) {
      return "the falling piece is outside the walls";
    }
    if (falling->overlaps(rows_.data())) return "the falling piece overlaps the grid";
  }
  if (locks_ > 0) {
    // Each lock removes the lowest run of full rows, so a full row left over
    // always has a row that is not full somewhere below it.
    bool openBelow = false;
    for (int r = 0; r < kGridRows; ++r) {
      if (rows_[r] != kFullRow) {
        openBelow = true;
      } else if (!openBelow) {
        return "row " + std::to_string(r) + " is full after a lock with no open row below it";
      }
    }
  }
  return "";
}

}  // namespace elsfk
