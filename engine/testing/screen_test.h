#pragma once
// The fixture every game's screen tests stand on: a harness (headless engine,
// temporary store, fixed clock) and the helpers each game's fixture would
// otherwise write again: values in the store, tapping a named node, counting
// log lines, sounds and host calls, the screen on stage, and running virtual
// time until something holds.
//
//   class HallTest : public eng::ScreenTest { ... };
//   TEST_F(HallTest, ...) {
//     h.run(SomeHall::createScene());
//     tapNode("start");
//     EXPECT_TRUE(runUntil([&] { return screenName() == "SomeGame"; }, 2.0));
//     EXPECT_EQ(stored("some_key"), 1);
//   }
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace eng {

class ScreenTest : public ::testing::Test {
 public:
  // What stored() answers for a key the store does not hold, unless a fixture says otherwise.
  static constexpr int kNotStored = -12345;
  explicit ScreenTest(int notStored = kNotStored) : notStored_(notStored) {}

  // Public, so that a test's own helper functions can drive the fixture too.

  // ---- the store
  int stored(const std::string& key) { return h.settings().getInt(key, notStored_); }

  // ---- named nodes
  bool visible(const std::string& name) const { return h.find(name) != nullptr; }
  // Taps the topmost visible node of that name; fails the test when there is none.
  void tapNode(const std::string& name) { ASSERT_TRUE(h.tapNode(name)) << "no visible " << name; }
  // Taps it when it is there; whether it was.
  bool tapVisible(const std::string& name) {
    if (!h.find(name)) return false;
    h.tap(h.centreOf(name));
    return true;
  }

  // ---- what was heard
  size_t logsContaining(const std::string& part) const {
    return static_cast<size_t>(std::count_if(h.logs().begin(), h.logs().end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }
  int effectsPlayed(const std::string& path) const {
    return static_cast<int>(std::count(h.sounds().begin(), h.sounds().end(), "effect " + path));
  }
  int hostCallCount(const std::string& method) const {
    return static_cast<int>(std::count(h.hostCalls().begin(), h.hostCalls().end(), method));
  }

  // ---- the screen on stage
  // The running scene's first child (the screen a plain scene holds), or null.
  static Node* screen() {
    Node* scene = Stage::get().scene();
    if (!scene || scene->childCount() == 0) return nullptr;
    return scene->childList()[0].get();
  }
  // The class of the screen on stage: the running scene's own when it is a
  // screen class of its own, else its first child's; "" when there is none.
  static std::string screenName() {
    Node* scene = Stage::get().scene();
    if (!scene) return "";
    if (scene->className() != "Scene") return scene->className();
    Node* first = screen();
    return first ? first->className() : "";
  }

  // ---- virtual time
  // Runs frames until `done` holds, at most `limit` seconds; whether it held.
  bool runUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += Driver::kFrame) {
      if (done()) return true;
      h.frame();
    }
    return done();
  }

  Harness h;

 private:
  int notStored_;
};

}  // namespace eng
