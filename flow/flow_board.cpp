/*
 * Keeps the grid of a line-connecting puzzle and turns touches, given as cell indices, into
 * coloured paths between pairs of balls. touchBegan erases what the new drag replaces and sets the
 * start and head cells; a touchMoved then adds at most one step, through drawLineAndRect and link,
 * and touchEnded caps a line left open. A path is a doubly linked list through prevCell and
 * nextCell, running from the ball it was drawn from to its head. Cells whose look changes are
 * collected by touch until clearChanged or reset empties the list.
 */
#include "flow/flow_board.h"

#include <cstdio>

namespace flow {
namespace {

// A straight piece on `to` along the step that entered it from `from`.
Piece straightAlong(int from, int to, int n, int colour) {
  // A step between cells in one column gives angle 0, a step along a row gives 90.
  const Side s = sideTowards(to, from, n);
  const bool vertical = s == Side::Up || s == Side::Down;
  return {PieceKind::Straight, vertical ? 0 : 90, colour};
}

std::string problem(const char* what, int cell) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s (cell %d)", what, cell);
  return buf;
}

}  // namespace

void FlowBoard::reset(int n, const std::vector<FlowPair>& pairs) {
  // A size outside the limits leaves a board of no cells rather than a partly built one.
  n_ = n >= kMinGridSize && n <= kMaxGridSize ? n : 0;
  cells_.assign(static_cast<size_t>(n_ * n_), FlowCell{});
  pairs_.clear();
  covered_ = 0;
  for (const FlowPair& pair : pairs) {
    // A pair's colour is its index among the accepted pairs, not in the input: if the first pair
    // is skipped, the second gets colour 0. partnerOf relies on this to find a pair by its colour.
    const int colour = static_cast<int>(pairs_.size());
    if (colour >= kMaxPairs || !valid(pair[0]) || !valid(pair[1]) || pair[0] == pair[1]) continue;
    if (at(pair[0]).isBall || at(pair[1]).isBall) continue;
    for (int ball : pair) {
      at(ball).isBall = true;
      at(ball).ballColour = colour;
    }
    pairs_.push_back(pair);
  }
  currentCell_ = headCell_ = beforeHeadCell_ = newCell_ = startCell_ = -1;
  dragging_ = connected_ = lineDrawn_ = jumped_ = false;
  ballsEntered_ = 0;
  changed_.clear();
  isChanged_.assign(cells_.size(), 0);
}

void FlowBoard::clearChanged() {
  // Resets just the flags of listed cells, so the cost follows the number of changes and not the
  // board size.
  for (int i : changed_) isChanged_[static_cast<size_t>(i)] = 0;
  changed_.clear();
}

// The flag keeps a cell from being listed twice, however often one step alters it.
void FlowBoard::touch(int i) {
  if (isChanged_[static_cast<size_t>(i)]) return;
  isChanged_[static_cast<size_t>(i)] = 1;
  changed_.push_back(i);
}

bool FlowBoard::isInballbox(int cell) const { return valid(cell) && this->cell(cell).isBall; }

bool FlowBoard::isInLineBox(int cell) const {
  return valid(cell) && this->cell(cell).painted && !this->cell(cell).isBall;
}

// ---- touches

void FlowBoard::touchBegan(int cell) {
  dragging_ = jumped_ = connected_ = lineDrawn_ = false;
  ballsEntered_ = 0;
  if (!valid(cell)) return;
  currentCell_ = cell;
  if (isInLineBox(cell)) {
    dragging_ = true;
    // Cuts the path behind the touched cell and caps it there, so the drag continues from this
    // cell as the new head.
    delePart(cell);
    // The drag goes on from a path that already holds its first ball, so entering the
    // partner joins the pair whatever cell the first movement reaches.
    ballsEntered_ = 1;
  } else if (isInballbox(cell)) {
    dragging_ = true;
    // The old path of this colour goes at once; the ball itself is covered again only when a
    // movement is seen.
    deleAll(cell);
  }
  // Head and previous head start out equal. drawLineAndRect reads that as "no step taken yet", and
  // drawLineTail compares the head with the start cell.
  startCell_ = newCell_ = headCell_ = beforeHeadCell_ = cell;
}

