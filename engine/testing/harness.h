#pragma once
// The test harness: a headless engine with a temporary settings store, a fixed
// clock, a recording audio backend, and a Driver for touches, keys and time.
//
//   Harness h;
//   h.clock("2026-12-23T10:00:00");
//   h.run(SomeScreen::createScene());
//   h.tap(h.centreOf("prop_1"));
//   h.advance(1.5);
#include <string>

#include "engine/driver.h"
#include "engine/settings.h"

namespace eng {

class Node;
class RecordingAudio;

class Harness : public Driver {
 public:
  explicit Harness(const std::string& clockIso = "2026-12-23T10:00:00");
  ~Harness();

  void clock(const std::string& iso);
  // Makes scene the running scene and runs one frame.
  void run(Node* scene);
  Settings& settings();
  // Closes and reopens the store as a restarted app would find it.
  void reopenStore();
  const std::string& dataDir() const { return dir_; }
  RecordingAudio& audio();
  // The text or picture a visible node shows ("" when there is no such node).
  std::string text(const std::string& name) const;
  std::string picture(const std::string& name) const;

 private:
  std::string dir_;
};

}  // namespace eng
