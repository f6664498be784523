// Entering digits, the conflict colours, the solution check, the win and saving.
#include "app/host_bridge.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "sudu/global_father.h"
#include "sudu/sudu_board_geometry.h"
#include "sudu/sudu_game_over.h"
#include "sudu/sudu_game_pictures.h"
#include "sudu/sudu_game_scene.h"
#include "sudu/sudu_game_store.h"
#include "sudu/sudu_rules.h"

void SuduGameScene::clickNum(eng::Node* sender) {
  if (!boardTakesInput()) return;
  for (int i = 0; i <= n_; ++i) {
    if (childByTag(kNumButtonTag + i) == sender) {
      fillGrid(i);
      return;
    }
  }
}

void SuduGameScene::fillGrid(int value) {
  if (selected_ < 0 || gameOver_) return;
  SuduCell& cell = game_->grid()[selected_];
  // Only an editable cell takes a digit; the selection never rests on a given one.
  if (cell.given || value < 0 || value > n_) return;
  if (eng::Sprite* bg = cellBg(selected_)) bg->setScale(suduBoard::cellScale(*kind_));
  if (eng::Label* digit = digitLabel(selected_)) {
    const float base = suduBoard::digitScale(*kind_);
    digit->stopAllActions();
    digit->setScale(base);
    digit->run(eng::act::sequence({eng::act::scaleTo(0.1f, 1.3f * base), eng::act::delay(0.1f), eng::act::scaleTo(0.2f, base)}));
    digit->setText(value == 0 ? "" : std::to_string(value));
  }
  cell.value = value;
  if (value != 0 && pencil_) cell.flagged = true;
  checkGrid();
  isFinish();
  readGridArray();
}

void SuduGameScene::checkGrid() {
  // Flags are drawn afresh each time: the old ones go first so they never pile up.
  removeFalg();
  const std::vector<SuduCell>& grid = game_->grid();
  std::vector<int> values(grid.size());
  for (size_t i = 0; i < grid.size(); ++i) values[i] = grid[i].value;
  const float scale = suduBoard::cellScale(*kind_);
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      const int index = r * n_ + c;
      eng::Sprite* bg = cellBg(index);
      if (!bg) continue;
      bg->setScale(scale);
      const SuduCell& cell = grid[index];
      const char* picture = cell.given ? suduPic::kCellGiven : suduPic::kCellEditable;
      if (cell.flagged) {
        auto* flag = eng::Sprite::make(suduPic::kPencilFlag);
        flag->setScale(0.75f);
        flag->setPosition(bg->size().width / 6, bg->size().height * 5 / 6);
        bg->add(flag);
        flags_.push_back(flag);
      }
      if (kind_->diagonals && (r == c || r + c == n_ - 1)) picture = suduPic::kCellDiagonal;
      if (sudu::isIllegal(*kind_, values, r, c)) picture = suduPic::kCellConflict;
      bg->setPicture(picture);
    }
  }
  if (eng::Sprite* bg = selected_ >= 0 ? cellBg(selected_) : nullptr) bg->setPicture(suduPic::kCellSelected);
}

bool SuduGameScene::isIllegal(int r, int c) const { return game_->cellConflicts(r, c); }

void SuduGameScene::isFinish() {
  const std::vector<SuduCell>& grid = game_->grid();
  const std::vector<int>& answer = game_->answer();
  // Only the stored answer ends the game, not another valid completion.
  for (size_t i = 0; i < grid.size(); ++i) {
    if (grid[i].value != answer[i]) return;
  }
  gameEnd(1);
}

void SuduGameScene::gameEnd(int) {
  if (gameOver_) return;
  xGetInsert(level_);
  pencil_ = false;
  removeFalg();
  setSignBool();
  if (accept_) accept_->setVisible(false);
  if (discard_) discard_->setVisible(false);
  unschedule("timeUp");
  udTime();
  isContinueData();
  gameOver_ = true;
  add(SuduGameOver::create(), 10, kGameOverTag);
}

void SuduGameScene::udPastTime() {
  eng::settings().setInt(suduStore::timeKey(*kind_, level_), elapsed_);
}

void SuduGameScene::udTime() {
  udPastTime();
  int best = suduStore::readBest(*kind_, level_);
  if (best == 0 || elapsed_ < best) best = elapsed_;
  eng::settings().setInt(suduStore::bestKey(*kind_, level_), best);
  suduStore::flush();
}

void SuduGameScene::isContinueData() {
  suduStore::writeMarker(*kind_, level_, suduStore::kSavedGame);
  suduStore::flush();
}

void SuduGameScene::readGridArray() {
  // Saves go to the level this screen opened, and stop once the puzzle is won:
  // the panel has moved the stored level on by then.
  if (gameOver_ || noPuzzle_) return;
  eng::Settings& s = eng::settings();
  const std::vector<SuduCell>& grid = game_->grid();
  // Every cell is written at the first save (the store may hold an older game of
  // this level); after that only the cells that changed since.
  if (savedValues_.empty()) {
    savedValues_.assign(grid.size(), -1);
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) cellKeys_.push_back(suduStore::cellKey(*kind_, r, c, level_));
  }
  for (size_t i = 0; i < grid.size(); ++i) {
    if (savedValues_[i] == grid[i].value) continue;
    s.setInt(cellKeys_[i], grid[i].value);
    savedValues_[i] = grid[i].value;
  }
  // With the marker and the time, a game cut off mid-puzzle continues where it was.
  suduStore::writeMarker(*kind_, level_, suduStore::kSavedGame);
  udPastTime();
  suduStore::flush();
}