bool FlowBoard::touchMoved(int cell) {
  // An invalid cell leaves the last valid one in place, so the movement is handled as if the
  // finger were still there.
  if (valid(cell)) currentCell_ = cell;
  // A jump noticed in the previous movement ends the drag here.
  if (jumped_) dragging_ = false;
  if (!valid(currentCell_) || !valid(headCell_)) return false;
  const int c = currentCell_;
  // A fast drag: the first movement reported already lies in a neighbour of the ball
  // the touch began on. The ball is counted as if a movement inside it had been seen,
  // so the step below draws instead of being lost without a sign.
  if (dragging_ && !connected_ && headCell_ == startCell_ && c != headCell_ && isInballbox(headCell_) &&
      !this->cell(headCell_).covered && areNeighbours(headCell_, c, n_)) {
    coverBall(headCell_);
    drawLineAndRect(headCell_);
  }
  if (dragging_) {
    const FlowCell& here = this->cell(c);
    if (here.isBall && here.ballColour != this->cell(headCell_).lineColour && c != headCell_) {
      // Running into a ball of another colour stops the drag; that ball and its path stay
      // untouched.
      dragging_ = false;
      drawLineTail();
    }
  }
  if (!dragging_ || connected_) return false;
  const FlowCell& here = this->cell(c);
  const int headColour = this->cell(headCell_).lineColour;
  if (here.isBall) {
    // A covered ball already belongs to a path, so entering it again must not count towards
    // joining the pair.
    if (here.covered) return false;
    // The ball the drag started from takes its colour on the first movement inside it.
    if (c == headCell_) coverBall(c);
    drawLineAndRect(c);
    return connected_;
  }
  if (here.painted) {
    // Passing over the capped end of its own path restores the count to one ball entered. The
    // path's own cells are otherwise ignored, so moving back over the line doesn't shorten it.
    if (here.capped && here.lineColour == headColour) ballsEntered_ = 1;
    // Another colour's path is erased; the freed cell is entered at the next movement.
    if (here.lineColour != headColour) deleAll(c);
    return false;
  }
  if (!here.covered) drawLineAndRect(c);
  return connected_;
}

void FlowBoard::touchEnded(int cell) {
  if (valid(cell)) currentCell_ = cell;
  // A drag that drew nothing is left alone: drawLineTail would otherwise erase the path, as the
  // head is still the start cell.
  if (dragging_ && lineDrawn_) drawLineTail();
  dragging_ = false;
}

// ---- path operations

void FlowBoard::drawLineAndRect(int c) {
  // Takes one step from the head to c, or, when c is the head itself, only counts the ball. The
  // old head's piece is settled before link moves the head on, because its shape depends on both
  // the cell before it and the cell after it.
  if (!valid(c) || !valid(headCell_)) return;
  newCell_ = c;
  const int h = headCell_, p = beforeHeadCell_;
  if (c != h && !areNeighbours(h, c, n_)) {
    // Paths grow only between neighbours. The flag is acted on at the next touchMoved, and nothing
    // is drawn for this step.
    jumped_ = true;
    return;
  }
  // A head without a colour: the drag began on a ball and no movement inside it has
  // been seen yet. The step is ignored before anything is drawn.
  const int colour = cell(h).lineColour;
  if (colour < 0) return;
  if (c != h) {
    // The same conditions make link refuse, but they're tested here first so the head's piece
    // isn't changed for a step that won't happen.
    if (cell(c).covered || cell(h).nextCell >= 0) return;
    lineDrawn_ = true;
    if (cell(h).isBall) {
      setPiece(h, endPiece(sideTowards(h, c, n_), colour));
    } else if (h == p) {
      // The drag resumed from the middle of a path, so the cell still carries the end piece from
      // delePart and needs one that joins both sides.
      if (cell(h).capped) redrawLine(h, c);
    } else {
      setPiece(h, joiningPiece(sideTowards(h, p, n_), sideTowards(h, c, n_), colour));
    }
    link(h, c);
  }
  if (cell(c).isBall) {
    ++ballsEntered_;
    // The starting ball counts as one and its partner as two. Other colours never get this far
    // because touchMoved stops at them.
    if (ballsEntered_ > 1) {
      connected_ = true;
      dragging_ = false;
      drawLineTail();
    }
  }
}

