// The window's frame loop, on SDL's offscreen video driver (no display needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/action.h"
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
  // A moving screen runs frame after frame; a still one sleeps until its next
  // timer and wakes for it on time.
  for (bool moving : {true, false}) {
    Harness h;
    Offscreen offscreen;
    WindowOptions o;
    o.scale = 0.5f;
    unsigned long framesAtStart = 0;
    int rc = runWindowed(o, [&] {
      Scene* s = Scene::make();
      Node* layer = ColorLayer::make(Color4(200, 30, 30, 255));
      s->add(layer);
      if (moving) layer->run(act::moveBy(1, Vec2(50, 0)));
      // Ends itself a third of a second in.
      s->scheduleOnce(
          "end", [](float) { Stage::get().end(); }, 1.0f / 3);
      Stage::get().run(s);
      framesAtStart = Stage::get().frames();
    });
    double virtualTime = Stage::get().time();
    unsigned long frames = Stage::get().frames() - framesAtStart;
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(endRequested());
    if (moving)
      EXPECT_GE(frames, 5u);
    else
      EXPECT_LT(frames, 10u);  // not the twenty of a third of a second at 60 a second: the window's own events wake it
    // Real time passed, in frames of at most a tenth of a second each while
    // moving, and as one frame to the deadline while still.
    EXPECT_GE(virtualTime, 1.0 / 3 - 1e-4) << moving;  // timers allow for the rounding of frame sums
    EXPECT_LT(virtualTime, 1.0 / 3 + 0.1 + 1e-6) << moving;
    EXPECT_EQ(Stage::get().frameSize(), Size(270, 480));
  }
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
