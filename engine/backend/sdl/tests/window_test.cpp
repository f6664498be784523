// The window's frame loop, on SDL's offscreen video driver (no display needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/layer.h"
#include "engine/lifecycle.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace eng::sdl {
namespace {

// Sets an environment variable for the length of a test.
class Env {
 public:
  Env(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv(name, value, 1);
  }
  ~Env() {
    if (had_)
      setenv(name_.c_str(), old_.c_str(), 1);
    else
      unsetenv(name_.c_str());
  }

 private:
  std::string name_, old_;
  bool had_ = false;
};

// The offscreen video driver with the software renderer: no display and no GL stack.
struct Offscreen {
  Env video{"SDL_VIDEODRIVER", "offscreen"};
  Env render{"SDL_RENDER_DRIVER", "software"};
  Env plainFramebuffer{"SDL_FRAMEBUFFER_ACCELERATION", "0"};
};

TEST(Window, WithoutADisplayItSaysHowToRunAndReturns2) {
  Harness h;
  Env none("SDL_VIDEODRIVER", "no-such-display");
  bool started = false;
  ::testing::internal::CaptureStderr();
  int rc = runWindowed(WindowOptions{}, [&] { started = true; });
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 2);
  EXPECT_FALSE(started);
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  EXPECT_NE(said.find("xvfb-run"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// No display named, and one named that is not there (SDL then falls back to
// a driver that draws nowhere): either way, no display.
TEST(Window, NoUsableDisplayIsNoDisplay) {
  Harness h;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  std::string keep = asked ? asked : "";
  unsetenv("SDL_VIDEODRIVER");
  for (const char* display : {"", ":4242"}) {
    Env x("DISPLAY", display), noWayland("WAYLAND_DISPLAY", ""), noRuntime("XDG_RUNTIME_DIR", "/nonexistent");
    bool started = false;
    ::testing::internal::CaptureStderr();
    int rc = runWindowed(WindowOptions{}, [&] { started = true; });
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 2) << display;
    EXPECT_FALSE(started) << display;
    EXPECT_NE(said.find("starhall: no display"), std::string::npos) << said;
  }
  if (asked) setenv("SDL_VIDEODRIVER", keep.c_str(), 1);
}

TEST(Window, RunsFramesUntilTheEngineEnds) {
  Harness h;
  Offscreen offscreen;
  WindowOptions o;
  o.scale = 0.5f;
  unsigned long framesAtStart = 0;
  double virtualTime = 0;
  int rc = runWindowed(o, [&] {
    Scene* s = Scene::make();
    s->add(ColorLayer::make(Color4(200, 30, 30, 255)));
    // Ends itself a third of a second in.
    s->scheduleOnce(
        "end", [](float) { Stage::get().end(); }, 1.0f / 3);
    Stage::get().run(s);
    framesAtStart = Stage::get().frames();
  });
  virtualTime = Stage::get().time();
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(endRequested());
  EXPECT_GE(Stage::get().frames() - framesAtStart, 5u);
  // Real time passed in frames of at most a tenth of a second each.
  EXPECT_GE(virtualTime, 1.0 / 3);
  EXPECT_LT(virtualTime, 1.0 / 3 + 0.1 + 1e-6);
  EXPECT_EQ(Stage::get().frameSize(), Size(270, 480));
}

TEST(Window, ClosingTheWindowEndsTheLoop) {
  Harness h;
  Offscreen offscreen;
  WindowOptions o;
  o.scale = 0.25f;
  int rc = runWindowed(o, [] {
    Scene* s = Scene::make();
    s->scheduleOnce(
        "close",
        [](float) {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
        },
        0.05f);
    Stage::get().run(s);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(endRequested());
}

}  // namespace
}  // namespace eng::sdl
