// The sound switches: background music and sound effects, for this run of the app.
#include "app/ui_utils.h"
#include "engine/audio.h"
#include "mallow/game/mallow_music.h"
#include "mallow/hall/mallow_hall_scene.h"

namespace {

// One switch: the "on" and "off" buttons share a place; the one shown is the state.
void showSwitch(eng::Node* root, const char* on, const char* off, bool isOn) {
  if (eng::Node* n = UIUtils::seekNodeByName(root, on)) n->setVisible(isOn);
  if (eng::Node* n = UIUtils::seekNodeByName(root, off)) n->setVisible(!isOn);
}

}  // namespace

void mallowHallScene::musicUI() {
  eng::Node* root = hallNode_;
  UIUtils::initButtonClick(root, "music_back", [this](eng::Node*) {
    if (panelMusic) panelMusic->setVisible(false);
  });
  UIUtils::initButtonClick(root, "bg_on", [root](eng::Node*) {
    showSwitch(root, "bg_on", "bg_off", false);
    mallowMusic::m_music = false;
    eng::Audio::get().pauseMusic();
  });
  UIUtils::initButtonClick(root, "bg_off", [root](eng::Node*) {
    showSwitch(root, "bg_on", "bg_off", true);
    mallowMusic::m_music = true;
    // Only music that was started goes on: none was when the hall was built silent.
    eng::Audio::get().resumeMusic();
  });
  UIUtils::initButtonClick(root, "yinxiao_on", [root](eng::Node*) {
    showSwitch(root, "yinxiao_on", "yinxiao_off", false);
    mallowMusic::m_sound = false;
  });
  UIUtils::initButtonClick(root, "yinxiao_off", [root](eng::Node*) {
    showSwitch(root, "yinxiao_on", "yinxiao_off", true);
    mallowMusic::m_sound = true;
  });
  showSwitch(root, "bg_on", "bg_off", mallowMusic::m_music);
  showSwitch(root, "yinxiao_on", "yinxiao_off", mallowMusic::m_sound);
}