void FlowBoard::redrawLine(int head, int towards) {
  if (!valid(head) || !valid(towards)) return;
  FlowCell& h = at(head);
  h.capped = false;
  setPiece(head, joiningPiece(sideTowards(head, h.prevCell, n_), sideTowards(head, towards, n_),
                              h.lineColour));
}

void FlowBoard::drawLineTail() {
  if (!valid(headCell_)) return;
  // The head never left the start cell, so the whole path is erased instead of getting an end.
  if (headCell_ == startCell_) {
    deleAll(headCell_);
    return;
  }
  capAt(headCell_);
}

void FlowBoard::capAt(int i) {
  FlowCell& c = at(i);
  // The end piece is turned towards prevCell, so the cell needs a predecessor; an uncovered cell
  // has none and is skipped.
  if (!c.covered) return;
  c.capped = true;
  setPiece(i, endPiece(sideTowards(i, c.prevCell, n_), c.lineColour));
}

void FlowBoard::delePart(int x) {
  if (!valid(x) || !cell(x).covered) return;
  int next = cell(x).nextCell;
  // Unlinked first, since clearCell doesn't repair the links of neighbouring cells.
  at(x).nextCell = -1;
  setPiece(x, Piece{});
  // The next index is read before clearCell wipes it, and the counter bounds the walk by the
  // number of cells even if the links formed a ring.
  for (int seen = 0; valid(next) && seen < cellCount(); ++seen) {
    const int after = cell(next).nextCell;
    clearCell(next);
    next = after;
  }
  capAt(x);
}

void FlowBoard::deleAll(int x) {
  if (!valid(x)) return;
  int on = x;
  if (!cell(x).covered) {
    if (!cell(x).isBall) return;
    // The path may have been drawn from the other ball and not have reached this one. Touching
    // either ball of a pair therefore erases the colour's path.
    on = partnerOf(x);
    if (!valid(on) || !cell(on).covered) return;
  }
  // pathThrough returns a finished list, so clearing cells can't cut the walk short.
  for (int i : pathThrough(on)) clearCell(i);
}

// Makes the ball a path of one cell in its own colour, which gives link a colour to pass on.
void FlowBoard::coverBall(int i) {
  if (!isInballbox(i) || cell(i).covered) return;
  FlowCell& c = at(i);
  c.painted = true;
  c.lineColour = c.ballColour;
  c.covered = true;
  ++covered_;
  setSquare(i, c.ballColour);
}

// Appends a free neighbour to the path and makes it the head. Both links, the coverage count and
// the colour change together here; checkConsistency expects them to agree.
bool FlowBoard::link(int from, int to) {
  if (!valid(from) || !valid(to) || from == to || !areNeighbours(from, to, n_)) return false;
  const int colour = cell(from).lineColour;
  if (colour < 0 || cell(to).covered || cell(from).nextCell >= 0) return false;
  FlowCell& c = at(to);
  c.lineColour = colour;
  c.covered = true;
  c.painted = true;
  ++covered_;
  setSquare(to, colour);
  // Provisional: the next step replaces it with a joining piece, or capAt with an end piece.
  setPiece(to, straightAlong(from, to, n_, colour));
  at(from).nextCell = to;
  c.prevCell = from;
  beforeHeadCell_ = from;
  headCell_ = to;
  return true;
}

void FlowBoard::setSquare(int i, int colour) {
  FlowCell& c = at(i);
  c.squareColour = colour;
  // Tags come from the cell index, and pieces add kPieceTagBase to tell a cell's piece from its
  // square. -1 means nothing is shown.
  c.rectTag = colour >= 0 ? i : -1;
  touch(i);
}

void FlowBoard::setPiece(int i, Piece p) {
  FlowCell& c = at(i);
  c.piece = p;
  c.pieceTag = p.kind != PieceKind::None ? i + kPieceTagBase : -1;
  touch(i);
}

