#pragma once
// The line-connect board as the player changes it: one cell record per cell, the
// paths as chains of cells linked both ways from a ball, and the drag that extends,
// cuts and erases them. The game screen holds one and draws what changed; the tests,
// the benchmark and the solver's replays drive the same rules without a scene.
//
// A drag begins on a ball (its colour's path is erased and drawn anew from there) or
// on a path cell (the path is cut after it and drawn on from there). Each movement
// onto a neighbour of the path's head extends it; entering the other ball of the
// colour connects the pair and ends the drag; entering another colour's path erases
// that path; entering another colour's ball, or jumping to a cell that is no
// neighbour, ends the drag. The board is solved when every cell is covered.
#include <string>
#include <vector>

#include "flow/flow_grid.h"
#include "flow/flow_pieces.h"

namespace flow {

struct FlowCell {
  bool isBall = false;
  bool painted = false;  // a path of some colour passes through the cell
  int ballColour = -1;
  int lineColour = -1;
  int prevCell = -1;  // towards the ball the path started from
  int nextCell = -1;
  int rectTag = -1;   // the tinted square's tag (= the cell) while it exists
  int pieceTag = -1;  // the line piece's tag (= the cell + 100) while it exists
  bool covered = false;  // carries a tinted square; what completion counts
  bool capped = false;   // shows an end piece: a loose end, or the far ball of a joined path
  int squareColour = -1;  // colour of the tinted square, -1 without one
  Piece piece;            // the line piece shown, kind None without one
};

constexpr int kPieceTagBase = 100;

class FlowBoard {
 public:
  // An empty n x n board (5-9) with the balls of `pairs`; a side outside 5-9 gives a
  // board without cells, and pairs naming a cell off the board are left out.
  void reset(int n, const std::vector<FlowPair>& pairs);

  int side() const { return n_; }
  int cellCount() const { return static_cast<int>(cells_.size()); }
  const FlowCell& cell(int i) const { return cells_[static_cast<size_t>(i)]; }
  const std::vector<FlowPair>& pairs() const { return pairs_; }

  // ---- the three touch events, given the cell under the finger (-1: none)
  // A touch that begins on no cell starts nothing.
  void touchBegan(int cell);
  // Returns true when this movement joined a pair.
  bool touchMoved(int cell);
  void touchEnded(int cell);

  // Covered cells * 100 / cells, truncated (24 of 25 gives 96).
  int coverage() const;
  int coveredCount() const { return covered_; }
  // Every cell covered; the pairs need not be joined.
  bool solved() const { return n_ > 0 && covered_ == cellCount(); }

  // ---- drag state
  int currentCell() const { return currentCell_; }
  int headCell() const { return headCell_; }
  int beforeHeadCell() const { return beforeHeadCell_; }
  int newCell() const { return newCell_; }
  int startCell() const { return startCell_; }
  bool dragging() const { return dragging_; }
  int ballsEntered() const { return ballsEntered_; }
  bool connected() const { return connected_; }
  bool lineDrawn() const { return lineDrawn_; }
  bool jumped() const { return jumped_; }

  // Cells whose square or piece changed since the last call to clearChanged, each once.
  const std::vector<int>& changedCells() const { return changed_; }
  void clearChanged();

  // ---- the path operations the drag is made of, also used on their own
  bool isInballbox(int cell) const;   // a ball
  bool isInLineBox(int cell) const;   // a path cell that is no ball
  // One step of the drag from the head onto `cell`.
  void drawLineAndRect(int cell);
  // The capped head goes on towards `towards`: its end piece becomes the piece joining
  // its predecessor and that cell.
  void redrawLine(int head, int towards);
  // Ends the path at the head with an end piece (or erases it when no step was made).
  void drawLineTail();
  // Cuts the path after `cell` and caps it there.
  void delePart(int cell);
  // Erases the path through `cell`, or the path of a bare ball's partner.
  void deleAll(int cell);
  // Covers a bare ball in its own colour: the first cell of a new path.
  void coverBall(int cell);
  // Joins `to` after `from` on from's path; refused (false) unless they are distinct
  // neighbours, `from` has a colour and `to` is not covered.
  bool link(int from, int to);

  // The cells of the path through `cell` from its first cell on; empty for a cell on
  // no path. Walks stop after every cell was seen once, so a damaged chain cannot loop.
  std::vector<int> pathThrough(int cell) const;
  // The first problem of the board's state, or "" when it is sound: each colour has at
  // most one path, each path is a chain of neighbours starting at a ball of its colour,
  // squares, pieces and counts agree.
  std::string checkConsistency() const;

 private:
  FlowCell& at(int i) { return cells_[static_cast<size_t>(i)]; }
  bool valid(int i) const { return i >= 0 && i < cellCount(); }
  void touch(int i);
  void setSquare(int i, int colour);
  void setPiece(int i, Piece p);
  void clearCell(int i);
  void capAt(int i);
  int partnerOf(int ball) const;

  int n_ = 0;
  std::vector<FlowCell> cells_;
  std::vector<FlowPair> pairs_;
  int covered_ = 0;

  int currentCell_ = -1, headCell_ = -1, beforeHeadCell_ = -1, newCell_ = -1, startCell_ = -1;
  bool dragging_ = false, connected_ = false, lineDrawn_ = false, jumped_ = false;
  int ballsEntered_ = 0;

  std::vector<int> changed_;
  std::vector<char> isChanged_;
};

}  // namespace flow
