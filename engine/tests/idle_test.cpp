// When the next frame is due: what keeps the frame loop drawing, and how long
// a still screen may sleep without a timer firing late.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/tests/on_stage.h"

using namespace eng;

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

// Shortens the question these tests ask; the harness, scene and node come from OnStage.
struct Idle : testing_support::OnStage {
  double due() const { return Stage::get().secondsUntilDue(); }
};

// Asks for per-frame updates once the base class has finished entering.
struct UpdatingNode : Node {
  void onEnter() override {
    Node::onEnter();
    scheduleUpdate();
  }
};
}  // namespace

// The cases follow the order of checks in Stage::secondsUntilDue: a stopped loop, then pending
// work, the engine pause, moving actions and last the timers. An earlier check hides the later
// ones.
TEST_F(Idle, WhatKeepsTheScreenMoving) {
  struct Case {
    const char* what;
    std::function<void(Idle&)> setUp;
    double expected;  // real seconds until due
  };
  const Case cases[] = {
      {"a still screen", [](Idle&) {}, kNever},
      {"an action", [](Idle& t) { t.node->run(act::moveBy(1, Vec2(10, 0))); }, 0},
      {"an action on a paused node",
       [](Idle& t) {
         // The action still exists here, but a paused node's action must not count as moving.
         t.node->run(act::moveBy(1, Vec2(10, 0)));
         t.node->pause();
       },
       kNever},
      {"an action under the engine pause",
       [](Idle& t) {
         t.node->run(act::moveBy(1, Vec2(10, 0)));
         Stage::get().pauseAll();
       },
       kNever},
      {"a per-frame update", [](Idle& t) { t.scene->add(pooled(new UpdatingNode)); }, 0},
      {"a timer", [](Idle& t) { t.node->schedule("updataTime", [](float) {}, 2.0f); }, 2.0},
      {"a resting timer",
       [](Idle& t) {
         // A timer whose predicate answers true does not wake the loop; the next case has the same
         // timer with the answer false.
         t.node->schedule("updataTime", [](float) {}, 2.0f);
         t.node->setTimerResting("updataTime", [] { return true; });
       },
       kNever},
      {"a timer resting no more",
       [](Idle& t) {
         t.node->schedule("updataTime", [](float) {}, 2.0f);
         t.node->setTimerResting("updataTime", [] { return false; });
       },
       2.0},
      {"a one-shot timer", [](Idle& t) { t.node->scheduleOnce("later", [](float) {}, 3.0f); }, 3.0},
      {"a timer at double speed",
       [](Idle& t) {
         // The timer counts scaled seconds and the answer is in real ones: 2.0 / 2 = 1.0.
         t.node->schedule("updataTime", [](float) {}, 2.0f);
         Stage::get().setTimeScale(2);
       },
       1.0},
      {"a timer on a node off the stage", [](Idle&) { Node::make()->schedule("k", [](float) {}, 1.0f); }, kNever},
      {"particles", [](Idle& t) { t.scene->add(Particles::preset(Particles::Preset::Explosion, 5)); }, 0},
      {"a pending scene switch", [](Idle&) { Stage::get().replace(Scene::make()); }, 0},
      {"a fade", [](Idle&) { Stage::get().replaceWithFade(Scene::make(), 1.0f); }, 0},
      {"a store write to commit", [](Idle& t) { t.h.settings().setInt("k", 1); }, 0},
      {"a stopped frame loop",
       [](Idle& t) {
         // The action alone would give 0; the stopped loop is checked first and wins.
         t.node->run(act::moveBy(1, Vec2(10, 0)));
         Stage::get().stopLoop();
       },
       kNever},
  };
  for (const Case& c : cases) {
    // GoogleTest has already called SetUp once, so each case first takes that stage down and
    // builds a new one. The last SetUp here is matched by GoogleTest's own TearDown. The reset
    // undoes the pause, time scale and stopped loop that cases leave behind.
    TearDown();
    Stage::get().reset();
    SetUp();
    c.setUp(*this);
    // The difference of two infinities is not a number, so infinity is tested apart from the
    // tolerance.
    if (std::isinf(c.expected))
      EXPECT_TRUE(std::isinf(due())) << c.what << ": " << due();
    else
      EXPECT_NEAR(due(), c.expected, 1e-3) << c.what;
  }
}

