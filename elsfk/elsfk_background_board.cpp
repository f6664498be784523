/*
 * Keeps the drawn blocks in step with the grid in model_ and drives the falling piece by timed
 * actions run on the board. start() lays out the level and spawns a piece; from then on each step
 * either lets it fall or schedules the next step, until setNextTetromino() locks it through
 * addToBg() and spawns another, or the game ends. The model decides a lock, a removal or an undo
 * first, and rowNodes_ is then changed to match. Colours, mode and several flags are globals
 * shared with other code, so the order in which they are read and reset matters.
 */
#include "elsfk/elsfk_background_board.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/stored_number.h"
#include "elsfk/elsfk_define.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_level_data.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/invariants.h"
#include "engine/log.h"
#include "engine/picture.h"

using elsfk::kGridRows;
using elsfk::kTopRow;

namespace {
// Lets checkDrawn() tell a stray block sprite from other children of the board.
bool isBlockPicture(const std::string& picture) {
  if (picture == kElsfkLayoutBlockPicture || picture == kElsfkSpecialBlockPicture || picture == kElsfkShadowPicture) {
    return true;
  }
  for (const auto& colour : blockPictures) {
    if (picture == colour[0]) return true;
  }
  return false;
}
}  // namespace

ElsfkBackgroundBoard* ElsfkBackgroundBoard::create(float cellSize) {
  auto* board = eng::pooled(new ElsfkBackgroundBoard());
  return board->init(cellSize) ? board : nullptr;
}

bool ElsfkBackgroundBoard::init(float cellSize) {
  // Written as a negation so that NaN is refused too. Later code divides by the cell size, so zero
  // must not get through.
  if (!(cellSize > 0)) {
    eng::log("elsfk board: cell size %.1f is not positive", cellSize);
    return false;
  }
  model_.clearGrid();
  for (auto& n : rowNodes_) n = nullptr;
  for (auto& n : savedRowNodes_) n = nullptr;
  lastLockedBlocks_.clear();
  // A fixed clock gives the same pieces and colours, so a game can be replayed.
  const long seed = eng::wallWholeSeconds();
  srand48(seed);
  elsfkSeedColours(static_cast<unsigned long>(seed));
  cellSize_ = cellSize;
  dropPaused_ = false;
  ended_ = false;
  piece_ = nullptr;
  // A caller has to bind these three after init(), which drops whatever was bound before.
  // dropInterval and rowsRemovedEffect are left as they are.
  linesClearedCallback = nullptr;
  gameOverCallback = nullptr;
  nextTypesCallback = nullptr;
  model_.refillUpcoming();
  // The board takes no touch: the controls are the screen's buttons.
  if (touchListener_ == 0) {
    // A listener id of zero means none is registered, so a repeated init() does not add a second
    // one.
    eng::TouchHandler h;
    h.began = [](const eng::Touch&) { return false; };
    h.swallow = true;
    touchListener_ = eng::Input::get().addTouch(this, h);
  }
  return true;
}

void ElsfkBackgroundBoard::onEnter() {
  eng::Node::onEnter();
  // The check captures this, so it is registered only between onEnter() and onExit(). The zero id
  // guards against registering it twice.
  if (invariantId_ == 0) invariantId_ = eng::addInvariant("elsfk board", [this] { return checkDrawn(); });
}

void ElsfkBackgroundBoard::onExit() {
  if (invariantId_ != 0) {
    eng::removeInvariant(invariantId_);
    invariantId_ = 0;
  }
  eng::Node::onExit();
}

// ---- a new game and its layout

void ElsfkBackgroundBoard::start() {
  // Must come first: a fall step still pending from the last game would otherwise act on the new
  // piece as a second fall loop.
  stopAllActions();
  ElsfkTetromino::destory(piece_);
  removeAllChildren();
  model_.clearGrid();
  for (auto& n : rowNodes_) n = nullptr;
  for (auto& n : savedRowNodes_) n = nullptr;
  lastLockedBlocks_.clear();
  ended_ = false;
  spawnAdvanced_ = true;
  // A game starts from a clean slate whichever way the last one ended: the
  // colour queue would otherwise run ahead of the preview, and a leftover win
  // flag would freeze the first piece.
  g_array.clear();
  elsfkResetRound();
  parsentMaxRow = kGridRows;

  // Mode 1 takes its level from the store, modes 2 and 3 from globals. Any other mode has no
  // layout and plays on the grid cleared above.
  switch (selectGameType) {
    case 1:
      setLevel(stored::readClamped("Elsfk_at_present_level", 1, kElsfkLevelCount, 1, "elsfk"));
      break;
    case 2:
      setLevel(canju_level);
      break;
    case 3:
      setLevel(manda_level);
      break;
    default:
      layoutRows_.clear();
      break;
  }
  // Comes after the layout, because the piece, its first drop test and its shadow are all worked
  // out against the grid's row bits.
  addNewTetromino();
}

