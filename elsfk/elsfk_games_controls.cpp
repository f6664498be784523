// The controls of the game screen, the drop speed and the next-piece preview.
#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_sounds.h"
#include "elsfk/elsfk_tetromino.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace {
void playEffect(const char* path) {
  if (g_isSetSound) eng::Audio::get().playEffect(path);
}

int clampType(int type) { return type < 0 || type > 6 ? 0 : type; }
constexpr float kPreviewScale = 1.25f;
}  // namespace

// ---- buttons and keys ---------------------------------------------------------------

void ElsfkGamesScence::rotation() {
  if (gameOver_ || !board_) return;
  board_->roration();
  playEffect(elsfkSound::kMove);
}

void ElsfkGamesScence::Blockleft() {
  if (gameOver_ || !board_) return;
  board_->left();
  if (isLongTounch) playEffect(elsfkSound::kMove);
}

void ElsfkGamesScence::Blockright() {
  if (gameOver_ || !board_) return;
  board_->right();
  if (isLongTounch) playEffect(elsfkSound::kMove);
}

void ElsfkGamesScence::downPressed() {
  if (gameOver_ || !board_) return;
  downHeld_ = true;
  currentInterval_ = 0.005f;
  board_->stopAllActions();
  board_->dropInterval = currentInterval_;
  board_->tetrominoMove();
  isLongTounch = true;
}

void ElsfkGamesScence::downReleased() {
  downHeld_ = false;
  if (!board_) return;
  board_->stopAllActions();
  isLongTounch = false;
  currentInterval_ = normalInterval_;
  board_->dropInterval = currentInterval_;
  if (!gameOver_) board_->tetrominoMove();
}

void ElsfkGamesScence::sidewaysPressed(int direction) {
  if (gameOver_) return;
  isLongTounch = true;
  heldDirection_ = direction;
  if (direction == 1) {
    eng::debug("DIR_LEFT");
    Blockleft();
  } else {
    Blockright();
  }
}

void ElsfkGamesScence::sidewaysReleased() {
  isLongTounch = false;
  heldDirection_ = 0;
  heldTime_ = 0;
  eng::Stage::get().setTimeScale(1.0f);
}

void ElsfkGamesScence::blockMoveLeftRight(float dt) {
  if (heldDirection_ == 0) return;
  if (heldTime_ > 0.15f) {
    if (heldDirection_ == 1)
      Blockleft();
    else
      Blockright();
  }
  heldTime_ += dt;
  // The whole game runs faster while a sideways button is held.
  eng::Stage::get().setTimeScale(1 + 8 * dt);
}

namespace {
constexpr const char* kKeyRepeatWait = "key_repeat_wait";
constexpr const char* kKeyRepeat = "key_repeat";
}  // namespace

void ElsfkGamesScence::sidewaysKeyPressed(int direction) {
  if (gameOver_ || keyDirection_ == direction) return;
  keyDirection_ = direction;
  isLongTounch = true;
  auto step = [this] {
    if (keyDirection_ == 1)
      Blockleft();
    else if (keyDirection_ == 2)
      Blockright();
  };
  step();
  // The repeat waits as a desktop player expects, and the game's speed stays as it is:
  // only the on-screen buttons run the game faster while held.
  unschedule(kKeyRepeat);
  scheduleOnce(kKeyRepeatWait, [this, step](float) {
    step();
    schedule(kKeyRepeat, [step](float) { step(); }, kKeyRepeatInterval);
  }, kKeyRepeatDelay);
}

void ElsfkGamesScence::sidewaysKeyReleased(int direction) {
  if (keyDirection_ != direction) return;
  keyDirection_ = 0;
  unschedule(kKeyRepeatWait);
  unschedule(kKeyRepeat);
  if (heldDirection_ == 0) isLongTounch = false;
}

void ElsfkGamesScence::downKeyPressed() {
  if (downHeld_) return;
  downPressed();
  downByKey_ = downHeld_;
}

void ElsfkGamesScence::downKeyReleased() {
  // Released on the piece it began on: as the button's release. On a later piece the
  // fast drop already ended when that piece came.
  if (downByKey_ && downHeld_) downReleased();
  downByKey_ = false;
}

void ElsfkGamesScence::endKeyDrop() {
  if (!downByKey_ || !downHeld_) return;
  // A new piece came while Down is still held: it falls at the normal speed. The fall
  // it starts takes the interval from here.
  downHeld_ = false;
  downByKey_ = false;
  isLongTounch = heldDirection_ != 0 || keyDirection_ != 0;
  currentInterval_ = normalInterval_;
  if (board_) board_->dropInterval = currentInterval_;
}

void ElsfkGamesScence::dropToShadow() {
  if (gameOver_ || !board_) return;
  board_->stopAllActions();
  board_->gotoTargetPos();
  // The piece now rests on its support: the usual landing delay and lock follow.
  board_->tetrominoMove();
}

// ---- speed ----------------------------------------------------------------------------

int ElsfkGamesScence::addSpeed(int score) {
  Speed s = speedFor(score);
  if (s.interval > 0) {
    currentInterval_ = normalInterval_ = s.interval;
    if (board_) board_->dropInterval = s.interval;
  }
  return s.level;
}

