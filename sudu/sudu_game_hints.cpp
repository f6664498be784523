// Hints: paid from "give_present", refilled with coins or an advertisement.
#include "app/gold_coin.h"
#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "sudu/global_father.h"
#include "sudu/sudu_game_scene.h"
#include "sudu/sudu_game_store.h"

namespace {
constexpr const char* kTipsLayout = "suduGame/tipsNode.csb";
}  // namespace

// The new count is saved before fillGrid, because the answer may complete the board and end the
// game there. As fillGrid does the entry, a hint is checked, saved and, in pencil mode, flagged
// like a typed digit.
void SuduGameScene::useHint() {
  if (!boardTakesInput() || selected_ < 0) return;
  if (hints_ <= 0) {
    huntUnEnough();
    return;
  }
  // A hint is used up even on a cell that already holds its answer.
  const int answer = game_->answer()[selected_];
  --hints_;
  refreshHintBadge();
  suduStore::writeHints(hints_);
  suduStore::flush();
  fillGrid(answer);
}

void SuduGameScene::refreshHintBadge() {
  if (hintLabel_) hintLabel_->setText(std::to_string(hints_));
}

// While the dialog is open boardTakesInput is false, so the board rests until it is closed or a
// refill removes it.
void SuduGameScene::huntUnEnough() {
  if (childByTag(kTipsTag)) return;
  eng::Node* tips = eng::loadLayout(kTipsLayout);
  if (!tips) return;  // the loader has said why
  tips->setScale(0.75f);
  add(tips, 10, kTipsTag);
  UIUtils::initButtonClick(tips, "tips_back", [this](eng::Node*) { removeChildByTag(kTipsTag); });
  // Shared by both ways of refilling: it grants one hint, saves it and closes the dialog last.
  auto refilled = [this] {
    ++hints_;
    refreshHintBadge();
    suduStore::writeHints(hints_);
    suduStore::flush();
    removeChildByTag(kTipsTag);
  };
  UIUtils::initButtonClick(tips, "tips_coin", [this, refilled](eng::Node*) {
    if (goldCoin::spend(kHintPrice)) {
      suduStore::flush();
      refilled();
    } else {
      showTipText("Text_1");
    }
  });
  UIUtils::initButtonClick(tips, "tips_shiping", [this, refilled](eng::Node*) {
    // Unlike hints_, this allowance is not stored; it starts at kAdvertHints with each new screen.
    if (advertHints_ > 0) {
      --advertHints_;
      xGetNative();
      refilled();
    } else {
      showTipText("Text_2");
    }
  });
  for (const char* text : {"Text_1", "Text_2"}) {
    if (eng::Node* n = UIUtils::seekNodeByName(tips, text)) n->setVisible(false);
  }
}

// The text rises 80 in 0.6 seconds, is hidden, and drops 80 again out of sight, so that the next
// showing starts from the same spot.
void SuduGameScene::showTipText(const std::string& name) {
  eng::Node* tips = childByTag(kTipsTag);
  eng::Node* text = tips ? UIUtils::seekNodeByName(tips, name) : nullptr;
  if (!text) return;
  text->setVisible(true);
  text->run(eng::act::sequence({eng::act::moveBy(0.6f, eng::Vec2(0, 80)), eng::act::hide(), eng::act::moveBy(0.01f, eng::Vec2(0, -80))}));
}