// The add call for a mode comes before its layout is read. An unknown mode passes on an empty
// layout, which leaves no blocks on the board.
void ElsfkBackgroundBoard::setLevel(int level) {
  ElsfkDefine* define = ElsfkDefine::getInstance();
  switch (selectGameType) {
    case 1:
      define->addLevel();
      layoutRows_ = define->levelLayout(level);
      break;
    case 2:
      define->addCJLevel();
      layoutRows_ = define->endgameLayout(level);
      break;
    case 3:
      define->addMDLevel();
      layoutRows_ = define->challengeLayout(level);
      break;
    default:
      layoutRows_.clear();
      break;
  }
  setLayoutRows(layoutRows_);
}

void ElsfkBackgroundBoard::setLayoutRows(const ElsfkLayout& rows) {
  // setLevel() passes layoutRows_ itself, so this may be a self-assignment and must stay harmless.
  layoutRows_ = rows;
  for (auto& n : rowNodes_) {
    if (n) n->removeFromParent();
    n = nullptr;
  }
  model_.setLayout(layoutRows_);
  for (int i = 0; i < kGridRows && i < static_cast<int>(layoutRows_.size()); ++i) {
    // An empty row gets no node; checkDrawn() accepts a missing node only where the grid's row is
    // 0.
    if (model_.rowAt(i) == 0) continue;
    const std::string& text = layoutRows_[i];
    const int length = static_cast<int>(text.size());
    eng::Node* rowNode = ensureRowNode(i);
    for (int j = 0; j < length; ++j) {
      // Character j is the cell of bit (length - 1 - j), as the grid reads it.
      const int bit = length - 1 - j;
      // In "0110" the character at j = 1 is bit 2. A text longer than the grid is wide loses its
      // leading characters, whose bits fall beyond the last column.
      if (text[j] == '0' || bit >= elsfk::kGridCols) continue;
      const bool special = text[j] != '1';
      eng::Sprite* s = cellSprite(special ? kElsfkSpecialBlockPicture : kElsfkLayoutBlockPicture, false);
      if (!s) continue;
      // These sprites are anchored at their left edge, hence bit + 1: with 20-unit cells, bit 3
      // starts at x = -80 and ends at -60. addToBg() anchors at the right edge and puts the same
      // cell at -60.
      s->setPosition(-(bit + 1) * cellSize_, 0);
      if (special) s->setTag(kElsfkSpecialTag);
      rowNode->add(s);
    }
  }
  // The layout becomes the state an undo goes back to, and no earlier locked blocks remain to be
  // taken away.
  savedRowNodes_ = rowNodes_;
  lastLockedBlocks_.clear();
  // The grid under a falling piece has changed, so its shadow may have a new landing row.
  if (piece_ && piece_->targetNode()) piece_->computeTargetNodePos(model_.rowBits());
}

// Stretches the picture to exactly one cell: a 40-unit picture in a 20-unit cell gets scale 0.5.
// The size test also prevents a division by zero, and callers skip the cell on null.
eng::Sprite* ElsfkBackgroundBoard::cellSprite(const std::string& picture, bool anchorRight) {
  const eng::Size size = eng::pictureSize(picture);
  if (size.width <= 0 || size.height <= 0) {
    eng::log("elsfk board: block picture %s is missing", picture.c_str());
    return nullptr;
  }
  eng::Sprite* s = eng::Sprite::make(picture);
  s->setAnchor(anchorRight ? 1.0f : 0.0f, 0.0f);
  s->setScale(cellSize_ / size.width, cellSize_ / size.height);
  return s;
}

// The row's height is carried by the node and its blocks stay at y 0, so moving the node moves the
// whole row. r must already be a valid row; it is not checked here.
eng::Node* ElsfkBackgroundBoard::ensureRowNode(int r) {
  if (!rowNodes_[r]) {
    eng::Node* n = eng::Node::make();
    n->setPosition(0, r * cellSize_);
    add(n);
    rowNodes_[r] = n;
  }
  return rowNodes_[r].get();
}

// ---- the controls

