// Timers and actions in virtual time.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/tests/on_stage.h"

using namespace eng;

namespace {
using testing_support::OnStage;
}  // namespace

TEST_F(OnStage, RepeatingTimerKeepsExactTime) {
  int fired = 0;
  float sum = 0;
  // Twenty firings of 0.05 s fill one second. The sum of the reported steps must match it too, so
  // rounding to frames may not build up.
  node->schedule("updataTime", [&](float dt) { ++fired; sum += dt; }, 0.05f);
  h.advance(1.0);
  EXPECT_EQ(fired, 20);
  EXPECT_NEAR(sum, 1.0f, 1e-4);
}

TEST_F(OnStage, TimerWithRepeatCountAndFirstDelay) {
  std::vector<double> at;
  double t0 = Stage::get().time();
  // The last three arguments are the interval, the number of repeats and the first delay: 1.0,
  // then 1.0 + 0.5, then 1.0 + 2 * 0.5. After the last repeat the key is no longer scheduled.
  node->schedule("k", [&](float) { at.push_back(Stage::get().time() - t0); }, 0.5f, 2, 1.0f);
  h.advance(5);
  ASSERT_EQ(at.size(), 3u);  // the first firing and two repeats
  EXPECT_NEAR(at[0], 1.0, 1e-3);
  EXPECT_NEAR(at[1], 1.5, 1e-3);
  EXPECT_NEAR(at[2], 2.0, 1e-3);
  EXPECT_FALSE(node->isScheduled("k"));
}

