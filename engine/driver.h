#pragma once
// Drives the engine without a window: virtual time in 1/60 s frames, touches
// and keys in design coordinates, and what was heard (sounds, host calls, log
// lines). The test harness and the script runner both stand on it.
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"

namespace eng {

class Node;

class Driver {
 public:
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  static constexpr double kFrame = 1.0 / 60;

  void frame();
  // Runs whole frames until `seconds` of virtual time have passed.
  void advance(double seconds);
  void down(Vec2 p);
  void move(Vec2 p);
  void up(Vec2 p);
  void tap(Vec2 p);
  // Down, moves in `steps` frames, up.
  void drag(Vec2 from, Vec2 to, int steps = 10);
  void back();
  // Presses and releases a key, then runs one frame.
  void key(Key k);

  // The first visible node with that name, topmost first; null if none.
  Node* find(const std::string& name) const;
  // Any node with that name, visible or not, first in drawing order.
  Node* findAny(const std::string& name) const;
  Vec2 centreOf(const std::string& name) const;
  bool tapNode(const std::string& name);

  // What was heard lately: "music PATH", "effect PATH", host method names, log
  // lines. Each list keeps at least the last kHeardWindow entries (and never
  // twice as many), so a run of any length holds a bounded amount.
  static constexpr size_t kHeardWindow = 10000;
  const std::vector<std::string>& sounds() const { return sounds_; }
  const std::vector<std::string>& hostCalls() const { return hostCalls_; }
  const std::vector<std::string>& logs() const { return logs_; }
  bool played(const std::string& path) const;
  bool logged(const std::string& part) const;
  void forget();
  // Whether what is heard from now on is kept (it is unless told otherwise):
  // a run that asks nothing of it need not hold the last windows.
  void setKeepHeard(bool keep) { keepHeard_ = keep; }

  // Mirror every event to stdout as it happens (scripts).
  void setEcho(bool e) { echo_ = e; }

 private:
  void keep(std::vector<std::string>& heard, std::string entry);

  std::vector<std::string> sounds_, hostCalls_, logs_;
  bool echo_ = false, fingerDown_ = false, keepHeard_ = true;
  bool echoBefore_ = false;  // the log's echo setting before this driver
  Vec2 finger_;
};

}  // namespace eng