bool ElsfkBackgroundBoard::left() { return piece_ && !ended_ && piece_->move(true, model_.rowBits()); }
bool ElsfkBackgroundBoard::right() { return piece_ && !ended_ && piece_->move(false, model_.rowBits()); }
bool ElsfkBackgroundBoard::roration() { return piece_ && !ended_ && piece_->clockwiseRotate(model_.rowBits()); }
bool ElsfkBackgroundBoard::dowm() { return piece_ && !ended_ && piece_->drop(model_.rowBits()); }

bool ElsfkBackgroundBoard::gotoTargetPos() {
  if (!piece_ || ended_) return false;
  const int before = piece_->row();
  // The piece answers with the row it ends on, so a piece already at its landing row counts as not
  // moved.
  return piece_->gotoTargetPos(model_.rowBits()) != before;
}

void ElsfkBackgroundBoard::pasueDrop() {
  eng::debug("##pauseDrop");
  if (!piece_) return;
  // The flag only serves dropPaused(); what holds the fall is pause() on the node that runs the
  // steps.
  dropPaused_ = true;
  pause();
}

void ElsfkBackgroundBoard::continueDrop() {
  if (!piece_) return;
  dropPaused_ = false;
  resume();
}

// ---- the fall loop

void ElsfkBackgroundBoard::scheduleStep(float delay, void (ElsfkBackgroundBoard::*step)()) {
  // The step runs as an action of the board, so stopAllActions() cancels it and pause() holds it.
  // Only one step may be pending at a time, or the piece would fall at double pace.
  run(eng::act::sequence({eng::act::delay(delay), eng::act::call([this, step] { (this->*step)(); })}));
}

void ElsfkBackgroundBoard::tetrominoMove() {
  if (!piece_ || ended_) return;
  // With a 0.75 s interval, a piece that spawns one row above its support drops at 0.75 s, is
  // found resting at 1.5 s and reaches the lock step at 1.93 s. The interval is read at each
  // scheduling, so a change counts from the next step.
  if (piece_->drop(model_.rowBits())) {
    scheduleStep(dropInterval, &ElsfkBackgroundBoard::tetrominoMove);
    return;
  }
  if (isLongTounch && g_isSetSound) eng::Audio::get().playEffect(kElsfkDownSound);
  scheduleStep(kElsfkLandingDelay, &ElsfkBackgroundBoard::setNextTetromino);
}

void ElsfkBackgroundBoard::setNextTetromino() {
  if (!piece_ || ended_) return;
  // Moved off its support during the landing delay: it falls on.
  if (piece_->drop(model_.rowBits())) {
    scheduleStep(dropInterval, &ElsfkBackgroundBoard::tetrominoMove);
    return;
  }
  if (addToBg()) {
    addNewTetromino();
  } else {
    onGameOver();
  }
}

void ElsfkBackgroundBoard::addNewTetromino() {
  if (isWin) pause();
  ElsfkTetromino::destory(piece_);
  // While a piece falls, the front of g_array is its colour, so the old piece's entry goes before
  // the new piece is made. start() empties the queue, so a game's first spawn removes nothing.
  if (!g_array.empty()) g_array.erase(g_array.begin());

  isBigBlockCreate = true;
  const int type = model_.upcomingTypes()[0];
  piece_ = ElsfkTetromino::create(type, cellSize_, model_.rowBits(), this, false);
  if (!piece_) {
    eng::log("elsfk board: the next piece (type %d) could not be made; the game ends", type);
    onGameOver();
    return;
  }
  // isFH holds for one spawn: the front type is used but stays in the queue. With types 3, 5, 1
  // the piece is a 3 either way, but the queue then still begins with 3 instead of 5.
  if (isFH) {
    isFH = false;
    spawnAdvanced_ = false;
  } else {
    model_.advanceUpcoming();
    spawnAdvanced_ = true;
  }
  if (nextTypesCallback) nextTypesCallback(model_.upcomingTypes());
  // The callback may have ended the game or left the screen.
  if (!piece_ || ended_) return;

  // A new piece that cannot go down even one row ends the game. It is destroyed before
  // onGameOver(), so the callback finds no current piece.
  if (piece_->state().canDrop(model_.rowBits())) {
    scheduleStep(dropInterval, &ElsfkBackgroundBoard::tetrominoMove);
    piece_->createTargetBlockNode(model_.rowBits(), this);
  } else {
    ElsfkTetromino::destory(piece_);
    onGameOver();
  }
}

// ---- the lock and the removal of full rows

