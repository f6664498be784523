#pragma once
// The rules of the falling-blocks playfield without any drawing: a grid of
// 20 rows of 10 bits, the seven pieces with their shapes and kicks, the
// landing row, locking, removal of full rows, the one-step undo and the
// pre-filled layouts. The board node holds one model and draws what it
// reports; tests and tools drive it alone.
//
// Rows count from 0 at the bottom to 19 at the top. In a row's int, bit 0 is
// the rightmost column and bit 9 the leftmost; 1023 is a full row. A piece's
// box is 4 x 4: `row` is the grid row of its bottom line, `col` the left shift
// of its shape bits. Rows 20 and up exist only for a falling piece.
#include <array>
#include <string>
#include <vector>

#include "elsfk/elsfk_layout_file.h"

namespace elsfk {

constexpr int kGridRows = 20;
constexpr int kGridCols = 10;
constexpr int kTopRow = kGridRows - 1;
constexpr int kFullRow = (1 << kGridCols) - 1;
constexpr int kSpawnRow = 21;  // a new box starts above the grid at its right edge
constexpr int kPieceTypes = 7;
constexpr int kUpcomingCount = 3;
// Highest box row a piece may lock at: 19, and 13 in the timed challenge.
constexpr int kLockLimit = kTopRow;
constexpr int kChallengeLockLimit = 13;
// The lock limit of a mode (0 classic, 1 levels, 2 endgame run, 3 challenge).
constexpr int lockLimitFor(int mode) { return mode == 3 ? kChallengeLockLimit : kLockLimit; }

// [type][rotation][line], lines bottom first; types O T I L J Z S.
extern const int tetrominoShapes[kPieceTypes][4][4];
// Added to col when the piece turns away from that rotation.
extern const int rotateColumnShift[kPieceTypes][4];

using Grid = std::array<int, kGridRows>;

// Walls and floor always; taken cells of `grid` (null: walls only) in rows 0..19.
bool isCollision(int type, int col, int row, int rotation, const int* grid);

// Shape lines and bit columns the rotation uses (the preview centres on them).
struct ShapeSize {
  int lines = 0;
  int columns = 0;
};
ShapeSize shapeSize(int type, int rotation);

// A falling or preview piece's place. Moves return whether the piece moved;
// a refused move changes nothing.
struct PieceState {
  int type = 0;
  int rotation = 0;
  int col = 0;
  int row = kSpawnRow;

  int line(int i) const { return tetrominoShapes[type][rotation][i]; }
  bool collides(int atCol, int atRow, int atRotation, const int* grid) const {
    return isCollision(type, atCol, atRow, atRotation, grid);
  }
  bool canDrop(const int* grid) const { return !collides(col, row - 1, rotation, grid); }
  bool drop(const int* grid);
  bool move(bool toLeft, const int* grid);
  bool setCol(int newCol, const int* grid);
  bool setRow(int newRow, const int* grid);
  // Quarter turn clockwise with the kicks: the shifted column, then columns
  // 1..3 either side, lifted 0..2 rows.
  bool clockwiseRotate(const int* grid);
  // The row the piece would come to rest at falling straight down.
  int landingRow(const int* grid) const;
  // True when any cell of the piece covers a taken cell of the grid.
  bool overlaps(const int* grid) const;
};

struct Cell {
  int row = 0;
  int bit = 0;
  bool operator==(const Cell&) const = default;
};

// The contiguous run of full rows one removal took away.
struct Removal {
  int from = -1;  // lowest removed row, -1 when none
  int count = 0;
  int specials = 0;  // special cells among the removed ones
};

struct LockResult {
  bool locked = false;    // false: refused, nothing changed
  std::vector<Cell> added;  // the cells the piece left in the grid
  int lowestEmptyRow = -1;  // after merging, before removal; -1 when every row holds a block
  Removal removal;
};

class BoardModel {
 public:
  BoardModel() { clearGrid(); }

  // ---- the grid
  const int* rowBits() const { return rows_.data(); }
  const Grid& rows() const { return rows_; }
  // Rows outside 0..19 read as empty.
  int rowAt(int r) const { return r >= 0 && r < kGridRows ? rows_[r] : 0; }
  // Special cells ('2' of a layout) of row r, a subset of rowAt(r).
  int specialsAt(int r) const { return r >= 0 && r < kGridRows ? specials_[r] : 0; }
  void clearGrid();
  // Sets a row (tests, layouts); bits outside the grid are dropped.
  void setRow(int r, int bits, int specials = 0);
  // The lowest row in 0..19 without a block; -1 when every row holds one.
  int lowestEmptyRow() const;

  // ---- layouts: rows bottom first, character 0 the leftmost column.
  // Character j other than '0' sets bit (length - 1 - j).
  static int startBlock(const std::string& row);
  // The cells of characters other than '0' and '1'.
  static int specialMask(const std::string& row);
  // Empties the grid and fills it from the layout (rows past the top ignored).
  void setLayout(const ElsfkLayout& rows);

  // ---- the upcoming types, front first, drawn with lrand48() % 7.
  void refillUpcoming();
  const std::array<int, kUpcomingCount>& upcomingTypes() const { return upcoming_; }
  // Drops the front and draws a new last type.
  void advanceUpcoming();
  // A chosen order (tests, tools); types outside 0..6 are taken modulo 7.
  void setUpcoming(const std::array<int, kUpcomingCount>& types);

  // ---- locking `piece` (the falling piece, held by the caller). Refuses, and
  // changes nothing, with the box above `highestBoxRow` or any cell above row
  // 19. Otherwise: the snapshot for the undo when `snapshot` is set, the cells
  // merged, the lowest run of full rows removed.
  bool canLock(const PieceState& piece, int highestBoxRow) const;
  // Whether the next lock keeps the grid before it for the undo: always but in
  // the classic game (mode 0) right after an undo, where one undo may not follow another.
  bool keepsUndoSnapshot(int mode) const { return mode != 0 || !undoJustDone_; }
  LockResult lock(const PieceState& piece, int highestBoxRow, bool snapshot);
  // The lowest contiguous run of full rows goes; the rows above move down.
  // A full row above a row that is not full stays for a later lock. Rows
  // gone cannot be brought back: a removal ends the chance of an undo.
  Removal clearLine();

  // ---- the one-step undo: back to the grid before the last lock, allowed
  // once after a lock that removed no rows.
  bool canUndo() const { return canUndo_; }
  bool undo();
  bool undoJustDone() const { return undoJustDone_; }
  int lastClearCount() const { return lastClearCount_; }
  int locks() const { return locks_; }

  // Empty when all is well, else what is wrong: a cell outside the grid,
  // specials outside the cells, the falling piece (null: none) outside the
  // walls or over a taken cell, after a lock a full row with no open row below.
  std::string checkConsistency(const PieceState* falling) const;

 private:
  Grid rows_{};
  Grid specials_{};
  Grid savedRows_{};
  Grid savedSpecials_{};
  std::array<int, kUpcomingCount> upcoming_{};
  bool canUndo_ = false;
  bool undoJustDone_ = true;
  int lastClearCount_ = 0;
  int locks_ = 0;  // locks since the grid was last filled
};

}  // namespace elsfk