TEST_F(Idle, MovingStopsWhenTheWorkEnds) {
  node->run(act::moveBy(0.5f, Vec2(10, 0)));
  scene->add(Particles::preset(Particles::Preset::Explosion, 5));
  Stage::get().replaceWithFade(Scene::make(), 0.4f);
  // Half of the 0.4 s fade: it is still active, so the answer is 0. From the midpoint on the stage
  // lets go of the old scene, so the test no longer touches node or scene.
  h.advance(0.2);
  EXPECT_EQ(due(), 0);
  h.advance(5);  // the fade, the action and the particles all over
  EXPECT_TRUE(std::isinf(due())) << due();
}

TEST_F(Idle, TimerCountsDownAsTimePasses) {
  // The last argument is the delay before the first firing, 0.5 s; the interval of 1.0 s applies
  // after it.
  node->schedule("updataTime", [](float) {}, 1.0f, Node::kForever, 0.5f);
  EXPECT_NEAR(due(), 0.5, 1e-3);  // the first delay
  h.advance(0.2);
  EXPECT_NEAR(due(), 0.3, 1e-3);
  h.advance(0.3);  // fired: now the interval
  EXPECT_NEAR(due(), 1.0, 0.02);
  node->pause();
  EXPECT_TRUE(std::isinf(due()));
}

// Resting changes only what secondsUntilDue reports. The timer keeps counting and fires in
// whatever frames are run.
TEST_F(Idle, ARestingTimerStillFiresInFramesThatRun) {
  int fired = 0;
  bool resting = true;
  node->schedule("updataTime", [&](float) { ++fired; }, 0.5f);
  node->setTimerResting("updataTime", [&] { return resting; });
  // Just past 1.0 s, so the firings at 0.5 and 1.0 are both in.
  h.advance(1.01);
  EXPECT_EQ(fired, 2);
  EXPECT_TRUE(std::isinf(due()));
  resting = false;
  // The next firing is at 1.5 s, and 1.5 - 1.01 = 0.49.
  EXPECT_NEAR(due(), 0.49, 0.02);
}

// A loop that sleeps until the next deadline and then runs one frame of the
// whole sleep fires every timer when a loop of 1/60 s frames does, with one
// frame per firing instead of sixty a second.
TEST(IdleSleep, SleepingUntilDueFiresTimersOnTime) {
  // Builds the same scene under a fresh harness for each way of driving it, and returns the times
  // at which its timers fired.
  auto runScene = [](const std::function<void()>& drive) {
    Harness h;
    Scene* scene = Scene::make();
    Node* node = Node::make();
    scene->add(node);
    h.run(scene);
    // Shared with the callbacks, because the harness is destroyed after this local and its timers
    // may still hold them.
    auto times = std::make_shared<std::vector<double>>();
    // h.run has already run a frame, so times are taken relative to this point.
    double t0 = Stage::get().time();
    auto stamp = [times, t0](float) { times->push_back(Stage::get().time() - t0); };
    node->schedule("updataTime", stamp, 1.0f);
    node->schedule("blink", stamp, 0.7f, 3, 0.25f);
    node->scheduleOnce("reward", stamp, 2.5f);
    drive();
    return *times;
  };
  const double kSpan = 5.5;
  std::vector<double> byFrames = runScene([&] {
    // 5.5 * 60 = 330 frames.
    for (int i = 0; i < static_cast<int>(kSpan * 60); ++i) Stage::get().frame(1.0f / 60);
  });
  unsigned long wakes = 0;
  std::vector<double> bySleeping = runScene([&] {
    double slept = 0;
    while (slept < kSpan) {
      double d = Stage::get().secondsUntilDue();
      // Stops before a deadline outside the span: after the firing at 5 s the next is at 6 s, past
      // 5.5.
      if (std::isinf(d) || slept + d > kSpan) break;
      Stage::get().frame(static_cast<float>(d));
      slept += d;
      ++wakes;
      // If the answer stayed at 0, slept would not grow and the loop would not end; the cap stops
      // it.
      ASSERT_LT(wakes, 100u) << "woke without anything to fire";
    }
  });
  ASSERT_EQ(bySleeping.size(), byFrames.size());
  // A loop of fixed frames notices a deadline at the end of a frame, up to 1/60 s late; the extra
  // 1e-3 covers rounding.
  for (size_t i = 0; i < byFrames.size(); ++i) EXPECT_NEAR(bySleeping[i], byFrames[i], 1.0 / 60 + 1e-3) << i;
  EXPECT_LE(wakes, byFrames.size());  // a deadline shared by two timers wakes once
}