void ElsfkGamesScence::SpeedNoice() {
  auto* notice = find("speedSprite");
  if (!notice) return;
  notice->stopAllActions();
  notice->setVisible(true);
  notice->setOpacity(255);
  notice->setPositionX(40);
  playEffect(elsfkSound::kSpeed);
  if (board_) board_->pause();
  notice->run(eng::act::sequence({eng::act::easeOut(eng::act::moveTo(0.5f, eng::Vec2(200, 780)), 0.5f),
                                  eng::act::fadeTo(0.5f, 0), eng::act::call([this] { continueDrop(); })}));
}

void ElsfkGamesScence::continueDrop() {
  if (board_) board_->continueDrop();
}

// ---- the preview ----------------------------------------------------------------------

ElsfkTetromino* ElsfkGamesScence::makePreview(int type, int colour) {
  // The previews sit beside the preview box, under the panels of the layout.
  eng::Node* shelf = previewShelf();
  ElsfkTetromino* piece = colour < 0 ? ElsfkTetromino::create(clampType(type), previewCell_, nullptr, shelf, false)
                                     : ElsfkTetromino::createPreview(clampType(type), colour, previewCell_, shelf);
  if (!piece) return nullptr;
  previews_.push_back(eng::Ref<ElsfkTetromino>(piece));
  if (eng::Node* n = piece->pieceNode()) n->setScale(kPreviewScale);
  return piece;
}

eng::Node* ElsfkGamesScence::previewShelf() {
  // The box's parent is drawn in the layer's own units in every mode (the
  // endgame layout scales its playfield back up), so the slot table holds there.
  eng::Node* shelf = nextBlack_ ? nextBlack_->parent() : nullptr;
  return shelf ? shelf : this;
}

eng::Vec2 ElsfkGamesScence::previewSpot(const ElsfkTetromino* piece) const {
  // The piece's node is the bottom-right corner of the cells it uses (blocks are
  // anchored there); half its width right and half its height down from the box's
  // middle puts it in the middle of the box in every mode and for every shape.
  const eng::Vec2 middle = nextBlack_ ? nextBlack_->position() : eng::Vec2(472, 467);
  const elsfk::ShapeSize size = piece->getTetrominoSize();
  const float cell = previewCell_ * kPreviewScale;
  return {middle.x + cell * size.columns / 2, middle.y - cell * size.lines / 2};
}

void ElsfkGamesScence::placePreview(ElsfkTetromino* piece) {
  eng::Node* n = piece ? piece->pieceNode() : nullptr;
  if (!n) return;
  n->setPosition(previewSpot(piece));
  n->setVisible(true);
}

void ElsfkGamesScence::rebuildPreview(const std::array<int, 3>& types) {
  for (auto& p : previews_) ElsfkTetromino::destory(p);
  previews_.clear();
  for (int i = 0; i < 3; ++i) {
    ElsfkTetromino* piece = makePreview(types[i], board_ ? board_->upcomingColour(i) : 0);
    if (!piece || !piece->pieceNode()) continue;
    if (i == 0)
      placePreview(piece);
    else
      piece->pieceNode()->setPosition(1000, 0);
  }
}

void ElsfkGamesScence::onNextBlock(const std::array<int, 3>& types) {
  endKeyDrop();
  if (gameOver_) return;
  if (mode_ == kElsfkLevels && !isWin) {
    const elsfk::ModeRules::Step step = setStepNum();
    if (step == elsfk::ModeRules::Step::OutOfSteps) {
      isWin = false;
      onGameOver();
      return;
    }
    if (step == elsfk::ModeRules::Step::OfferSteps) addPlayerStep();
  }
  if (previews_.empty()) {
    for (int i = 0; i < 3; ++i) {
      ElsfkTetromino* piece = makePreview(types[i]);
      if (!piece || !piece->pieceNode()) continue;
      if (i == 0)
        placePreview(piece);
      else
        piece->pieceNode()->setPosition(1000, piece->pieceNode()->y());
    }
    return;
  }
  // The spawn after an undo keeps the upcoming types, so the list would run one
  // ahead of them: it is made again from the types themselves.
  if ((board_ && !board_->spawnAdvanced()) || previews_.size() != 3) {
    rebuildPreview(types);
    return;
  }
  ElsfkTetromino::destory(previews_.front());
  previews_.erase(previews_.begin());
  ElsfkTetromino* second = previews_[0].get();
  if (eng::Node* n = second->pieceNode()) {
    n->stopAllActions();
    n->run(eng::act::sequence({eng::act::moveTo(0.05f, previewSpot(second)),
                               eng::act::call([this, n] { IsetVisible(n); })}));
  }
  if (eng::Node* n = previews_[1]->pieceNode()) {
    n->setVisible(false);
    n->stopAllActions();
    n->run(eng::act::moveTo(0.3f, eng::Vec2(495, 1000)));
  }
  ElsfkTetromino* fresh = makePreview(types[2]);
  if (fresh && fresh->pieceNode()) {
    eng::Node* n = fresh->pieceNode();
    n->setPosition(0, -125 - 12.5f * fresh->getTetrominoSize().lines);
    n->setVisible(false);
    n->run(eng::act::sequence({eng::act::delay(0.3f), eng::act::call([this, n] { IsetVisible(n); })}));
  }
}

void ElsfkGamesScence::IsetVisible(eng::Node* node) {
  // Only the preview in the slot is on the screen; the others wait off it.
  if (!node) return;
  node->setVisible(!previews_.empty() && previews_.front()->pieceNode() == node);
}
