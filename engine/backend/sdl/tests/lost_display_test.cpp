// A display lost under a running window: the game ends at once, with one line
// and its own status, and the scene leaves the stage first.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/backend/sdl/lost_display.h"
#include "engine/layer.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace eng::sdl {
namespace {

// Saves on its way out, as a game keeps its progress when its screen closes.
struct Saving : Scene {
  void onExit() override {
    settings().setInt("saved on exit", 1);
    std::fprintf(stderr, "the scene left the stage\n");
    Scene::onExit();
  }
};

TEST(LostDisplay, EndsWithOneLineAndStatus3AfterTheSceneLeft) {
  // A fork of this process: the scene below, running, is the one that ends.
  GTEST_FLAG_SET(death_test_style, "fast");
  Harness h;
  h.run(pooled(new Saving));
  EXPECT_EXIT(lostDisplay(), ::testing::ExitedWithCode(kLostDisplayStatus),
              "^the connection to the X display was lost; the game ends\nthe scene left the stage\n$");
  h.reopenStore();
  EXPECT_EQ(h.settings().getInt("saved on exit"), 1);
}

}  // namespace
}  // namespace eng::sdl
