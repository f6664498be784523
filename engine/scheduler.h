#pragma once
// Timers by node and key, and per-frame updates. Timers fire in virtual time;
// a timer whose interval has passed several times in one long frame fires that
// many times, so clocks built on timers keep exact time.
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

class Scheduler {
 public:
  static Scheduler& get();
  // False once the scheduler is gone at the program's end; a node that outlives
  // it (held by another static) has no timers left to stop.
  static bool alive();
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  void schedule(Node* target, const std::string& key, Node::TimerFn fn, float interval, unsigned repeat,
                float delay);
  void unschedule(Node* target, const std::string& key);
  void unscheduleAll(Node* target);
  bool isScheduled(const Node* target, const std::string& key) const;
  size_t count() const;
  // Virtual seconds until the soonest timer of a running, unpaused node fires:
  // 0 while a per-frame update runs, infinity when no timer can fire.
  float secondsUntilDue() const;
  void tick(float dt);
  void clear();

 private:
  struct Timer {
    Node* target;
    std::string key;
    Node::TimerFn fn;
    float interval;
    unsigned repeat;
    float delay;
    float elapsed = 0;
    unsigned fired = 0;
    bool waiting;  // still in its first delay
    bool dead = false;
  };
  void fire(Timer& t, float dt);
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace eng
