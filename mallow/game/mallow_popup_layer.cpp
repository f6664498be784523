/*
 * Shows one panel at a time from a single loaded layout on top of the game. A popup is made by
 * create, which loads the layout through init; kind 1 goes straight on to the pause panel,
 * otherwise the caller picks a passed or game-over method next. Those methods find their nodes by
 * name, fill in the numbers and hook up buttons that close the popup, open the hub or start a new
 * game scene. The pause switches write mallowMusic's static flags, so a choice outlasts the popup.
 */
#include "mallow/game/mallow_popup_layer.h"

#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/audio.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "mallow/game/mallow_game_layer.h"
#include "mallow/game/mallow_game_store.h"
#include "mallow/game/mallow_music.h"
#include "app/screens.h"

mallowPopupLayer* mallowPopupLayer::create(int kind) {
  auto* popup = eng::pooled(new mallowPopupLayer());
  popup->init(kind);
  return popup;
}

bool mallowPopupLayer::init(int kind) {
  popNode = eng::loadLayout(kLayout);
  if (popNode) {
    popNode->setScale(0.75f);
    add(popNode);
  }
  if (kind == 1) stop();
  return popNode != nullptr;
}

// Logs an unknown name only when the layout itself loaded, so a failed layout does not add a line
// for each panel asked for. Null is returned in both cases.
eng::Node* mallowPopupLayer::panel(const char* name, bool show) {
  eng::Node* n = UIUtils::seekNodeByName(popNode, name);
  if (!n && popNode) eng::log("popup: the layout has no node \"%s\"", name);
  if (n) n->setVisible(show);
  return n;
}

void mallowPopupLayer::setText(const char* name, int value) {
  // A node that is missing or is not a text is skipped silently.
  if (auto* t = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(popNode, name))) t->setText(std::to_string(value));
}

void mallowPopupLayer::stop() {
  panel("stop", true);
  // Each switch is a pair of nodes with one visible at a time, chosen by the flag; the handlers
  // below must flip both nodes and the flag together.
  panel("music_on", mallowMusic::m_music);
  panel("music_off", !mallowMusic::m_music);
  panel("sound_on", mallowMusic::m_sound);
  panel("sound_off", !mallowMusic::m_sound);
  auto close = [this](eng::Node*) { removeFromParent(); };
  UIUtils::initButtonClick(popNode, "stop_close", close);
  UIUtils::initButtonClick(popNode, "stop_continue", close);
  UIUtils::initButtonClick(popNode, "stop_back",
                           [](eng::Node*) { screens::open(screens::kHub); });
  UIUtils::initButtonClick(popNode, "stop_new",
                           [](eng::Node*) { eng::Stage::get().replace(mallowGameLayer::createScene()); });
  UIUtils::initButtonClick(popNode, "music_on", [this](eng::Node*) {
    panel("music_on", false);
    panel("music_off", true);
    mallowMusic::m_music = false;
    // Paused rather than stopped, so that music_off can resume it.
    eng::Audio::get().pauseMusic();
  });
  UIUtils::initButtonClick(popNode, "music_off", [this](eng::Node*) {
    panel("music_on", true);
    panel("music_off", false);
    mallowMusic::m_music = true;
    eng::Audio::get().resumeMusic();
  });
  UIUtils::initButtonClick(popNode, "sound_on", [this](eng::Node*) {
    panel("sound_on", false);
    panel("sound_off", true);
    // The flag alone is enough here, because mallowMusic::sound reads it before each effect.
    mallowMusic::m_sound = false;
  });
  UIUtils::initButtonClick(popNode, "sound_off", [this](eng::Node*) {
    panel("sound_on", true);
    panel("sound_off", false);
    mallowMusic::m_sound = true;
  });
}

void mallowPopupLayer::pass_1(int target, int score) {
  panel("pass_1", true);
  setText("pass_aim", target);
  setText("pass_score", score);
  scheduleOnce("removeFromParent", [this](float) { removeFromParent(); }, 2.0f);
}

void mallowPopupLayer::pass_2(int target, int score) {
  xGetInsert(6);
  panel("pass_2", true);
  setText("pass2_aim", target);
  setText("pass2_score", score);
  // Next closes the popup just as close does: the game beneath is still the same scene and carries
  // on.
  auto close = [this](eng::Node*) { removeFromParent(); };
  UIUtils::initButtonClick(popNode, "pass2_close", close);
  UIUtils::initButtonClick(popNode, "pass2_next", close);
  UIUtils::initButtonClick(popNode, "pass2_back",
                           [](eng::Node*) { screens::open(screens::kHub); });
}

void mallowPopupLayer::gameOver(int target, int score) {
  xGetInsert(6);
  panel("over", true);
  // Whole hundreds count: a score of 250 earns 2 and 99 earns 0. A negative score earns 0, so the
  // balance cannot shrink.
  const int earned = score > 0 ? score / 100 : 0;
  setText("over_aim", target);
  setText("over_score", score);
  setText("over_jewel", earned);
  // Added as long long so that a balance near the top of int does not overflow in the sum. The
  // credit is part of showing the panel, so each call pays again.
  mallow::writeAmount(mallow::kBalanceKey, static_cast<long long>(mallow::readAmount(mallow::kBalanceKey)) + earned);
  UIUtils::initButtonClick(popNode, "over_back",
                           [](eng::Node*) { screens::open(screens::kHub); });
  UIUtils::initButtonClick(popNode, "over_again",
                           [](eng::Node*) { eng::Stage::get().replace(mallowGameLayer::createScene()); });
}
