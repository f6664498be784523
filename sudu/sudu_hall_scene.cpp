/*
 * Shows the four board kinds and leads from them to the level list or back to the hub. init()
 * first settles the stored state (hint grant, highest levels), then loads the layout and wires its
 * buttons by node name. A kind button stores its code in the settings, and the level list reads it
 * back while it is being created, so the settings store is the only link between the two scenes.
 */
#include "sudu/sudu_hall_scene.h"

#include "app/host_bridge.h"
#include "app/screens.h"
#include "app/ui_utils.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "sudu/sudu_game_store.h"
#include "sudu/sudu_select_level.h"

namespace {
constexpr const char* kHallLayout = "suduHall/suduHallNode.csb";
}  // namespace

eng::Node* SuduHallScene::create() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(createLayer());
  return scene;
}

SuduHallScene* SuduHallScene::createLayer() {
  auto* layer = eng::pooled(new SuduHallScene());
  layer->init();
  return layer;
}

bool SuduHallScene::init() {
  eng::Settings& s = eng::settings();
  eng::Audio::get().playMusic("music/bg.wma", true);
  // The music is started even when it is switched off, and then paused.
  if (s.getBool("musicOff", false)) eng::Audio::get().pauseMusic();
  // The flag is true once the starting hints have been granted, so a missing flag is what marks a
  // new player.
  if (!s.getBool("newPlayer", false)) {
    suduStore::writeHints(suduStore::kHintsForNewPlayer);
    // The hints are flushed before the flag is set. If the program stops in between, the next
    // visit grants them again; in the reverse order the player could end up with the flag but no
    // hints.
    suduStore::flush();
    s.setBool("newPlayer", true);
    suduStore::flush();
  }
  // Rewrites each kind's highest level in its usable form: on six, an absent value or 0 becomes 1,
  // and 500 becomes 101.
  for (sudu::KindId id : sudu::kAllKinds) {
    const sudu::Kind& k = sudu::kind(id);
    // The reader clamps a stored value and lifts an absent or zero one to 1.
    suduStore::writeMaxLevel(k, suduStore::readMaxLevel(k));
  }
  suduStore::flush();

  root_ = eng::loadLayout(kHallLayout);
  if (root_) {
    root_->setScale(0.75f);
    add(root_);
    if (auto* bg = dynamic_cast<eng::Sprite*>(UIUtils::seekNodeByName(root_, "hall_bg_1")))
      bg->setPicture("hallScene/hall_bg.png");
    struct KindButton {
      const char* name;
      // Must equal the code of the matching sudu::Kind, since readKind() looks the board up by it;
      // a code that matches none would open four.
      int code;
      void (SuduHallScene::*enter)(eng::Node*, eng::TouchPhase, int);
    };
    for (KindButton kb : {KindButton{"Button_1", 200, &SuduHallScene::enterFourGame},
                          {"Button_2", 202, &SuduHallScene::enterSixGame},
                          {"Button_3", 204, &SuduHallScene::enterGameMenu},
                          {"Button_4", 206, &SuduHallScene::enterXGameMenu}}) {
      // kb is captured by value because the loop variable is gone by the time a touch arrives.
      UIUtils::initButtonTouch(root_, kb.name, [this, kb](eng::Node* sender, eng::TouchPhase phase) {
        (this->*kb.enter)(sender, phase, kb.code);
      });
    }
    // The X board is always open.
    if (eng::Node* lock = UIUtils::seekNodeByName(root_, "lock_1_1")) lock->setVisible(false);
    for (sudu::KindId id : sudu::kAllKinds) {
      // The layout counts from 1 and KindId from 0, so Four fills "Text_1" and X fills "Text_4".
      const int i = static_cast<int>(id) + 1;
      if (auto* text = dynamic_cast<eng::Text*>(UIUtils::seekNodeByName(root_, "Text_" + std::to_string(i))))
        text->setText(std::to_string(suduStore::readMaxLevel(sudu::kind(id))));
    }
    for (const char* name : {"hall_back", "hall_jieshao", "jieshao_back"})
      UIUtils::initButtonClick(root_, name, [this](eng::Node* sender) { dealButtonClick(sender); });
  }
  // Registered outside the layout check, so the Back key still leads to the hub when the layout
  // failed to load.
  eng::KeyHandler keys;
  keys.released = [](eng::Key k) {
    if (k == eng::Key::Back) screens::open(screens::kHub);
  };
  eng::Input::get().addKeys(this, keys);
  return true;
}

void SuduHallScene::enterKind(eng::TouchPhase phase, int code) {
  // Acts on the release only; otherwise one press would replace the scene in several phases.
  if (phase != eng::TouchPhase::Ended) return;
  // Has to come before createScene(), which reads the kind while building the list.
  eng::settings().setInt("su_WhichGame", code);
  suduStore::flush();
  eng::Stage::get().replace(SuduSelectLevel::createScene());
}

void SuduHallScene::enterFourGame(eng::Node*, eng::TouchPhase phase, int code) { enterKind(phase, code); }
void SuduHallScene::enterSixGame(eng::Node*, eng::TouchPhase phase, int code) { enterKind(phase, code); }
void SuduHallScene::enterGameMenu(eng::Node*, eng::TouchPhase phase, int code) { enterKind(phase, code); }
void SuduHallScene::enterXGameMenu(eng::Node*, eng::TouchPhase phase, int code) { enterKind(phase, code); }

void SuduHallScene::dealButtonClick(eng::Node* sender) {
  const std::string& name = sender->name();
  eng::Node* intro = root_ ? UIUtils::seekNodeByName(root_, "panel_jieshao") : nullptr;
  if (name == "hall_jieshao") {
    if (intro) intro->setVisible(true);
  } else if (name == "jieshao_back") {
    if (intro) intro->setVisible(false);
  } else if (name == "hall_back") {
    xGetNative();
    screens::open(screens::kHub);
  }
}
