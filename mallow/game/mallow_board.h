#pragma once
// The rules of the main game's board without any drawing: a 10 x 8 grid of
// horizontal blocks, the two cell maps, falls, full rows with the combo
// score, the flash blast and the prop rules. The game screen holds one board
// and draws what it reports through BoardEvents; tests drive it alone.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/object.h"

class mallowLevel;
class mallowRole;

namespace mallow {

constexpr int kBoardRows = 10;
constexpr int kBoardCols = 8;
constexpr int kFlashColour = 5;  // a flash block blasts its neighbours when its row goes
constexpr int kMaxFlashRecords = 8;
constexpr int kMaxSplitRecords = 40;

struct BoardBlock {
  int id = 0;         // stable key the screen finds the block's sprite by
  int row = 0;        // 0 = bottom row
  int col = 0;        // leftmost cell
  int width = 1;      // 1..4 cells
  int type = 0;       // RoleType: only 1..4 can be slid
  int colour = 0;     // 0..5, 5 = flash
  int roleIndex = -1; // position of its role in mallowRole::s_roleVec
};

// Why a block left the board; the screen animates each cause its own way.
enum class RemoveCause {
  Row,     // its full row was removed (or a revive cleared it): fades with sparks
  Blast,   // a flash blast hit it: sparkles, then goes
  Colour,  // the colour prop took its colour: pulses, then goes
  Split,   // the hammer broke it into one-cell pieces: goes at once
  Eaten,   // the end animation's teeth ate its row
};

struct FlashRecord {
  int row, col, width;
};
struct SplitRecord {
  int row, col, width, colour;
};

class BoardEvents {
 public:
  virtual ~BoardEvents() = default;
  virtual void blockPlaced(const BoardBlock&) {}
  // dRow +1 when the board lifts, -1 for each row of a fall.
  virtual void blockMoved(const BoardBlock&, int /*dRow*/) {}
  virtual void blockRemoved(const BoardBlock&, RemoveCause) {}
  // Before the blocks of a full row go; combo counts the rows since the last move.
  virtual void rowRemoved(int /*row*/, int /*combo*/) {}
  virtual void scored(const BoardBlock&, int /*points*/) {}
};

class Board {
 public:
  explicit Board(BoardEvents* events = nullptr) : events_(events) { resetMapData(); }
  void setEvents(BoardEvents* events) { events_ = events; }

  // 1 where a block covers the cell, 0 where it is empty; [row][col].
  int mapData[kBoardRows][kBoardCols];
  // Width of the block covering the cell, 0 where empty.
  int widthMap[kBoardRows][kBoardCols];

  // Blocks in order of creation; searches take the first match in this order.
  const std::vector<BoardBlock>& blocks() const { return blocks_; }
  const BoardBlock* find(int id) const;
  int blockCount() const { return static_cast<int>(blocks_.size()); }

  int score() const { return score_; }
  void setScore(int s) { score_ = s; }
  int comboCount() const { return comboCount_; }
  void setComboCount(int c) { comboCount_ = c; }
  bool noScore() const { return noScore_; }
  void setNoScore(bool v) { noScore_ = v; }

  // ---- the maps. Kept in step with the blocks after every change, so any
  // rule (and any check) reading them sees the board as it is.
  void resetMapData();
  void updateMapData();

  // ---- placing. A block that would leave the board or cover a taken cell is
  // refused with one log line; the id of the new block, or 0.
  int place(int row, int col, int width, int type, int colour, int roleIndex);
  // Every block of a pattern, lifted by rowOffset rows; colourOf(n) picks the
  // colour of its n-th block. Roles are looked up in roles by the pattern's role
  // ids; blocks naming a role outside the list, or refused by place(), are
  // skipped, with one log line per pattern and kind on this board however many
  // blocks and new rows share the fault.
  std::vector<int> placePattern(const mallowLevel& pattern, const std::vector<eng::Ref<mallowRole>>& roles,
                                const std::function<int(int n)>& colourOf);
  bool cellsFree(int row, int col, int width) const;

  // ---- the player's slide, one column at a time.
  bool isCanMove(int id, bool flag, bool right, int step) const;
  // Moves the block one column; false (nothing changes) when not allowed.
  bool slide(int id, bool right);

  // ---- a new row: every block one row up. With a block already in the top
  // row nothing moves (logged): a block never leaves the board.
  bool liftAll();

  // ---- falls
  bool is_moveRole() const;
  // Every block falls as far as it can, one reported row at a time.
  void moveRoleByMapData();
  void moveDown(int row, int col);

  // ---- full rows
  bool is_removeRole() const;
  std::vector<int> fullRows() const;
  // Every row full at the start, bottom first: combo + 1 and its blocks go.
  void removeRole();
  // Plain blocks of the row go (scored unless noScore); flash blocks then blast.
  void removeRoleSpriteVecByRow(int row);
  void lightningBlock(int row, int col, int width);
  void findAllBlock(int row, int col);
  void removeRoleByRowAndCol(int row, int col);
  // score += width x (combo + 1).
  void addScore(const BoardBlock& block);
  const std::vector<FlashRecord>& flashRecords() const { return flashRecords_; }

  // ---- the top and the bottom
  // The lowest row with no block (0 when every row holds one).
  int toothActionRow() const;
  bool isGameOver() const;   // a block in row 9
  bool isRemoveAll() const;  // no block at all

  // ---- props
  // Makes the block at that index a flash block; its id, or 0 when there is no such block.
  int makeFlash(int index);
  // The commonest colour among 0..4 (flash blocks not counted); ties to the lower; 0 when none.
  int commonestColour() const;
  // Every block of the colour goes, scored with the current combo; how many went.
  int removeColour(int colour);
  // Breaks long blocks (width 2+ without a four-cell block on the board, else 3+)
  // into one-cell pieces of their colour, laid out by the one-cell template.
  void hammerChangeBlock(const mallowLevel& cellTemplate, const std::vector<eng::Ref<mallowRole>>& roles);
  const std::vector<SplitRecord>& splitRecords() const { return splitRecords_; }
  void clearSplitRecords() { splitRecords_.clear(); }
  // The end animation: every block of the row goes.
  void eatRow(int row);

  // Empty string when blocks, maps and counters agree; else what is wrong.
  std::string checkConsistency() const;

 private:
  bool canFall(int row, int col, int width) const;
  // place() without its log line; 0 when refused.
  int addBlock(int row, int col, int width, int type, int colour, int roleIndex);
  void removeAt(size_t index, RemoveCause cause);
  size_t indexOf(int id) const;

  BoardEvents* events_ = nullptr;
  std::vector<BoardBlock> blocks_;
  std::vector<FlashRecord> flashRecords_;
  std::vector<SplitRecord> splitRecords_;
  int nextId_ = 1;
  int score_ = 0;
  int comboCount_ = 0;
  bool noScore_ = false;
  std::set<std::pair<int, int>> reportedPatterns_;  // (pattern id, kind of fault) already logged
};

}  // namespace mallow
