// Ending the engine: resetting the stage, and a program that calls exit()
// while a scene still runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>

#include "engine/action.h"
#include "engine/driver.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/testing/rerun_self.h"

using namespace eng;

namespace {
// A node that says when it goes, and that has something in every registry,
// so that its destructor has timers, actions and listeners to stop.
struct Busy : Node {
  bool* released;
  const char* says;  // on stderr when it goes
  explicit Busy(bool* r, const char* s = nullptr) : released(r), says(s) {}
  ~Busy() override {
    if (released) *released = true;
    if (says) std::fprintf(stderr, "%s\n", says);
  }
  void keepBusy() {
    schedule("tick", [](float) {}, 0.1f);
    run(act::forever(act::rotateBy(1, 90)));
    Input::get().addTouch(this, TouchHandler{});
  }
};

Busy* makeBusy(bool* released, const char* says = nullptr) {
  auto* n = pooled(new Busy(released, says));
  n->keepBusy();
  return n;
}

// Ways a callback can hold the last reference to a node of its own.
struct Holder {
  const char* name;
  std::function<void(Node* scene, Ref<Node> kept)> hold;
};
const Holder kHolders[] = {
    {"timer", [](Node* scene, Ref<Node> kept) { scene->schedule("holds", [kept](float) {}, 1); }},
    {"action", [](Node* scene, Ref<Node> kept) { scene->run(act::sequence({act::delay(10), act::call([kept] {})})); }},
    {"touch listener",
     [](Node* scene, Ref<Node> kept) {
       TouchHandler t;
       t.began = [kept](const Touch&) { return false; };
       Input::get().addTouch(scene, t);
     }},
    {"key listener",
     [](Node* scene, Ref<Node> kept) {
       KeyHandler k;
       k.pressed = [kept](Key) {};
       Input::get().addKeys(scene, k);
     }},
};
}  // namespace

TEST(Teardown, ResetReleasesNodesThatOnlyACallbackHolds) {
  for (const Holder& holder : kHolders) {
    SCOPED_TRACE(holder.name);
    bool released = false;
    {
      Harness h;
      Scene* scene = Scene::make();
      scene->add(makeBusy(nullptr));  // something ahead of the holder in each registry
      h.run(scene);
      holder.hold(scene, Ref<Node>(makeBusy(&released)));
      h.frame();
      ASSERT_FALSE(released);
    }  // the harness resets the stage
    EXPECT_TRUE(released);
    EXPECT_EQ(Scheduler::get().count(), 0u);
    EXPECT_EQ(ActionRunner::get().total(), 0u);
    EXPECT_EQ(Input::get().listenerCount(), 0u);
  }
}

// The registries sweep what has ended after each frame; the sweep may release
// a node whose destructor comes back to the registry being swept.
TEST(Teardown, ACallbackThatEndsInPlayReleasesTheNodeItHeld) {
  const Holder briefly[] = {
      {"one-shot timer", [](Node* scene, Ref<Node> kept) { scene->scheduleOnce("once", [kept](float) {}, 0.1f); }},
      {"finished action",
       [](Node* scene, Ref<Node> kept) { scene->run(act::sequence({act::delay(0.1f), act::call([kept] {})})); }},
      {"removed listener",
       [](Node* scene, Ref<Node> kept) {
         TouchHandler t;
         t.began = [kept](const Touch&) { return false; };
         int id = Input::get().addTouch(scene, t);
         scene->scheduleOnce("unlisten", [id](float) { Input::get().remove(id); }, 0.1f);
       }},
  };
  for (const Holder& holder : briefly) {
    SCOPED_TRACE(holder.name);
    Harness h;
    Scene* scene = Scene::make();
    Busy* before = makeBusy(nullptr);
    scene->add(before);
    h.run(scene);
    bool released = false;
    holder.hold(scene, Ref<Node>(makeBusy(&released)));
    Busy* after = makeBusy(nullptr);
    scene->add(after);
    h.advance(0.5);
    EXPECT_TRUE(released);
    for (Node* n : {before, after}) {
      EXPECT_TRUE(n->isScheduled("tick"));
      EXPECT_EQ(n->actionCount(), 1u);
    }
    EXPECT_EQ(Input::get().listenerCount(), 2u);
  }
}

namespace {
// Held outside the stage for the whole program, as a cache of nodes would be:
// it is destroyed after every engine registry.
Ref<Node> heldElsewhere;

// What a program does before something ends it with exit() and no shutdown:
// the stage first, then a running scene whose nodes are busy in every
// registry, one of them also held outside the stage, and callbacks holding
// the last references to others.
[[noreturn]] void runThenExit() {
  Stage::get();
  Driver driver;
  auto* scene = Scene::make();
  scene->schedule("tick", [](float) {}, 0.1f);
  scene->add(makeBusy(nullptr, "a node of the scene went"));
  Busy* shared = makeBusy(nullptr, "the node held elsewhere went");
  heldElsewhere = shared;
  scene->add(shared);
  for (const Holder& holder : kHolders) holder.hold(scene, Ref<Node>(makeBusy(nullptr, "a node a callback held went")));
  Stage::get().run(scene);
  driver.advance(0.5);
  scene->run(act::moveBy(1, Vec2(5, 5)));  // made this frame: still in the frame pool
  std::exit(3);
}

class TeardownAtExit : public ::testing::Test {
 protected:
  // A fresh process, so the engine's singletons are made in the order this test makes them.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};
}  // namespace

// Every node goes, each registry is left alone once destroyed, and the exit
// status is the program's own (a sanitizer's finding would change it).
TEST_F(TeardownAtExit, ExitWhileASceneRunsReleasesEveryNodeSafely) {
  // The scene's nodes go in the order their holders let go; the one held elsewhere goes last.
  STAR_SKIP_UNLESS_SELF_RERUNS();
  const std::string inTheScene = "(a node [^\n]* went\n){" + std::to_string(1 + std::size(kHolders)) + "}";
  EXPECT_EXIT(runThenExit(), ::testing::ExitedWithCode(3), "^" + inTheScene + "the node held elsewhere went\n$");
}
