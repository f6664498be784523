#include "engine/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/take_out.h"

namespace eng {
namespace {
// Frames of 1/60 s add up to 0.05 s only up to rounding; allow for it.
constexpr float kSlack = 1e-5f;
// A timer never fires more often than this in one frame, even after a long stall.
constexpr int kMaxCatchUp = 100;
// A plain flag, readable for the whole of the program's end, after the scheduler too.
bool gone = false;
}  // namespace

Scheduler& Scheduler::get() {
  static Scheduler s;
  return s;
}

bool Scheduler::alive() { return !gone; }

Scheduler::~Scheduler() {
  clear();
  gone = true;
}

void Scheduler::schedule(Node* target, const std::string& key, Node::TimerFn fn, float interval, unsigned repeat,
                         float delay) {
  if (!target || !fn) return;
  for (auto& t : timers_) {
    if (!t->dead && t->target == target && t->key == key) {
      // Scheduling a key again only changes its interval.
      t->interval = std::max(0.0f, interval);
      return;
    }
  }
  auto t = std::make_shared<Timer>();
  t->target = target;
  t->key = key;
  t->fn = std::move(fn);
  t->interval = std::max(0.0f, interval);
  t->repeat = repeat;
  t->delay = std::max(0.0f, delay);
  t->waiting = t->delay > 0;
  timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  for (auto& t : timers_)
    if (t->target == target && t->key == key) t->dead = true;
}

void Scheduler::unscheduleAll(Node* target) {
  for (auto& t : timers_)
    if (t->target == target) t->dead = true;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
  for (auto& t : timers_)
    if (!t->dead && t->target == target && t->key == key) return true;
  return false;
}

size_t Scheduler::count() const {
  return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](auto& t) { return !t->dead; }));
}

float Scheduler::secondsUntilDue() const {
  float soonest = std::numeric_limits<float>::infinity();
  for (auto& t : timers_) {
    if (t->dead || !t->target->running() || t->target->paused()) continue;
    // Mirrors tick(): a waiting timer counts down its delay, a running one its interval.
    float span = t->waiting ? t->delay : t->interval;
    if (!t->waiting && t->interval <= 0) return 0;
    soonest = std::min(soonest, std::max(0.0f, span - t->elapsed));
  }
  return soonest;
}

void Scheduler::fire(Timer& t, float dt) {
  Ref<Node> guard(t.target);  // the callback may remove its own node
  ++t.fired;
  if (t.repeat != Node::kForever && t.fired > t.repeat) t.dead = true;
  auto fn = t.fn;  // the callback may reschedule and replace this timer's function
  fn(dt);
}

void Scheduler::tick(float dt) {
  std::vector<std::shared_ptr<Timer>> now = timers_;
  for (auto& tp : now) {
    Timer& t = *tp;
    if (t.dead || !t.target->running() || t.target->paused()) continue;
    t.elapsed += dt;
    if (t.waiting) {
      if (t.elapsed + kSlack < t.delay) continue;
      t.elapsed -= t.delay;
      if (t.elapsed < 0) t.elapsed = 0;
      t.waiting = false;
      fire(t, t.delay > 0 ? t.delay : dt);
      if (t.interval <= 0) t.elapsed = 0;
      continue;
    }
    if (t.interval <= 0) {
      t.elapsed = 0;
      fire(t, dt);
      continue;
    }
    for (int n = 0; n < kMaxCatchUp && !t.dead && t.elapsed + kSlack >= t.interval; ++n) {
      t.elapsed -= t.interval;
      if (t.elapsed < 0) t.elapsed = 0;
      fire(t, t.interval);
      if (!t.target->running() || t.target->paused()) break;
    }
    if (t.elapsed >= t.interval) t.elapsed = 0;  // after a stall, do not owe more firings
  }
  takeOut(timers_, [](auto& t) { return t->dead; });
}

void Scheduler::clear() { takeAll(timers_); }

}  // namespace eng
