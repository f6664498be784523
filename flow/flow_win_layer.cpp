/*
 * Runs the popup shown after a solved board: it loads the panel, wires its three buttons, draws
 * the progress towards the coin reward and pays that reward when the count is full. Payment
 * happens while the popup is being built, so creating one has a lasting effect on the stored count
 * and coins. The level and time are filled in afterwards through getData. The buttons lead to the
 * level screen, the same level again or the next one, using the level state shared with the other
 * screens.
 */
#include "flow/flow_win_layer.h"

#include <cstdio>

#include "app/gold_coin.h"
#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "flow/flow_game_layer.h"
#include "flow/flow_global.h"
#include "flow/flow_management.h"
#include "flow/flow_popup_touch.h"
#include "flow/flow_saved.h"

CFlowWinLayer* CFlowWinLayer::create() {
  auto* layer = eng::pooled(new CFlowWinLayer());
  layer->init();
  return layer;
}

CFlowWinLayer::~CFlowWinLayer() = default;

bool CFlowWinLayer::init() {
  // Both colours have an alpha of 0, so the gradient itself is invisible and the solved board
  // shows through.
  setColors(eng::Color4(0, 0, 0, 0), eng::Color4(250, 250, 250, 0));
  setSize(eng::Stage::get().visibleSize());
  xGetInsert(6);
  root_ = eng::loadLayout(kLayout);
  if (!root_) {
    // The win still counts towards the coin reward; only the panel is missing.
    eng::log("flow: the win popup has no layout %s", kLayout);
    dealLoadingBar();
    return false;
  }
  root_->setScale(0.75f);
  add(root_);
  // Looked up before dealLoadingBar, which hangs the bar on this panel. It may be null, and the
  // bar is then left out.
  panel_ = UIUtils::seekNodeByName(root_, "panel_over");
  // Hidden first because dealLoadingBar, called later, shows this text again when coins are paid.
  if (eng::Node* hidden = UIUtils::seekNodeByName(root_, "Text_2")) hidden->setVisible(false);
  for (const char* name : {"over_back", "over_again", "over_next"}) {
    if (!UIUtils::initButtonClick(root_, name, [this](eng::Node* sender) { onButton(sender); }))
      eng::log("flow: the win popup has no button %s", name);
  }
  dealLoadingBar();
  return true;
}

void CFlowWinLayer::onEnter() {
  eng::GradientLayer::onEnter();
  flowPopup::claimEveryTouch(this);
}

// Reads the count of first-time wins and shows it as a bar of 10 percent per win: 7 wins give 70
// percent and "7/10". At 10 the stored count goes back to 0 and the coins are paid, but the local
// value stays 10, so this popup still shows a full bar. A count of 0 is drawn as 1. The payment
// comes before the layout checks and so does not depend on the panel.
void CFlowWinLayer::dealLoadingBar() {
  int wins = flowSaved::winCount();
  if (wins == kWinsPerReward) {
    eng::Audio::get().playEffect("music/coin.mp3");
    flowSaved::setWinCount(0);
    goldCoin::add(kRewardCoins);
    // The coins paid are shown, not only heard.
    if (eng::Node* paid = root_ ? UIUtils::seekNodeByName(root_, "Text_2") : nullptr) paid->setVisible(true);
  }
  if (wins == 0) wins = 1;
  eng::Node* mark = root_ ? UIUtils::seekNodeByName(root_, "Image_1") : nullptr;
  if (!panel_ || !mark) {
    eng::log("flow: the win popup has no panel_over or Image_1; no progress bar");
    return;
  }
  // The bar goes where the layout marks it, in the panel's own space.
  const eng::Vec2 at = panel_->toLocal(mark->worldPosition());
  auto* bar = eng::LoadingBar::make("over/over_loading1.png", static_cast<float>(wins * 10));
  bar->setName("win_bar");
  bar->setDirection(eng::LoadingBar::Direction::Left);
  bar->setPosition(at);
  panel_->add(bar, 0, kBarTag);
  eng::Label* count = eng::Label::system(std::to_string(wins), "system", 25);
  count->setName("win_count");
  count->setPosition(at.x - 15, at.y);
  panel_->add(count, 1);
  eng::Label* total = eng::Label::system("/10", "system", 25);
  total->setName("win_total");
  total->setPosition(at.x + 20, at.y);
  panel_->add(total, 1);
}

void CFlowWinLayer::getData(int seconds, bool, int level) {
  eng::Audio::get().playEffect("music/win.mp3");
  char time[32];
  // Minutes are not carried into hours: 125 seconds give "02:05" and 3700 give "61:40".
  std::snprintf(time, sizeof time, "%02d:%02d", seconds / 60, seconds % 60);
  if (!root_) return;
  if (auto* t = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(root_, "usetime"))) t->setText(time);
  if (auto* t = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(root_, "level"))) t->setText(std::to_string(level));
}

void CFlowWinLayer::onButton(eng::Node* sender) {
  const std::string& name = sender->name();
  if (name == "over_back") {
    CFlowManagement::shared().goSectionSelectLayer();
  } else if (name == "over_again") {
    replayGame();
  } else if (name == "over_next") {
    goToNextSection();
  }
}

// Leaves the level and its indexes untouched, unlike goToNextSection, and builds the game scene
// directly instead of going through the manager.
void CFlowWinLayer::replayGame() {
  flowSaved::effectIfSoundOn("music/menu.mp3");
  eng::Stage::get().replace(CFlowGameLayer::createScene());
}

void CFlowWinLayer::goToNextSection() {
  flowSaved::effectIfSoundOn("music/menu.mp3");
  // The last level has no next one: the level screen of its size opens instead.
  if (persentLevel >= flow::kLevelsPerSize) {
    CFlowManagement::shared().goSectionSelectLayer();
    return;
  }
  persentLevel += 1;
  // Group and slot must follow the new level before the game opens. In size 1, going from level 20
  // to 21 moves from group 0, slot 40 to group 1, slot 21, so adding 1 to the slot would not do.
  changeIndex(whichGame, persentLevel);
  CFlowManagement::shared().goGameLayer();
}
