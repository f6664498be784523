// Touch order, claiming, swallowing, keys and custom events.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/layer.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

using namespace eng;

namespace {
// Puts touch handlers on three stacked layers of a running scene, drives synthetic taps and drags
// through the harness, and compares the exact order in which the layers heard them. The handlers
// built by Recorder hold its address and append to its one log, so it must stay alive and in place
// while touches can still reach them; the fixture keeps it as a member for that reason. The
// remaining tests count back-key releases and check the order and payload of named custom events.
struct Recorder {
  std::vector<std::string> log;
  TouchHandler handler(const std::string& who, bool claim, bool swallow) {
    TouchHandler h;
    h.swallow = swallow;
    h.began = [this, who, claim](const Touch&) {
      log.push_back(who + " began");
      return claim;
    };
    h.moved = [this, who](const Touch& t) { log.push_back(who + " moved " + std::to_string(int(t.location.x))); };
    h.ended = [this, who](const Touch&) { log.push_back(who + " ended"); };
    return h;
  }
};

struct Layers : ::testing::Test {
  Harness h;
  Scene* scene = nullptr;
  Node *low = nullptr, *mid = nullptr, *top = nullptr;
  Recorder rec;
  void SetUp() override {
    scene = Scene::make();
    low = Layer::make();
    mid = Layer::make();
    top = Layer::make();
    scene->add(low, 0);
    scene->add(top, 5);  // added before mid but drawn above it
    scene->add(mid, 1);
    h.run(scene);
  }
};
}  // namespace

TEST_F(Layers, TopmostInDrawingOrderIsAskedFirst) {
  Input::get().addTouch(low, rec.handler("low", false, false));
  Input::get().addTouch(mid, rec.handler("mid", false, false));
  Input::get().addTouch(top, rec.handler("top", false, false));
  // No handler claims the touch, so the question passes down through all three layers.
  h.tap(Vec2(5, 5));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"top began", "mid began", "low began"}));
}

TEST_F(Layers, SwallowingClaimHidesTheTouchFromBelow) {
  Input::get().addTouch(low, rec.handler("low", true, false));
  Input::get().addTouch(mid, rec.handler("mid", true, true));
  Input::get().addTouch(top, rec.handler("top", false, true));  // a swallower that does not claim hides nothing
  h.down(Vec2(1, 1));
  h.move(Vec2(7, 1));
  h.up(Vec2(7, 1));
  // The low layer would have claimed, but it is missing from the log: after mid's swallowing claim
  // it was not even asked.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"top began", "mid began", "mid moved 7", "mid ended"}));
}

TEST_F(Layers, EveryNonSwallowingClaimantGetsMovesAndEnd) {
  Input::get().addTouch(low, rec.handler("low", true, false));
  Input::get().addTouch(top, rec.handler("top", true, false));
  h.down(Vec2(1, 1));
  h.move(Vec2(3, 1));
  h.up(Vec2(3, 1));
  // Each phase reaches both claimants, top first, before the next phase starts.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"top began", "low began", "top moved 3", "low moved 3", "top ended",
                                               "low ended"}));
}

TEST_F(Layers, RemovedNodeHearsNothingMore) {
  Input::get().addTouch(mid, rec.handler("mid", true, false));
  h.down(Vec2(1, 1));
  // Removal comes between down and up, so a touch already claimed must be dropped halfway, not
  // just future ones.
  mid->removeFromParent();
  h.move(Vec2(2, 1));
  h.up(Vec2(2, 1));
  h.tap(Vec2(1, 1));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"mid began"}));
  EXPECT_EQ(Input::get().listenerCount(), 0u);
}

TEST_F(Layers, BackKeyReachesKeyListenersOnStage) {
  int released = 0;
  KeyHandler k;
  k.released = [&](Key key) {
    if (key == Key::Back) ++released;
  };
  Input::get().addKeys(top, k);
  // The Ref keeps this node alive, so its silence comes from being off the stage and not from
  // having been destroyed.
  Ref<Node> offStage(Node::make());
  // The same handler is registered twice; if the off-stage node heard the key too, the count would
  // be 2.
  Input::get().addKeys(offStage.get(), k);
  h.back();
  EXPECT_EQ(released, 1);
}

TEST(Events, CustomEventsByPriorityThenArrival) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  std::vector<std::string> got;
  // The number after the callback is the priority, and lower runs first: a (1) overtakes b1 (2)
  // although it was added later.
  Input::get().listen("backStepL", [&](void*) { got.push_back("b1"); }, 2);
  int a = Input::get().listen("backStepL", [&](void*) { got.push_back("a"); }, 1);
  Input::get().listen("backStepL", [&](void*) { got.push_back("b2"); }, 2);
  // With priority 0 this would be first in the list if events were not told apart by name.
  Input::get().listen("other", [&](void*) { got.push_back("x"); }, 0);
  Input::get().send("backStepL");
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b1", "b2"}));
  Input::get().remove(a);
  got.clear();
  int value = 7;
  Input::get().listen("ud_used_time", [&](void* d) { got.push_back(std::to_string(*static_cast<int*>(d))); }, 1, scene);
  // The listener gets this very pointer as void*, so sender and listener must agree on the type
  // behind it.
  Input::get().send("ud_used_time", &value);
  EXPECT_EQ(got, (std::vector<std::string>{"7"}));
}