bool ElsfkBackgroundBoard::addToBg() {
  if (!piece_ || ended_) return false;
  // A copy, because the piece is destroyed below, before the model locks this state.
  const elsfk::PieceState falling = piece_->state();
  const int limit = elsfk::lockLimitFor(selectGameType);
  // Refused before anything changes: the piece stays where it came to rest.
  if (!model_.canLock(falling, limit)) {
    eng::log("elsfk board: the piece rests with its box at row %d, too high to lock; the game ends", falling.row);
    return false;
  }
  isClear = false;
  const bool snapshot = model_.keepsUndoSnapshot(selectGameType);
  // Must precede the lock. Only the references are copied, not the nodes, so blocks added to a row
  // that already existed show up in the saved row too; lastLockedBlocks_ records them for the
  // undo.
  if (snapshot) savedRowNodes_ = rowNodes_;

  // A colour outside the table falls back to entry 0.
  const int colour = g_array.empty() ? piece_->colour() : g_array[0];
  const std::string picture = blockPictures[colour >= 0 && colour < kElsfkColours ? colour : 0][falling.type];
  ElsfkTetromino::destory(piece_);

  const elsfk::LockResult result = model_.lock(falling, limit, snapshot);
  lastLockedBlocks_.clear();
  // The new blocks go in at their rows before the removal, so that applyRemoval() takes those in
  // full rows away with the row nodes.
  for (const elsfk::Cell& cell : result.added) {
    eng::Sprite* s = cellSprite(picture, true);
    if (!s) continue;
    s->setPosition(-cell.bit * cellSize_, 0);
    ensureRowNode(cell.row)->add(s);
    lastLockedBlocks_.push_back(s);
  }

  if (result.lowestEmptyRow >= 0) parsentMaxRow = result.lowestEmptyRow;
  eng::debug("parsentMaxRow  %d", parsentMaxRow);

  if (applyRemoval(result.removal) > 0) isClear = true;
  eng::Input::get().send(kElsfkBackStepEvent);
  return true;
}

int ElsfkBackgroundBoard::clearLine() { return applyRemoval(model_.clearLine()); }

// Expects one unbroken run of rows that the model has already removed. linesClearedCallback is
// called even for a count of 0, so the screen hears of a lock that cleared nothing.
int ElsfkBackgroundBoard::applyRemoval(const elsfk::Removal& removal) {
  if (removal.count > 0) {
    if (rowsRemovedEffect) rowsRemovedEffect(removal.from, removal.count);
    for (int r = removal.from; r < removal.from + removal.count; ++r) {
      if (rowNodes_[r]) rowNodes_[r]->removeFromParent();
      rowNodes_[r] = nullptr;
      savedRowNodes_[r] = nullptr;
    }
    // Going upwards reads each source before it is overwritten. With from 3 and count 2, row 3
    // takes the node of row 5, row 4 that of row 6, and rows whose source lies above the top
    // become empty.
    for (int r = removal.from; r < kGridRows; ++r) {
      const int source = r + removal.count;
      rowNodes_[r] = source > kTopRow ? nullptr : rowNodes_[source];
      if (rowNodes_[r]) {
        // Ends a fall still under way from an earlier removal. The new target is absolute, so the
        // node ends at its row's height wherever it was stopped.
        rowNodes_[r]->stopAllActions();
        rowNodes_[r]->run(eng::act::moveTo(kElsfkRowFallSeconds, {0, r * cellSize_}));
      }
    }
    NowSpecicalBlocks += removal.specials;
  }
  if (linesClearedCallback) linesClearedCallback(removal.count);
  if (removal.count > 0 && g_isSetSound) eng::Audio::get().playEffect(kElsfkCleanSound);
  return removal.count;
}

// ---- the undo and the end

bool ElsfkBackgroundBoard::deleBlack() {
  if (!piece_ || ended_ || !model_.canUndo()) {
    eng::debug("elsfk board: nothing to undo");
    return false;
  }
  // Cancels the current piece's pending step, since addNewTetromino() below discards that piece
  // and starts a fall loop of its own.
  stopAllActions();
  model_.undo();
  // Rows the undone lock started hold only its blocks: they go with them.
  for (int r = 0; r < kGridRows; ++r) {
    if (rowNodes_[r] && rowNodes_[r] != savedRowNodes_[r]) rowNodes_[r]->removeFromParent();
    rowNodes_[r] = savedRowNodes_[r];
  }
  // Takes the undone blocks out of rows that existed before the lock; the saved references alone
  // would bring those rows back with the blocks still in them.
  for (auto& s : lastLockedBlocks_) s->removeFromParent();
  lastLockedBlocks_.clear();
  for (auto& n : rowNodes_) {
    if (n) n->setVisible(true);
  }
  addNewTetromino();
  return true;
}