void FlowBoard::clearCell(int i) {
  FlowCell& c = at(i);
  // The count is lowered before the reset wipes the covered flag; the ball and its colour belong
  // to the level and are put back.
  if (c.covered) --covered_;
  const bool ball = c.isBall;
  const int ballColour = c.ballColour;
  c = FlowCell{};
  c.isBall = ball;
  c.ballColour = ballColour;
  touch(i);
}

int FlowBoard::partnerOf(int ball) const {
  const int colour = cell(ball).ballColour;
  if (colour < 0 || colour >= static_cast<int>(pairs_.size())) return -1;
  const FlowPair& pair = pairs_[static_cast<size_t>(colour)];
  return pair[0] == ball ? pair[1] : pair[0];
}

int FlowBoard::coverage() const {
  if (cells_.empty()) return 0;
  // Integer division rounds down, so 100 means a full board: 48 of 49 cells gives 97.
  return covered_ * 100 / cellCount();
}

// Walks back to the first cell, then forward, so the order is from start to head whichever cell
// was asked for. The seen marks stop both walks if the links ever form a ring.
std::vector<int> FlowBoard::pathThrough(int x) const {
  std::vector<int> out;
  if (!valid(x) || !cell(x).covered) return out;
  std::vector<char> seen(cells_.size(), 0);
  int first = x;
  seen[static_cast<size_t>(x)] = 1;
  while (valid(cell(first).prevCell) && !seen[static_cast<size_t>(cell(first).prevCell)]) {
    first = cell(first).prevCell;
    seen[static_cast<size_t>(first)] = 1;
  }
  seen.assign(cells_.size(), 0);
  for (int i = first; valid(i) && !seen[static_cast<size_t>(i)]; i = cell(i).nextCell) {
    seen[static_cast<size_t>(i)] = 1;
    out.push_back(i);
  }
  return out;
}

// Returns the first broken rule, or an empty string when all hold. The order matters: by the time
// starts is indexed, earlier checks have shown that the line colour equals the ball's colour,
// which is a valid pair index.
std::string FlowBoard::checkConsistency() const {
  int covered = 0, onPaths = 0;
  std::vector<int> starts(pairs_.size(), 0);
  for (int i = 0; i < cellCount(); ++i) {
    const FlowCell& c = cell(i);
    if (c.covered) ++covered;
    if (c.covered != (c.squareColour >= 0)) return problem("square does not match coverage", i);
    if (c.covered && (!c.painted || c.squareColour != c.lineColour)) return problem("square of another colour", i);
    if (c.piece.kind != PieceKind::None && (!c.covered || c.piece.colour != c.lineColour))
      return problem("piece on a cell off its path", i);
    if (c.capped && c.piece.kind != PieceKind::End) return problem("capped cell without an end piece", i);
    if (c.prevCell == i || c.nextCell == i) return problem("cell linked to itself", i);
    if (c.nextCell >= 0) {
      if (!valid(c.nextCell) || cell(c.nextCell).prevCell != i) return problem("broken forward link", i);
      if (!areNeighbours(i, c.nextCell, n_)) return problem("step between cells that are not neighbours", i);
      if (cell(c.nextCell).lineColour != c.lineColour) return problem("path changes colour", i);
    }
    if (c.prevCell >= 0 && (!valid(c.prevCell) || cell(c.prevCell).nextCell != i))
      return problem("broken backward link", i);
    if (!c.covered && (c.prevCell >= 0 || c.nextCell >= 0)) return problem("uncovered cell on a path", i);
    if (c.isBall && c.covered && c.lineColour != c.ballColour) return problem("ball covered by another colour", i);
    if (c.covered && c.prevCell < 0) {
      if (!c.isBall) return problem("path that does not start at a ball", i);
      if (++starts[static_cast<size_t>(c.lineColour)] > 1) return problem("second path of one colour", i);
      onPaths += static_cast<int>(pathThrough(i).size());
    }
  }
  // The number in this message is the stored count, not a cell.
  if (covered != covered_) return problem("coverage count is off", covered_);
  // A closed ring has no first cell, so its cells are covered but never counted through a start;
  // comparing the totals reveals it.
  if (onPaths != covered) return problem("covered cells off every path", -1);
  return "";
}

}  // namespace flow
