// The phone's touches and app lifecycle as SDL's Android port delivers them,
// pushed into the real window loop (SDL's offscreen video driver, no display).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/offscreen.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/tests/finger_events.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/lifecycle.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace eng::sdl {
namespace {

using testing::pushFinger;

// The offscreen video driver with the software renderer, for the length of a test.
class Offscreen {
 public:
  Offscreen() {
    for (auto [name, value] : {std::pair{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_RENDER_DRIVER", "software"},
                               {"SDL_FRAMEBUFFER_ACCELERATION", "0"}}) {
      const char* old = std::getenv(name);
      kept_.push_back({name, old ? old : "", old != nullptr});
      setenv(name, value, 1);
    }
  }
  ~Offscreen() {
    for (const Kept& k : kept_) k.had ? (void)setenv(k.name, k.value.c_str(), 1) : (void)unsetenv(k.name);
  }

 private:
  struct Kept {
    const char* name;
    std::string value;
    bool had;
  };
  std::vector<Kept> kept_;
};

void push(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

// A value as another process would find it in the store's file now.
std::string onDisk(const std::string& dataDir, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value = "(none)";
  if (sqlite3_open_v2((dataDir + "/settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      sqlite3_finalize(stmt);
    }
  }
  sqlite3_close(db);
  return value;
}

double seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A scene whose touch listener writes progress and counts the touches it got,
// with a timer ticking every frame and the engine ended at `endAt` virtual seconds.
struct PhoneScreen {
  std::atomic<int> ticks{0}, touches{0};
  void build(float endAt) {
    Scene* s = Scene::make();
    s->schedule("tick", [this](float) { ++ticks; }, 1.0f / 60);
    s->scheduleOnce("end", [](float) { Stage::get().end(); }, endAt);
    TouchHandler t;
    t.began = [this](const Touch&) {
      ++touches;
      settings().setInt("lives", touches.load());  // committed at the end of a frame, or earlier
      return true;
    };
    Input::get().addTouch(s, t);
    Stage::get().run(s);
  }
};

// What the timer thread saw while the app was in the background.
struct InBackground {
  std::string dataDir;
  PhoneScreen* screen = nullptr;
  std::atomic<int> ticksThen{-1};
  std::atomic<bool> looping{true};
  std::string lives;
};

Uint32 lookWhileInBackground(Uint32, void* param) {
  auto* seen = static_cast<InBackground*>(param);
  seen->ticksThen = seen->screen->ticks.load();
  seen->looping = Stage::get().looping();
  seen->lives = onDisk(seen->dataDir, "lives");
  SDL_Delay(100);  // the loop sleeps on: no tick may come in this time
  push(SDL_APP_WILLENTERFOREGROUND);
  push(SDL_APP_DIDENTERFOREGROUND);
  return 0;
}

// A touch in the same batch of events as the app going to the background:
// the progress it made is on disk while the app is away (the phone may end it
// there), no timer runs and no virtual time passes until it is back, and the
// game goes on from where it stood. A second finger changes nothing.
TEST(PhoneLifecycle, BackgroundCommitsAndFreezesForegroundResumes) {
  Harness h;
  Offscreen offscreen;
  PhoneScreen screen;
  InBackground seen;
  seen.dataDir = h.dataDir();
  seen.screen = &screen;
  int ticksAtLeave = -1;
  const double start = seconds();
  WindowOptions o;
  o.scale = 0.25f;
  int rc = runWindowed(o, [&] {
    screen.build(0.5f);
    Stage::get().scene()->scheduleOnce(
        "leave",
        [&](float) {
          ticksAtLeave = screen.ticks.load();
          pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
          pushFinger(SDL_FINGERDOWN, 8, 0.2f, 0.2f);  // a second finger
          pushFinger(SDL_FINGERUP, 8, 0.2f, 0.2f);
          pushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
          push(SDL_APP_WILLENTERBACKGROUND);
          push(SDL_APP_DIDENTERBACKGROUND);
          SDL_AddTimer(200, &lookWhileInBackground, &seen);
        },
        0.1f);
  });
  const double realTime = seconds() - start;
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(screen.touches, 1) << "the second finger must not touch";
  EXPECT_EQ(seen.lives, "1") << "the touch's progress was not on disk in the background";
  EXPECT_FALSE(seen.looping);
  EXPECT_GE(seen.ticksThen, ticksAtLeave);
  EXPECT_LE(seen.ticksThen, ticksAtLeave + 1);  // at most the frame the events came in
  // The 0.3 s away are no game time: the game ended at its 0.5 s.
  EXPECT_LT(Stage::get().time(), 0.5 + 0.1 + 1e-6);
  EXPECT_GT(realTime, Stage::get().time() + 0.25);
}

// The phone ends the app: a change made just before is saved, the store is
// closed and the loop ends at once (the engine's own end would come at 5 s).
TEST(PhoneLifecycle, TerminatingClosesTheStoreAndEndsTheLoop) {
  Harness h;
  Offscreen offscreen;
  PhoneScreen screen;
  WindowOptions o;
  o.scale = 0.25f;
  int rc = runWindowed(o, [&] {
    screen.build(5.0f);
    Stage::get().scene()->scheduleOnce(
        "kill",
        [](float) {
          pushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
          push(SDL_APP_TERMINATING);
        },
        0.1f);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(endRequested());
  EXPECT_LT(Stage::get().time(), 1.0);
  EXPECT_EQ(onDisk(h.dataDir(), "lives"), "1");
}

// Short of memory, the renderer lets go of the pictures the screen does not
// show; what it shows stays, and what went loads again when next drawn.
TEST(PhoneLifecycle, LowMemoryLetsGoOfPicturesNotShown) {
  Harness h;
  OffscreenCanvas canvas(270, 480);
  ASSERT_TRUE(canvas.ok());
  auto picture = [](const char* file) {
    DrawList list;
    DrawItem d;
    d.kind = DrawItem::Picture;
    d.rect = Rect(0, 0, 100, 100);
    d.picture = file;
    list.push(d);
    return list;
  };
  const char* hidden = "mallowBlock/mallowHall/set.png";
  const char* shown = "mallowBlock/mallowHall/start.png";
  canvas.draw(picture(hidden));
  canvas.draw(picture(shown));
  EXPECT_EQ(canvas.renderer().textures().size(), 2u);
  canvas.renderer().letGoOfUnshown();
  EXPECT_EQ(canvas.renderer().textures().size(), 1u);
  canvas.draw(picture(shown));
  EXPECT_EQ(canvas.renderer().textures().size(), 1u) << "what the screen shows stayed";
  canvas.draw(picture(hidden));
  EXPECT_EQ(canvas.renderer().textures().size(), 2u);
}

}  // namespace
}  // namespace eng::sdl
