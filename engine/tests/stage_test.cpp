// Scene switches: plain, from a touch handler, and with a fade.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/layer.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

using namespace eng;

namespace {
// A scene that records its life in a log it does not own, so the vector must outlive it. It writes
// its name after the base class has entered and before the base class exits.
struct Tracked : Scene {
  std::vector<std::string>* log;
  std::string name;
  Tracked(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void onEnter() override {
    Scene::onEnter();
    log->push_back(name + " enter");
  }
  void onExit() override {
    log->push_back(name + " exit");
    Scene::onExit();
  }
  ~Tracked() override { log->push_back(name + " released"); }
};
}  // namespace

TEST(Stage, ReplacingFromATouchHandlerSwitchesAtTheNextFrame) {
  std::vector<std::string> log;  // outlives the harness, which releases the last scene
  Harness h;
  auto* first = pooled(new Tracked(&log, "first"));
  h.run(first);
  TouchHandler t;
  t.began = [&](const Touch&) {
    // Replacing only requests the switch: "handler done" is logged before "first exit", so the
    // scene stays alive while its own handler runs.
    Stage::get().replace(pooled(new Tracked(&log, "second")));
    log.push_back("handler done");
    return true;
  };
  // Gives the first scene a timer, so that the zero count at the end shows its timers went with
  // it.
  first->schedule("k", [](float) {}, 0.1f);
  Input::get().addTouch(first, t);
  h.tap(Vec2(10, 10));
  EXPECT_EQ(log, (std::vector<std::string>{"first enter", "handler done", "first exit", "first released",
                                           "second enter"}));
  EXPECT_EQ(Scheduler::get().count(), 0u);
  EXPECT_EQ(static_cast<Tracked*>(Stage::get().scene())->name, "second");
}

TEST(Stage, FadeReleasesTheOldSceneAtTheMidpoint) {
  std::vector<std::string> log;
  Harness h;
  h.run(pooled(new Tracked(&log, "old")));
  log.clear();
  Stage::get().replaceWithFade(pooled(new Tracked(&log, "new")), 1.0f, Color3(0, 0, 0));
  // The one-second fade spends half its time covering the old scene. A quarter second is half of
  // that, hence an alpha near 128, and no scene has changed yet.
  h.advance(0.25);
  DrawList list;
  Stage::get().render(list);
  ASSERT_FALSE(list.items().empty());
  EXPECT_EQ(list.items().back().kind, DrawItem::Solid);
  EXPECT_NEAR(list.items().back().color.a, 128, 6);  // half way to black
  EXPECT_TRUE(log.empty());
  // At 0.55 s the midpoint is past: the old scene is released before the new one enters, and the
  // transition is still running.
  h.advance(0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"old exit", "old released", "new enter"}));
  EXPECT_TRUE(Stage::get().inTransition());
  h.advance(0.5);
  EXPECT_FALSE(Stage::get().inTransition());
  // Draws into the same list as before, so the check also needs the earlier cover to be gone from
  // it.
  Stage::get().render(list);
  for (auto& item : list.items()) EXPECT_NE(item.kind, DrawItem::Solid);
}

TEST(Stage, TouchesAreIgnoredDuringAFade) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  int began = 0;
  auto* next = Scene::make();
  TouchHandler t;
  t.began = [&](const Touch&) { ++began; return true; };
  Input::get().addTouch(next, t);
  Stage::get().replaceWithFade(next, 0.5f);
  // At 0.3 s of a 0.5 s fade the midpoint has passed, so the listener's scene is already in place
  // and the tap must still be ignored.
  h.advance(0.3);
  h.tap(Vec2(1, 1));
  EXPECT_EQ(began, 0);
  h.advance(0.5);
  h.tap(Vec2(1, 1));
  EXPECT_EQ(began, 1);
}

TEST(Stage, FrameToDesignStretchesBothAxes) {
  Harness h;
  Stage::get().setFrameSize(Size(1080, 960));
  // x is halved, 540 of 1080 becoming 270 of 540, while y is flipped: the top of the window is 0
  // in the frame and 960 in the design.
  Vec2 p = Stage::get().frameToDesign(Vec2(540, 0));  // top middle of the window
  EXPECT_FLOAT_EQ(p.x, 270);
  EXPECT_FLOAT_EQ(p.y, 960);
  Stage::get().setFrameSize(Size(540, 960));
}