TEST_F(OnStage, OneShotTimerFiresOnce) {
  int fired = 0;
  node->scheduleOnce("once", [&](float) { ++fired; }, 0.3f);
  // 0.25 s is short of the 0.3 s delay, and the next step reaches 0.35 s. The two further seconds
  // would expose a timer that repeats.
  h.advance(0.25);
  EXPECT_EQ(fired, 0);
  h.advance(0.1);
  EXPECT_EQ(fired, 1);
  h.advance(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(OnStage, SchedulingAKeyAgainChangesItsInterval) {
  int fired = 0;
  auto fn = [&](float) { ++fired; };
  node->schedule("k", fn, 1.0f);
  // The same key replaces the first timer. If both were kept, the one-second timer would add an
  // eleventh firing.
  node->schedule("k", fn, 0.1f);
  h.advance(1.0);
  EXPECT_EQ(fired, 10);
  node->unschedule("k");
  h.advance(1.0);
  EXPECT_EQ(fired, 10);
}

TEST_F(OnStage, TimeScaleSpeedsTimersAndActions) {
  int fired = 0;
  node->schedule("k", [&](float) { ++fired; }, 0.1f);
  node->run(act::moveTo(1, Vec2(100, 0)));
  Stage::get().setTimeScale(2);
  // A quarter second at double speed is half a second of scaled time: five firings at 0.1 s, and
  // half of the 100-unit move.
  h.advance(0.25);
  EXPECT_EQ(fired, 5);
  EXPECT_NEAR(node->x(), 50, 0.01);
  Stage::get().setTimeScale(1);
}

TEST_F(OnStage, PausingANodeStopsOnlyItsOwnWork) {
  auto* other = Node::make();
  scene->add(other);
  int mine = 0, theirs = 0;
  node->schedule("k", [&](float) { ++mine; }, 0.1f);
  other->schedule("k", [&](float) { ++theirs; }, 0.1f);
  node->run(act::moveBy(1, Vec2(60, 0)));
  node->pause();
  h.advance(0.5);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(theirs, 5);
  EXPECT_EQ(node->x(), 0);
  // Time spent paused is not made up. Half a second after resuming gives five firings, not ten,
  // and 30 of the 60 units.
  node->resume();
  h.advance(0.5);
  EXPECT_EQ(mine, 5);
  EXPECT_NEAR(node->x(), 30, 0.01);
}

TEST_F(OnStage, EnginePauseFreezesTimeButNotInput) {
  int fired = 0, touched = 0;
  node->schedule("k", [&](float) { ++fired; }, 0.1f);
  node->run(act::moveBy(1, Vec2(60, 0)));
  TouchHandler th;
  th.began = [&](const Touch&) { ++touched; return true; };
  Input::get().addTouch(node, th);
  Stage::get().pauseAll();
  h.advance(1);
  // The tap must arrive while timers and actions stand still, so a pause menu can still be
  // operated.
  h.tap(Vec2(10, 10));
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(node->x(), 0);
  EXPECT_EQ(touched, 1);
  Stage::get().resumeAll();
  h.advance(0.5);
  EXPECT_EQ(fired, 5);
}

TEST_F(OnStage, StoppedLoopResumesTimersAndActionsWhereTheyStood) {
  int fired = 0;
  node->schedule("k", [&](float) { ++fired; }, 0.1f);
  node->run(act::moveBy(1, Vec2(60, 0)));
  h.advance(0.5);
  Stage::get().stopLoop();
  // Ten seconds pass with the loop stopped and count for nothing. After the restart the timer goes
  // on from 5 to 10 and the move from 30 to 60, with no jump to catch up.
  h.advance(10);
  EXPECT_EQ(fired, 5);
  EXPECT_NEAR(node->x(), 30, 0.01);
  Stage::get().startLoop();
  h.advance(0.5);
  EXPECT_EQ(fired, 10);
  EXPECT_NEAR(node->x(), 60, 0.01);
}

TEST_F(OnStage, SequenceOfInstantStepsFinishesInOneFrame) {
  std::vector<int> order;
  node->run(act::sequence({act::call([&] { order.push_back(1); }), act::hide(),
                           act::call([&] { order.push_back(2); }), act::show(),
                           act::call([&] { order.push_back(3); })}));
  // Steps without duration must not cost a frame each. Hide and show also run in order, which
  // leaves the node visible.
  h.frame();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(node->visible());
  EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(OnStage, SequenceDurationsAddUpExactly) {
  double calledAt = -1, t0 = Stage::get().time();
  node->run(act::sequence({act::moveBy(0.2f, Vec2(50, 0)), act::delay(0.3f),
                           act::call([&] { calledAt = Stage::get().time() - t0; })}));
  h.advance(0.2);
  EXPECT_NEAR(node->x(), 50, 1e-3);
  // The callback is due at 0.2 + 0.3 = 0.5 s. Starting each step late would push it beyond the
  // tolerance.
  h.advance(0.3);
  EXPECT_NEAR(calledAt, 0.5, 1e-3);
}

TEST_F(OnStage, CallbackMayRemoveItsOwnNode) {
  bool after = false;
  // The node leaves its parent while its own action is running, so the runner has to cope with
  // losing the sequence it is stepping through.
  node->run(act::sequence({act::delay(0.1f), act::call([&] { node->removeFromParent(); }),
                           act::call([&] { after = true; })}));
  h.advance(0.2);
  EXPECT_EQ(scene->childCount(), 0u);
  EXPECT_FALSE(after);  // the rest of a removed node's sequence does not run
  auto* n2 = Node::make();
  scene->add(n2);
  n2->run(act::sequence({act::delay(0.1f), act::removeSelf()}));
  h.advance(0.2);
  EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(OnStage, EasingAndCurvesEndExactlyOnTarget) {
  struct Case {
    const char* what;
    std::function<Action*()> action;  // made when run: unclaimed actions die with the frame
    Vec2 end;
  };
  // The set mixes absolute targets with relative offsets. Both share one expected end because the
  // node is put back at the origin before each case.
  std::vector<Case> cases = {
      {"ease out", [] { return act::easeOut(act::moveTo(0.5f, Vec2(100, 40)), 0.5f); }, Vec2(100, 40)},
      {"sine out", [] { return act::sineOut(act::moveBy(0.5f, Vec2(-20, 10))); }, Vec2(-20, 10)},
      {"bezier to", [] { return act::bezierTo(0.5f, Vec2(241, 780), Vec2(20, 780), Vec2(20, 921)); }, Vec2(20, 921)},
      {"bezier by", [] { return act::bezierBy(0.5f, Vec2(10, 100), Vec2(20, 100), Vec2(30, 0)); }, Vec2(30, 0)},
      {"jump", [] { return act::jumpBy(0.5f, Vec2(40, 0), 30, 2); }, Vec2(40, 0)},
      {"eased sequence",
       [] { return act::easeOut(act::sequence({act::moveBy(0.25f, Vec2(10, 0)), act::moveBy(0.25f, Vec2(0, 10))}), 2); },
       Vec2(10, 10)},
  };
  for (auto& c : cases) {
    node->setPosition(0, 0);
    node->run(c.action());
    h.advance(0.5);
    EXPECT_NEAR(node->x(), c.end.x, 1e-3) << c.what;
    EXPECT_NEAR(node->y(), c.end.y, 1e-3) << c.what;
    // The action must be finished at exactly its 0.5 s, or it would still be moving the node in
    // the next case.
    EXPECT_EQ(node->actionCount(), 0u) << c.what;
  }
}

TEST_F(OnStage, ScaleFadeRotateAndRepeat) {
  node->run(act::spawn({act::scaleTo(0.5f, 2), act::fadeOut(0.5f), act::rotateBy(0.5f, 90)}));
  // Halfway through, the scale is 1.5 between 1 and 2, and the opacity is about 128 of 255.
  h.advance(0.25);
  EXPECT_NEAR(node->scale(), 1.5, 1e-3);
  EXPECT_NEAR(node->opacity(), 128, 1);
  h.advance(0.25);
  EXPECT_NEAR(node->scale(), 2, 1e-3);
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_NEAR(node->rotation(), 90, 1e-3);
  int n = 0;
  node->run(act::repeat(act::sequence({act::delay(0.1f), act::call([&] { ++n; })}), 3));
  // Three repeats of 0.1 s end after 0.3 s. The rest of the second shows that no fourth one
  // follows.
  h.advance(1);
  EXPECT_EQ(n, 3);
  int forever = 0;
  node->run(act::forever(act::sequence({act::delay(0.1f), act::call([&] { ++forever; })})));
  h.advance(1);
  EXPECT_EQ(forever, 10);
}

TEST_F(OnStage, MovesAddUpWithDirectChanges) {
  node->run(act::moveBy(1, Vec2(0, -100)));
  h.advance(0.5);
  // The move must add its step to the current position. Writing start plus progress each frame
  // would undo this slide and put x back to 0.
  node->setPositionX(node->x() + 50);  // a sideways slide during a fall
  h.advance(0.5);
  EXPECT_NEAR(node->x(), 50, 1e-3);
  EXPECT_NEAR(node->y(), -100, 1e-3);
}

TEST(Timers, NodeOffStageDoesNotTickUntilItEnters) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  // The reference keeps the node alive while no parent holds it.
  Ref<Node> n(Node::make());
  int fired = 0;
  n->schedule("k", [&](float) { ++fired; }, 0.1f);
  n->run(act::moveBy(1, Vec2(10, 0)));
  h.advance(0.5);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(n->x(), 0);
  scene->add(n.get());
  // Counting starts when the node enters: five firings, not the ten that a full second since
  // scheduling would give.
  h.advance(0.5);
  EXPECT_EQ(fired, 5);
}