void ElsfkBackgroundBoard::onGameOver() {
  // Set before the callback, which therefore sees an ended game. The callback comes last, so a
  // start() made from it is not undone here.
  ended_ = true;
  stopAllActions();
  if (gameOverCallback) gameOverCallback();
}

void ElsfkBackgroundBoard::delMemory() {
  stopAllActions();
  ElsfkTetromino::destory(piece_);
}

// Entry 0 is the falling piece's colour, so preview i reads entry i + 1. With colours 4, 1, 6,
// previews 0 and 1 give 1 and 6, and preview 2, past the end, repeats 6. An empty queue or a
// negative i gives 0.
int ElsfkBackgroundBoard::upcomingColour(int i) const {
  const size_t at = static_cast<size_t>(i) + 1;
  if (i < 0 || g_array.empty()) return 0;
  return at < g_array.size() ? g_array[at] : g_array.back();
}

// ---- what the monkey checks after every step

std::string ElsfkBackgroundBoard::checkDrawn() const {
  const elsfk::PieceState* falling = piece_ ? &piece_->state() : nullptr;
  std::string problem = model_.checkConsistency(falling);
  if (!problem.empty()) return problem;
  const float s = cellSize_;
  for (int r = 0; r < kGridRows; ++r) {
    const std::string where = "row " + std::to_string(r);
    eng::Node* rowNode = rowNodes_[r].get();
    const int bits = model_.rowAt(r);
    if (!rowNode) {
      if (bits != 0) return where + " has cells but no blocks drawn";
      continue;
    }
    if (rowNode->parent() != this) return where + ": its node is not on the board";
    // The height is compared only at rest, because a row still sliding after a removal is rightly
    // between two places.
    if (rowNode->actionCount() == 0 && std::fabs(rowNode->y() - r * s) > 0.01f) {
      return where + ": its node rests at y " + std::to_string(rowNode->y());
    }
    int drawn = 0, specials = 0;
    for (const auto& child : rowNode->childList()) {
      const eng::Rect b = child->bounds();
      // Works from the left edge, so both anchorings read alike: with 20-unit cells an edge at -80
      // gives 4 - 1 = bit 3. Rounding absorbs small float errors.
      const int bit = static_cast<int>(std::lround(-b.origin.x / s)) - 1;
      if (bit < 0 || bit >= elsfk::kGridCols) return where + ": a block is drawn outside the grid";
      if (drawn & (1 << bit)) return where + ": two blocks are drawn in one cell";
      drawn |= 1 << bit;
      if (child->tag() == kElsfkSpecialTag) specials |= 1 << bit;
    }
    if (drawn != bits) return where + ": drawn cells " + std::to_string(drawn) + ", grid " + std::to_string(bits);
    if (specials != model_.specialsAt(r)) return where + ": special blocks drawn differ from the grid";
  }
  // Blocks left on the board outside the row nodes would show cells the grid lacks.
  for (const auto& child : childList()) {
    eng::Node* n = child.get();
    if (piece_ && (n == piece_->pieceNode() || n == piece_->targetNode())) continue;
    if (std::find(rowNodes_.begin(), rowNodes_.end(), child) != rowNodes_.end()) continue;
    for (const auto& block : n->childList()) {
      if (isBlockPicture(block->shownPicture())) return "a block is drawn outside the grid's rows";
    }
  }
  if (piece_ && piece_->pieceNode()) {
    const eng::Vec2 p = piece_->pieceNode()->position();
    // The piece's node sits at minus its column and plus its row, in cells, as x runs left from
    // the grid's bottom-right corner.
    if (std::fabs(p.x + piece_->col() * s) > 0.01f || std::fabs(p.y - piece_->row() * s) > 0.01f) {
      return "the falling piece is drawn away from its place";
    }
    if (piece_->targetNode() && piece_->targetRow() != piece_->state().landingRow(model_.rowBits())) {
      return "the shadow is not at the landing row";
    }
    // Rebuilds the 4 x 4 shape from the sprites' places within the piece, bit k counting cells
    // leftwards, to compare it line by line with the state.
    int shape[4] = {0, 0, 0, 0};
    for (eng::Sprite* block : piece_->blocks()) {
      const int k = static_cast<int>(std::lround(-block->x() / s));
      const int i = static_cast<int>(std::lround(block->y() / s));
      if (k < 0 || k > 3 || i < 0 || i > 3) return "a block of the falling piece is outside its box";
      shape[i] |= 1 << k;
    }
    for (int i = 0; i < 4; ++i) {
      if (shape[i] != piece_->state().line(i)) return "the falling piece's blocks do not show its shape";
    }
  }
  return "";
}
