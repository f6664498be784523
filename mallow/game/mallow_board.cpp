/*
 * Keeps the board as a list of blocks and derives two grids from it: mapData marks taken cells and
 * widthMap holds the width of the block on each. Every change of position rebuilds both before the
 * listener in events_ hears of the block, so a handler sees matching maps. Row 0 is the bottom:
 * liftAll() raises the blocks, moveRoleByMapData() lets them fall, and removeRole() clears full
 * rows, scoring by width and combo and setting off flash blocks.
 */
#include "mallow/game/mallow_board.h"

#include <climits>
#include <cstring>

#include "engine/log.h"
#include "mallow/game/mallow_level.h"
#include "mallow/game/mallow_role.h"

namespace mallow {

namespace {

bool insideBoard(int row, int col) { return row >= 0 && row < kBoardRows && col >= 0 && col < kBoardCols; }

// A pattern's cell as stored (floats from the file); false when it cannot be a board cell.
bool cellOf(const eng::Vec2& p, int& row, int& col) {
  // Tested before the casts, since converting a float outside int's range is undefined. The
  // negated form also refuses NaN, and -0.5 is refused instead of being cut to 0.
  if (!(p.y >= 0 && p.y < kBoardRows && p.x >= 0 && p.x < kBoardCols)) return false;
  row = static_cast<int>(p.y);
  col = static_cast<int>(p.x);
  return true;
}

// Cells a flash block of each width blasts, relative to its leftmost cell.
struct Offset {
  int dr, dc;
};
// The cells touching the block above, below and at both ends, without the corners. Another width
// gets an empty list.
const std::vector<Offset>& blastOffsets(int width) {
  static const std::vector<Offset> none;
  static const std::vector<Offset> table[4] = {
      {{-1, 0}, {1, 0}, {0, 1}, {0, -1}},
      {{-1, 0}, {-1, 1}, {0, -1}, {0, 2}, {1, 0}, {1, 1}},
      {{-1, 0}, {-1, 1}, {-1, 2}, {0, -1}, {0, 3}, {1, 0}, {1, 1}, {1, 2}},
      {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {0, -1}, {0, 4}, {1, 0}, {1, 1}, {1, 2}, {1, 3}},
  };
  if (width < 1 || width > 4) return none;
  return table[width - 1];
}

}  // namespace

// The pointer goes into blocks_, so it is good only until a block is added or removed.
const BoardBlock* Board::find(int id) const {
  size_t i = indexOf(id);
  return i < blocks_.size() ? &blocks_[i] : nullptr;
}

// Returns blocks_.size() when no block has the id.
size_t Board::indexOf(int id) const {
  for (size_t i = 0; i < blocks_.size(); ++i)
    if (blocks_[i].id == id) return i;
  return blocks_.size();
}

void Board::resetMapData() {
  std::memset(mapData, 0, sizeof mapData);
  std::memset(widthMap, 0, sizeof widthMap);
}

void Board::updateMapData() {
  resetMapData();
  for (const BoardBlock& b : blocks_) {
    for (int i = 0; i < b.width; ++i) {
      if (!insideBoard(b.row, b.col + i)) continue;  // place() never lets this happen
      mapData[b.row][b.col + i] = 1;
      // Each cell holds the whole width, not what is left of the block from there. A scan must
      // therefore meet a block at its leftmost cell to step over it correctly.
      widthMap[b.row][b.col + i] = b.width;
    }
  }
}

bool Board::cellsFree(int row, int col, int width) const {
  // Blocks lie in one row, so checking both end cells covers those between.
  if (width < 1 || !insideBoard(row, col) || !insideBoard(row, col + width - 1)) return false;
  for (int i = 0; i < width; ++i)
    if (mapData[row][col + i]) return false;
  return true;
}

int Board::place(int row, int col, int width, int type, int colour, int roleIndex) {
  int id = addBlock(row, col, width, type, colour, roleIndex);
  if (id) return id;
  if (width < 1 || width > 4) {
    eng::log("block refused: width %d is not 1 to 4", width);
  } else {
    eng::log("block refused: %d cells at row %d, column %d are outside the board or taken", width, row, col);
  }
  return 0;
}

// Refuses silently with 0, which lets placePattern() count its refusals while place() logs each
// one.
int Board::addBlock(int row, int col, int width, int type, int colour, int roleIndex) {
  if (width < 1 || width > 4 || !cellsFree(row, col, width)) return 0;
  BoardBlock b;
  b.id = nextId_++;
  b.row = row;
  b.col = col;
  b.width = width;
  b.type = type;
  b.colour = colour;
  b.roleIndex = roleIndex;
  blocks_.push_back(b);
  updateMapData();
  if (events_) events_->blockPlaced(blocks_.back());
  return b.id;
}

std::vector<int> Board::placePattern(const mallowLevel& pattern, const std::vector<eng::Ref<mallowRole>>& roles,
                                     const std::function<int(int n)>& colourOf) {
  std::vector<int> ids;
  const std::vector<int>& roleIds = pattern.roleIds();
  const std::vector<eng::Vec2>& cells = pattern.rolePositions();
  // A damaged pattern may hold thousands of bad blocks and come back with every
  // new row: its faults are counted and said once per kind.
  size_t unknownRoles = 0, refused = 0;
  int firstUnknown = 0;
  for (size_t n = 0; n < roleIds.size() && n < cells.size(); ++n) {
    int roleId = roleIds[n];
    // The sign is tested first, because a negative id turned into size_t would become a huge
    // index.
    if (roleId < 0 || static_cast<size_t>(roleId) >= roles.size() || !roles[roleId]) {
      if (unknownRoles++ == 0) firstUnknown = roleId;
      continue;
    }
    int row = 0, col = 0;
    if (!cellOf(cells[n], row, col)) {
      ++refused;
      continue;
    }
    const mallowRole& role = *roles[roleId];
    // The callback gets the block's index in the pattern, counting skipped ones. It runs even if
    // the block is then refused.
    int colour = colourOf ? colourOf(static_cast<int>(n)) : 0;
    int id = addBlock(row, col, role.getWidth(), role.getType(), colour, roleId);
    if (id) {
      ids.push_back(id);
    } else {
      ++refused;
    }
  }
  // The emplace succeeds only the first time for this pattern and kind, 0 for unknown roles and 1
  // for refusals. It stands after the count test so that a pattern without such a fault is not
  // marked as reported.
  if (unknownRoles > 0 && reportedPatterns_.emplace(pattern.getID(), 0).second) {
    eng::log("pattern %d: %zu blocks name a role that is not in the role list (the first: %d); they are skipped",
             pattern.getID(), unknownRoles, firstUnknown);
  }
  if (refused > 0 && reportedPatterns_.emplace(pattern.getID(), 1).second) {
    eng::log("pattern %d: %zu blocks refused: outside the board or on taken cells; they are skipped",
             pattern.getID(), refused);
  }
  return ids;
}

bool Board::isCanMove(int id, bool flag, bool right, int step) const {
  const BoardBlock* b = find(id);
  if (!flag || !b) return false;
  if (b->type < ROLE_ONE_HOR || b->type > ROLE_FOUR_HOR) return false;
  // The step matters only to the left, where the one cell at that distance is tested. slide()
  // passes 1, so it tests the adjoining cell in both directions.
  if (!right) return step >= 1 && b->col - step >= 0 && mapData[b->row][b->col - step] == 0;
  return b->col + b->width < kBoardCols && mapData[b->row][b->col + b->width] == 0;
}

bool Board::slide(int id, bool right) {
  if (!isCanMove(id, true, right, 1)) return false;
  blocks_[indexOf(id)].col += right ? 1 : -1;
  updateMapData();
  return true;
}

bool Board::liftAll() {
  // All blocks are checked before one is moved, so a refused lift leaves the board as it was.
  for (BoardBlock& b : blocks_) {
    if (b.row + 1 >= kBoardRows) {
      eng::log("lift refused: a block already stands in the top row");
      return false;
    }
  }
  for (BoardBlock& b : blocks_) ++b.row;
  updateMapData();
  if (events_)
    for (const BoardBlock& b : blocks_) events_->blockMoved(b, +1);
  return true;
}

// A block falls one row at a time, and only if every cell under its width is free.
bool Board::canFall(int row, int col, int width) const {
  if (row < 1) return false;
  for (int i = 0; i < width; ++i)
    if (col + i >= kBoardCols || mapData[row - 1][col + i]) return false;
  return true;
}

bool Board::is_moveRole() const {
  for (int r = 1; r < kBoardRows; ++r) {
    int c = 0;
    while (c < kBoardCols) {
      int w = widthMap[r][c];
      if (w == 0) {
        ++c;
        continue;
      }
      if (canFall(r, c, w)) return true;
      c += w;
    }
  }
  return false;
}

void Board::moveRoleByMapData() {
  updateMapData();
  // A fall from row 2 or higher restarts the scan at row 1. A lone block in row 3 falls to 2, then
  // to 1, then to 0 in three passes. A fall from row 1 needs no restart, as the block has landed
  // on the floor and the rows above come next. The loop ends because each fall lowers a block.
  int r = 1;
  while (r < kBoardRows) {
    bool fellFromHigher = false;
    int c = 0;
    while (c < kBoardCols) {
      int w = widthMap[r][c];
      if (w == 0) {
        ++c;
        continue;
      }
      if (canFall(r, c, w)) {
        moveDown(r, c);
        if (r >= 2) fellFromHigher = true;
      }
      c += w;
    }
    // A block that fell from higher up may fall further: scan again from the bottom.
    r = fellFromHigher ? 1 : r + 1;
  }
}

void Board::moveDown(int row, int col) {
  updateMapData();
  for (BoardBlock& b : blocks_) {
    // The column must be the block's leftmost. The moved block no longer matches the row, so it
    // falls just once.
    if (b.row == row && b.col == col && row >= 1) {
      --b.row;
      updateMapData();
      if (events_) events_->blockMoved(b, -1);
    }
  }
}

std::vector<int> Board::fullRows() const {
  std::vector<int> rows;
  for (int r = 0; r < kBoardRows; ++r) {
    bool full = true;
    for (int c = 0; c < kBoardCols && full; ++c) full = mapData[r][c] != 0;
    if (full) rows.push_back(r);
  }
  return rows;
}

bool Board::is_removeRole() const { return !fullRows().empty(); }

void Board::removeRole() {
  // The list of full rows is taken once, before anything is removed. If a blast from the first row
  // opens a hole in the second, the second is still cleared and raises the combo.
  for (int row : fullRows()) {
    if (comboCount_ < INT_MAX) ++comboCount_;
    if (events_) events_->rowRemoved(row, comboCount_);
    removeRoleSpriteVecByRow(row);
  }
}

void Board::removeRoleSpriteVecByRow(int row) {
  // Plain blocks go in this pass, while flash blocks are noted by position and width, since
  // indices shift with each removal. A note outlives its block: a flash block taken by a
  // neighbour's blast still sets off its own.
  flashRecords_.clear();
  size_t i = 0;
  while (i < blocks_.size()) {
    BoardBlock b = blocks_[i];
    if (b.row != row) {
      ++i;
      continue;
    }
    if (b.colour == kFlashColour) {
      if (flashRecords_.size() < kMaxFlashRecords) flashRecords_.push_back({b.row, b.col, b.width});
      ++i;
      continue;
    }
    if (!noScore_) addScore(b);
    // The index stays, because the next block has moved into this place.
    removeAt(i, RemoveCause::Row);
  }
  // Flash blocks go last, each with its blast, after the plain blocks of their row.
  for (const FlashRecord& f : flashRecords_) lightningBlock(f.row, f.col, f.width);
}

// A flash block of width 2 at row 4, column 3 hits columns 3 and 4 in rows 3 and 5, and columns 2
// and 5 in row 4. A block touched in one cell goes whole. A flash block hit in another row is
// removed without a blast of its own.
void Board::lightningBlock(int row, int col, int width) {
  removeRoleByRowAndCol(row, col);
  for (const Offset& o : blastOffsets(width)) findAllBlock(row + o.dr, col + o.dc);
  updateMapData();
}

void Board::findAllBlock(int row, int col) {
  if (blocks_.empty() || !insideBoard(row, col)) return;
  for (size_t i = 0; i < blocks_.size(); ++i) {
    const BoardBlock& b = blocks_[i];
    if (b.row == row && b.col <= col && col < b.col + b.width) {
      // The removal makes the reference b stale, so the function must return straight after it.
      removeRoleByRowAndCol(b.row, b.col);
      return;  // blocks never overlap: one block covers the cell
    }
  }
}

void Board::removeRoleByRowAndCol(int row, int col) {
  size_t i = 0;
  while (i < blocks_.size()) {
    if (blocks_[i].row == row && blocks_[i].col == col) {
      addScore(blocks_[i]);
      removeAt(i, RemoveCause::Blast);
    } else {
      ++i;
    }
  }
}

void Board::addScore(const BoardBlock& block) {
  // Width times combo plus one: a block of width 3 in the first row of a combo, where the count is
  // already 1, earns 6. The sums are done in long long and capped at INT_MAX, so the score cannot
  // wrap to a negative number.
  long long points = static_cast<long long>(block.width) * (static_cast<long long>(comboCount_) + 1);
  long long total = static_cast<long long>(score_) + points;
  score_ = total > INT_MAX ? INT_MAX : static_cast<int>(total);
  if (events_) events_->scored(block, static_cast<int>(points > INT_MAX ? INT_MAX : points));
}

void Board::removeAt(size_t index, RemoveCause cause) {
  // Copied first, because the listener is told after the block has left the list.
  BoardBlock gone = blocks_[index];
  blocks_.erase(blocks_.begin() + static_cast<long>(index));
  updateMapData();
  if (events_) events_->blockRemoved(gone, cause);
}

// The lowest empty row. The result 0 means either that the bottom row is empty or that no row is.
int Board::toothActionRow() const {
  for (int r = 0; r < kBoardRows; ++r) {
    bool empty = true;
    for (int c = 0; c < kBoardCols && empty; ++c) empty = mapData[r][c] == 0;
    if (empty) return r;
  }
  return 0;
}

bool Board::isGameOver() const {
  for (int c = 0; c < kBoardCols; ++c)
    if (mapData[kBoardRows - 1][c]) return true;
  return false;
}

bool Board::isRemoveAll() const { return blocks_.empty(); }

// The index is a position in blocks_, not an id; the id is what comes back, or 0 for a bad index.
int Board::makeFlash(int index) {
  if (index < 0 || static_cast<size_t>(index) >= blocks_.size()) return 0;
  blocks_[index].colour = kFlashColour;
  return blocks_[index].id;
}

int Board::commonestColour() const {
  int counts[kFlashColour] = {0, 0, 0, 0, 0};
  for (const BoardBlock& b : blocks_)
    if (b.colour >= 0 && b.colour < kFlashColour) ++counts[b.colour];
  int best = 0;
  // The strict comparison gives a tie to the lower colour. Flash blocks are not counted, and a
  // board without plain colours yields 0.
  for (int c = 1; c < kFlashColour; ++c)
    if (counts[c] > counts[best]) best = c;
  return best;
}

int Board::removeColour(int colour) {
  int removed = 0;
  size_t i = 0;
  while (i < blocks_.size()) {
    if (blocks_[i].colour == colour) {
      // Scores with the combo as it stands and does not raise it.
      addScore(blocks_[i]);
      removeAt(i, RemoveCause::Colour);
      ++removed;
    } else {
      ++i;
    }
  }
  return removed;
}

void Board::hammerChangeBlock(const mallowLevel& cellTemplate, const std::vector<eng::Ref<mallowRole>>& roles) {
  bool hasFour = false;
  for (const BoardBlock& b : blocks_) hasFour = hasFour || b.type == ROLE_FOUR_HOR;
  // With a four-wide role on the board, widths 3 and 4 break and width 2 stays whole. Without one,
  // width 2 breaks as well.
  const int breakFrom = hasFour ? 3 : 2;
  splitRecords_.clear();
  size_t i = 0;
  while (i < blocks_.size()) {
    if (blocks_[i].width >= breakFrom && splitRecords_.size() < kMaxSplitRecords) {
      const BoardBlock& b = blocks_[i];
      // Recorded before removeAt() erases the block that b refers to.
      splitRecords_.push_back({b.row, b.col, b.width, b.colour});
      removeAt(i, RemoveCause::Split);
    } else {
      ++i;
    }
  }
  const std::vector<int>& roleIds = cellTemplate.roleIds();
  const std::vector<eng::Vec2>& cells = cellTemplate.rolePositions();
  // The broken blocks are all gone by now, so their cells are free. The template offers a position
  // per piece, and only those inside a broken block are used: one at row 2, column 3, width 3
  // accepts columns 3 to 5. Each piece takes that block's colour.
  for (size_t n = 0; n < roleIds.size() && n < cells.size(); ++n) {
    int row = 0, col = 0;
    if (!cellOf(cells[n], row, col)) continue;
    for (const SplitRecord& rec : splitRecords_) {
      if (rec.row != row || col < rec.col || col >= rec.col + rec.width) continue;
      int roleId = roleIds[n];
      if (roleId < 0 || static_cast<size_t>(roleId) >= roles.size() || !roles[roleId]) {
        eng::log("one-cell template: role %d is not in the role list; piece skipped", roleId);
        continue;
      }
      const mallowRole& role = *roles[roleId];
      place(row, col, role.getWidth(), role.getType(), rec.colour, roleId);
    }
  }
}

// Removes the row without score, combo or flash blasts.
void Board::eatRow(int row) {
  size_t i = 0;
  while (i < blocks_.size()) {
    if (blocks_[i].row == row)
      removeAt(i, RemoveCause::Eaten);
    else
      ++i;
  }
}

std::string Board::checkConsistency() const {
  // Builds its own cover from the block list and compares both maps with it, returning the first
  // problem found. Width and position are checked first because they bound the writes into this
  // array.
  int cover[kBoardRows][kBoardCols] = {};
  for (const BoardBlock& b : blocks_) {
    if (b.width < 1 || b.width > 4) return "block " + std::to_string(b.id) + " has width " + std::to_string(b.width);
    if (!insideBoard(b.row, b.col) || !insideBoard(b.row, b.col + b.width - 1))
      return "block " + std::to_string(b.id) + " lies outside the board at row " + std::to_string(b.row) +
             ", column " + std::to_string(b.col);
    for (int i = 0; i < b.width; ++i) {
      if (cover[b.row][b.col + i])
        return "blocks overlap at row " + std::to_string(b.row) + ", column " + std::to_string(b.col + i);
      cover[b.row][b.col + i] = b.width;
    }
  }
  for (int r = 0; r < kBoardRows; ++r)
    for (int c = 0; c < kBoardCols; ++c) {
      if (mapData[r][c] != (cover[r][c] ? 1 : 0) || widthMap[r][c] != cover[r][c])
        return "maps disagree with the blocks at row " + std::to_string(r) + ", column " + std::to_string(c);
    }
  if (score_ < 0) return "score is negative";
  if (comboCount_ < 0) return "combo is negative";
  return "";
}

}  // namespace mallow
