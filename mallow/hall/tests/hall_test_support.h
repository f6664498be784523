#pragma once
// What the hall tests share: a harness with the desktop host installed, the
// sound switches back on, and a way to open the real hall and reach it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/desktop_host.h"
#include "app/host_select.h"
#include "engine/java_bridge.h"
#include "engine/lifecycle.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/testing/screen_test.h"
#include "engine/widgets.h"
#include "mallow/game/mallow_music.h"
#include "mallow/hall/mallow_hall_scene.h"
#include "mallow/hall/mallow_hall_screens.h"
#include "mallow/game/mallow_game_screens.h"
#include "app/screens.h"

namespace hall_test {

class HallTest : public eng::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(selectHost("desktop"));
    mallowMusic::m_music = mallowMusic::m_sound = true;
    eng::clearEndRequest();
    registerMallowHallScreens();
    registerMallowGameScreens();
  }
  void TearDown() override {
    screens::clear();
    mallowMusic::m_music = mallowMusic::m_sound = true;
    eng::clearEndRequest();
    eng::setJavaBridge(nullptr);
  }

  // A player who has opened the hall before: no introduction over the hub.
  void returningPlayer() { h.settings().setBool("mallow_newPlayer", true); }

  // Builds a fresh hall and runs its first frame.
  mallowHallScene* openHall() {
    h.run(mallowHallScene::createScene());
    return hallOnStage();
  }

  static mallowHallScene* hallOnStage() {
    eng::Node* scene = eng::Stage::get().scene();
    if (!scene || scene->childCount() == 0) return nullptr;
    return dynamic_cast<mallowHallScene*>(scene->childList()[0].get());
  }

  std::string buttonPicture(const std::string& name) const {
    auto* b = dynamic_cast<eng::Button*>(h.findAny(name));
    return b ? b->normalPicture() : "(no button " + name + ")";
  }

};

// The desktop host, except that the hall type is the one given.
class HallTypeHost : public eng::JavaBridge {
 public:
  explicit HallTypeHost(int type) : type_(type), desktop_(makeDesktopHost()) {}
  std::unique_ptr<eng::JavaStaticMethod> findStatic(const std::string& classPath, const std::string& method,
                                                    const std::string& signature) override {
    if (method == "getModuleFlag") return std::make_unique<Answer>(type_);
    return desktop_->findStatic(classPath, method, signature);
  }

 private:
  struct Answer : eng::JavaStaticMethod {
    explicit Answer(int v) : value(v) {}
    eng::JavaValue call(const std::vector<eng::JavaValue>&) override { return int32_t{value}; }
    int value;
  };
  int type_;
  std::unique_ptr<eng::JavaBridge> desktop_;
};

}  // namespace hall_test
