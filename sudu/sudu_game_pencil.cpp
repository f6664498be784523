// Pencil mode on the 9 x 9 kinds: entries made in it carry a small red flag
// until they are accepted as ordinary entries or discarded together.
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "sudu/global_father.h"
#include "sudu/sudu_game_pictures.h"
#include "sudu/sudu_game_scene.h"

namespace {
// The press, the release, the cancel and the tick itself address one timer through this key.
constexpr const char* kLongPressKey = "updataTouchLong";
}  // namespace

// The accept button and the pencil button stand on the same spot, 150 from the left, so they are
// shown by turns: the release handler below swaps one way, endPencil the other. The pencil button
// is also built for the smaller boards, where it stays hidden.
void SuduGameScene::addSign() {
  const float y = visibleHeight_ / 2 + 290;
  accept_ = makeButton(suduPic::kAccept, suduPic::kAcceptDown, "sudu_yes", {150, y}, [this] { endPencil(false); });
  accept_->setVisible(false);
  add(accept_, 1);
  discard_ = makeButton(suduPic::kDiscard, suduPic::kDiscardDown, "sudu_esc", {240, y}, [this] { endPencil(true); });
  discard_->setVisible(false);
  add(discard_, 1);
  // The click callback is empty because the touch handler below does the work; it needs the press
  // and the release apart to tell a long press.
  pencilButton_ = makeButton(suduPic::kPencil, suduPic::kPencilDown, "sudu_sign", {150, y}, [] {});
  pencilButton_->setVisible(kind_->n == 9);
  pencilButton_->onTouch([this](eng::Node*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Began) {
      longPressTicks_ = 0;
      schedule(kLongPressKey, [this](float dt) { updataTouchLong(dt); }, 1.0f);
    } else if (phase == eng::TouchPhase::Ended) {
      unschedule(kLongPressKey);
      longPressTicks_ = 0;
      if (gameOver_ || rulePause_ || childByTag(kTipsTag)) return;
      pencil_ = true;
      // Flag first, draw second: checkGrid makes the red flags from the cells' flagged marks, so
      // the other order would leave the selected cell without one.
      touchGrid();
      checkGrid();
      accept_->setVisible(true);
      discard_->setVisible(true);
      pencilButton_->setVisible(false);
    } else if (phase == eng::TouchPhase::Canceled) {
      unschedule(kLongPressKey);
      longPressTicks_ = 0;
    }
  });
  add(pencilButton_, 1);
}

// The first tick comes one second into the press, opens the help and ends the timer, so one long
// press opens it once.
void SuduGameScene::updataTouchLong(float) {
  ++longPressTicks_;
  if (longPressTicks_ == 1) showHelp();
  unschedule(kLongPressKey);
}

void SuduGameScene::showHelp() {
  if (childByTag(kPencilHelpTag)) return;
  eng::Sprite* help = addCentred(suduPic::kPencilHelp, "sudu_sign_logo", 20, kPencilHelpTag);
  help->add(makeButton(suduPic::kClose, suduPic::kCloseDown, "sudu_sign_close",
                       {help->size().width, help->size().height}, [this] { removeChildByTag(kPencilHelpTag); }, 1.0f));
}

// The selected cell joins the pencil entries as soon as the mode starts, even if it already held a
// digit; a later discard then empties it too.
void SuduGameScene::touchGrid() {
  if (selected_ >= 0 && !game_->grid()[selected_].given) game_->grid()[selected_].flagged = true;
}

void SuduGameScene::setSignBool() { game_->clearFlags(); }

void SuduGameScene::removeSignNum() {
  // Only the player's own entries go: a given cell is never flagged, never emptied.
  std::vector<SuduCell>& grid = game_->grid();
  for (size_t i = 0; i < grid.size(); ++i) {
    if (!grid[i].flagged || grid[i].given) continue;
    grid[i].value = 0;
    if (eng::Label* digit = digitLabel(static_cast<int>(i))) digit->setText("");
  }
}

// The vector keeps plain pointers to sprites hanging from the cell backgrounds, so it is emptied
// together with their removal and holds none that has left the board.
void SuduGameScene::removeFalg() {
  for (eng::Sprite* flag : flags_) flag->removeFromParent();
  flags_.clear();
}

// The digits must go before setSignBool, because removeSignNum finds them by their flags.
// Accepting needs no save here, since fillGrid stored each entry as it was made; discarding
// changes values and so saves again.
void SuduGameScene::endPencil(bool discard) {
  if (gameOver_ || !pencil_) return;
  if (discard) removeSignNum();
  pencil_ = false;
  removeFalg();
  setSignBool();
  checkGrid();
  accept_->setVisible(false);
  discard_->setVisible(false);
  pencilButton_->setVisible(true);
  if (discard) readGridArray();
}
