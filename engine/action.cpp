/*
 * Changes nodes over time. The runner's step passes frame time to an action's advance, which for a
 * plain timed action becomes a share from 0 to 1 given to apply, where the node is changed.
 * Whatever time an action doesn't need is returned, so sequences and repeats can hand it to what
 * comes next without drifting. Easing skips advance and gives apply a bent share, which is why
 * composites can turn a share back into time. An action must be started before it is advanced, and
 * starting it again resets it.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/take_out.h"

namespace eng {
namespace {
// Frame times added up in floats can end a hair short of the duration. Within this margin the
// action counts as finished and doesn't take another frame.
constexpr float kSlack = 1e-5f;
}

// Clears the end and cancel marks, which lets Repeat run the same object again.
void Action::start(Node* target) {
  target_ = target;
  done_ = false;
  cancelled_ = false;
}

void TimedAction::start(Node* target) {
  Action::start(target);
  elapsed_ = 0;
}

// Returns the time left over after the end. With duration 0.5, 0.4 elapsed and a dt of 0.25, it
// applies 1 and returns 0.15. Finishing within the slack returns 0, never a negative time.
float TimedAction::advance(float dt) {
  if (done_) return dt;
  elapsed_ += dt;
  if (elapsed_ + kSlack >= duration_) {
    float left = std::max(0.0f, elapsed_ - duration_);
    elapsed_ = duration_;
    apply(1.0f);
    done_ = true;
    return left;
  }
  // The test keeps a zero duration from being divided by.
  apply(duration_ > 0 ? elapsed_ / duration_ : 1.0f);
  return 0;
}

namespace {

// Takes no time, so the whole dt goes on to the next action. done_ is set before act, so code
// called from act already finds this action finished.
class Instant : public Action {
 public:
  float advance(float dt) override {
    if (!done_) {
      done_ = true;
      act();
    }
    return dt;
  }
  virtual void act() = 0;
};

class Call : public Instant {
 public:
  explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
  void act() override {
    if (fn_) fn_();
  }

 private:
  std::function<void()> fn_;
};

class ShowHide : public Instant {
 public:
  explicit ShowHide(bool show) : show_(show) {}
  void act() override { target_->setVisible(show_); }

 private:
  bool show_;
};

// The runner's step holds a reference to the node during advance, so the node outlasts its own
// removal until that step is through with it.
class RemoveSelf : public Instant {
 public:
  void act() override { target_->removeFromParent(true); }
};

class Delay : public TimedAction {
 public:
  using TimedAction::TimedAction;
  void apply(float) override {}
};

// Composite actions drive their parts by time, so they can also be eased.
class Composite : public TimedAction {
 public:
  // Null parts are dropped, so callers may pass a null for a step they don't want. The duration
  // starts at 0 and the derived constructors work it out from the parts that were kept.
  explicit Composite(std::vector<Action*> parts) : TimedAction(0) {
    for (Action* a : parts)
      if (a) parts_.push_back(Ref<Action>(a));
  }
  // Passes the cancel down, so nested composites stop as well.
  void cancel() override {
    Action::cancel();
    for (auto& p : parts_) p->cancel();
  }

 protected:
  std::vector<Ref<Action>> parts_;
};

class Sequence : public Composite {
 public:
  explicit Sequence(std::vector<Action*> steps) : Composite(std::move(steps)) {
    for (auto& p : parts_) duration_ += p->duration();
  }
  // Only rewinds. Each step is started when its turn comes, so that it reads the node as the steps
  // before it left it.
  void start(Node* target) override {
    TimedAction::start(target);
    index_ = 0;
    begun_ = false;
    time_ = 0;
  }
  // Runs as many steps as the time allows. With steps of 0.2 and 0.5 and a dt of 0.3, the first
  // returns 0.1 and the second starts and uses it in the same frame.
  float advance(float dt) override {
    float left = dt;
    while (index_ < parts_.size()) {
      // A callback in one step may cancel the sequence, and the next step must then not start.
      if (cancelled_) return 0;
      Action* step = parts_[index_].get();
      if (!begun_) {
        step->start(target_);
        begun_ = true;
      }
      left = step->advance(left);
      if (!step->done()) return 0;
      ++index_;
      begun_ = false;
    }
    done_ = true;
    return left;
  }
  // Turns the share into time and advances by the difference. With duration 2, going from 0.25 to
  // 0.75 advances 1 second. A share that falls back advances nothing, since steps cannot run in
  // reverse.
  void apply(float t) override {
    float goal = t * duration_;
    float dt = goal - time_;
    time_ = goal;
    if (dt >= 0) advance(dt);
  }

 private:
  size_t index_ = 0;
  bool begun_ = false;
  float time_ = 0;
};

class Spawn : public Composite {
 public:
  explicit Spawn(std::vector<Action*> parts) : Composite(std::move(parts)) {
    for (auto& p : parts_) duration_ = std::max(duration_, p->duration());
  }
  // All parts start together, so each reads the node before the others have changed it.
  void start(Node* target) override {
    TimedAction::start(target);
    for (auto& p : parts_) p->start(target);
    time_ = 0;
  }
  float advance(float dt) override {
    float left = dt;
    bool all = true;
    for (auto& p : parts_) {
      if (cancelled_) return 0;
      // A part that ended in an earlier frame has no say in the time left over.
      if (p->done()) continue;
      float l = p->advance(dt);
      // The longest part decides what remains. With parts of 0.1 and 0.25 and a dt of 0.3, they
      // return 0.2 and 0.05, and 0.05 is passed on.
      if (p->done())
        left = std::min(left, l);
      else
        all = false;
    }
    if (!all) return 0;
    done_ = true;
    return left;
  }
  void apply(float t) override {
    float goal = t * duration_;
    float dt = goal - time_;
    time_ = goal;
    if (dt >= 0) advance(dt);
  }

 private:
  float time_ = 0;
};

// Moves add up with other changes of position made while they run: each step
// moves by its share of the way from wherever the node is now.
class MoveBy : public TimedAction {
 public:
  MoveBy(float d, Vec2 delta) : TimedAction(d), delta_(delta) {}
  void start(Node* target) override {
    TimedAction::start(target);
    begin_ = last_ = target->position();
    // Must come after begin_ is set, because MoveTo works out its distance from it.
    prepare();
  }
  virtual void prepare() {}
  void apply(float t) override {
    Vec2 now = target_->position();
    // The gap between now and last_ is what others moved the node, so the start shifts by it. For
    // a move of 100 from 0, halfway is 50; if something pushes the node to 60, the start becomes
    // 10 and the end 110.
    begin_ += now - last_;
    last_ = begin_ + delta_ * t;
    target_->setPosition(last_);
  }

 protected:
  Vec2 delta_, begin_, last_;
};

// The distance is fixed at the start, so a move running alongside shifts the end point too.
class MoveTo : public MoveBy {
 public:
  MoveTo(float d, Vec2 to) : MoveBy(d, {}), to_(to) {}
  void prepare() override { delta_ = to_ - begin_; }

 private:
  Vec2 to_;
};

// One coordinate of a cubic Bezier curve: a at t = 0, d at t = 1, pulled towards b and c between.
// For 0, 0, 10, 10 at 0.5 it gives 3.75 + 1.25 = 5.
float bezierAt(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

class BezierBy : public TimedAction {
 public:
  BezierBy(float d, Vec2 c1, Vec2 c2, Vec2 end, bool absolute)
      : TimedAction(d), c1_(c1), c2_(c2), end_(end), absolute_(absolute) {}
  void start(Node* target) override {
    TimedAction::start(target);
    begin_ = last_ = target->position();
    // The given points stay untouched and the working copies are made anew, so a restart from
    // another position gets its own offsets.
    r1_ = c1_;
    r2_ = c2_;
    re_ = end_;
    // Absolute points become offsets from the start, because apply draws the curve from 0.
    if (absolute_) {
      r1_ = c1_ - begin_;
      r2_ = c2_ - begin_;
      re_ = end_ - begin_;
    }
  }
  void apply(float t) override {
    Vec2 off(bezierAt(0, r1_.x, r2_.x, re_.x, t), bezierAt(0, r1_.y, r2_.y, re_.y, t));
    Vec2 now = target_->position();
    begin_ += now - last_;
    last_ = begin_ + off;
    target_->setPosition(last_);
  }

 private:
  Vec2 c1_, c2_, end_, r1_, r2_, re_, begin_, last_;
  bool absolute_;
};

class JumpBy : public TimedAction {
 public:
  // A jump count below 1 is taken as 1.
  JumpBy(float d, Vec2 delta, float height, int jumps)
      : TimedAction(d), delta_(delta), height_(height), jumps_(std::max(1, jumps)) {}
  void start(Node* target) override {
    TimedAction::start(target);
    begin_ = last_ = target->position();
  }
  void apply(float t) override {
    // frac is the progress within the current jump, and 4 * frac * (1 - frac) is an arc that peaks
    // at 1 in the middle. With two jumps, t = 0.25 gives 0.5, the top of the first.
    float frac = std::fmod(t * jumps_, 1.0f);
    // The arc is zero at the end, so the node lands on delta itself.
    if (t >= 1.0f) frac = 0;
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    Vec2 now = target_->position();
    begin_ += now - last_;
    last_ = begin_ + Vec2(delta_.x * t, y);
    target_->setPosition(last_);
  }

 private:
  Vec2 delta_, begin_, last_;
  float height_;
  int jumps_;
};

class ScaleTo : public TimedAction {
 public:
  ScaleTo(float d, float sx, float sy, bool relative) : TimedAction(d), sx_(sx), sy_(sy), relative_(relative) {}
  void start(Node* target) override {
    TimedAction::start(target);
    fx_ = target->scaleX();
    fy_ = target->scaleY();
    // A relative factor multiplies the scale found at the start: 1.5 on a node at 2 ends at 3,
    // while an absolute 1.5 ends at 1.5. Repeating a relative scale therefore compounds.
    ex_ = relative_ ? fx_ * sx_ : sx_;
    ey_ = relative_ ? fy_ * sy_ : sy_;
  }
  void apply(float t) override { target_->setScale(fx_ + (ex_ - fx_) * t, fy_ + (ey_ - fy_) * t); }

 private:
  float sx_, sy_, fx_ = 1, fy_ = 1, ex_ = 1, ey_ = 1;
  bool relative_;
};

class FadeTo : public TimedAction {
 public:
  FadeTo(float d, uint8_t to) : TimedAction(d), to_(to) {}
  void start(Node* target) override {
    TimedAction::start(target);
    from_ = target->opacity();
  }
  void apply(float t) override {
    float v = from_ + (static_cast<float>(to_) - from_) * t;
    // Clamped before the cast, because a float outside 0 to 255 has no valid uint8_t value. Fading
    // from 255 to 0 at 0.25 gives 191.25, stored as 191.
    target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))));
  }

 private:
  uint8_t to_;
  float from_ = 255;
};

class TintTo : public TimedAction {
 public:
  TintTo(float d, Color3 to) : TimedAction(d), to_(to) {}
  void start(Node* target) override {
    TimedAction::start(target);
    from_ = target->color();
  }
  void apply(float t) override {
    // The subtraction is done in int, so a falling channel works: 200 to 100 at 0.5 gives 150.
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    target_->setColor(Color3(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
  }

 private:
  Color3 to_, from_;
};

class RotateTo : public TimedAction {
 public:
  RotateTo(float d, float deg, bool relative) : TimedAction(d), deg_(deg), relative_(relative) {}
  void start(Node* target) override {
    TimedAction::start(target);
    from_ = target->rotation();
    if (relative_) {
      by_ = deg_;
    } else {
      // The short way round.
      float from = std::fmod(from_, 360.0f);
      // From 350 to 10 the difference is -340, which becomes +20, so the node turns through 360 to
      // 370 and not back almost a full circle.
      by_ = std::fmod(deg_, 360.0f) - from;
      if (by_ > 180) by_ -= 360;
      if (by_ < -180) by_ += 360;
      // The difference was taken from the reduced angle, so apply must start from it too. A node
      // at 730 continues from 10, which looks the same.
      from_ = from;
    }
  }
  void apply(float t) override { target_->setRotation(from_ + by_ * t); }

 private:
  float deg_, from_ = 0, by_ = 0;
  bool relative_;
};

// Only the outer action counts time. The inner one is started and then driven through apply alone,
// so its own advance is not used.
class Ease : public TimedAction {
 public:
  enum Kind { In, Out, InOut, SineIn, SineOut };
  Ease(TimedAction* inner, Kind kind, float rate)
      : TimedAction(inner ? inner->duration() : 0), inner_(inner), kind_(kind), rate_(rate) {}
  void start(Node* target) override {
    TimedAction::start(target);
    if (inner_) inner_->start(target);
  }
  void cancel() override {
    Action::cancel();
    if (inner_) inner_->cancel();
  }
  void apply(float t) override {
    if (inner_) inner_->apply(curve(t));
  }
  // With rate 2, In gives 0.25 at t = 0.5. InOut joins two halves that meet at 0.5: t = 0.25 gives
  // 0.125 and t = 0.75 gives 0.875. Out raises to the inverse of the rate, so the rate must not be
  // zero. The sine curves ignore it.
  float curve(float t) const {
    switch (kind_) {
      case In: return std::pow(t, rate_);
      case Out: return std::pow(t, 1.0f / rate_);
      case InOut: {
        float s = t * 2;
        return s < 1 ? 0.5f * std::pow(s, rate_) : 1.0f - 0.5f * std::pow(2 - s, rate_);
      }
      case SineIn: return 1.0f - std::cos(t * kPi / 2);
      case SineOut: return std::sin(t * kPi / 2);
    }
    return t;
  }

 private:
  Ref<TimedAction> inner_;
  Kind kind_;
  float rate_;
};

// Not a TimedAction, since it may have no end, so the easing functions return it unchanged.
class Repeat : public Action {
 public:
  Repeat(Action* inner, unsigned times) : inner_(inner), times_(times) {}
  void start(Node* target) override {
    Action::start(target);
    count_ = 0;
    if (inner_) inner_->start(target);
    // Finished at once when there is nothing to run. This also keeps advance from reaching a null
    // inner action.
    if (!inner_ || times_ == 0) done_ = true;
  }
  float duration() const override {
    // An endless repeat has no total, so it adds nothing to the duration of a sequence that holds
    // it.
    if (!inner_ || times_ == Node::kForever) return 0;
    return inner_->duration() * static_cast<float>(times_);
  }
  void cancel() override {
    Action::cancel();
    if (inner_) inner_->cancel();
  }
  float advance(float dt) override {
    if (done_) return dt;
    float left = dt;
    for (;;) {
      // Time left from one round goes into the next. With an inner duration of 0.2 and a dt of
      // 0.5, two rounds finish and the third begins with 0.1.
      left = inner_->advance(left);
      // Checked before the restart, because starting again would clear the inner action's cancel
      // mark.
      if (cancelled_ || !inner_->done()) return 0;
      ++count_;
      if (times_ != Node::kForever && count_ >= times_) {
        done_ = true;
        return left;
      }
      inner_->start(target_);
      // An inner action that takes no time runs once per frame, not for ever.
      if (inner_->duration() <= 0 || left <= 0) return 0;
    }
  }

 private:
  Ref<Action> inner_;
  unsigned times_;
  unsigned count_ = 0;
};

template <class T, class... A>
Action* makeAction(A&&... args) {
  return pooled(new T(std::forward<A>(args)...));
}

// A null action fails the cast as well and comes back as null, which composites and the runner
// accept.
Action* ease(Action* inner, Ease::Kind kind, float rate) {
  auto* timed = dynamic_cast<TimedAction*>(inner);
  if (!timed) return inner;  // nothing to ease: run it as it is
  return makeAction<Ease>(timed, kind, rate);
}

}  // namespace

namespace act {
Action* delay(float s) { return makeAction<Delay>(s); }
Action* call(std::function<void()> fn) { return makeAction<Call>(std::move(fn)); }
Action* sequence(std::vector<Action*> steps) { return makeAction<Sequence>(std::move(steps)); }
Action* spawn(std::vector<Action*> parts) { return makeAction<Spawn>(std::move(parts)); }
Action* moveTo(float s, Vec2 to) { return makeAction<MoveTo>(s, to); }
Action* moveBy(float s, Vec2 d) { return makeAction<MoveBy>(s, d); }
Action* scaleTo(float s, float k) { return makeAction<ScaleTo>(s, k, k, false); }
Action* scaleTo(float s, float sx, float sy) { return makeAction<ScaleTo>(s, sx, sy, false); }
Action* scaleBy(float s, float k) { return makeAction<ScaleTo>(s, k, k, true); }
Action* scaleBy(float s, float sx, float sy) { return makeAction<ScaleTo>(s, sx, sy, true); }
Action* fadeIn(float s) { return makeAction<FadeTo>(s, 255); }
Action* fadeOut(float s) { return makeAction<FadeTo>(s, 0); }
Action* fadeTo(float s, uint8_t o) { return makeAction<FadeTo>(s, o); }
Action* rotateTo(float s, float deg) { return makeAction<RotateTo>(s, deg, false); }
Action* rotateBy(float s, float deg) { return makeAction<RotateTo>(s, deg, true); }
Action* tintTo(float s, Color3 c) { return makeAction<TintTo>(s, c); }
Action* jumpBy(float s, Vec2 d, float h, int n) { return makeAction<JumpBy>(s, d, h, n); }
Action* bezierTo(float s, Vec2 c1, Vec2 c2, Vec2 end) { return makeAction<BezierBy>(s, c1, c2, end, true); }
Action* bezierBy(float s, Vec2 c1, Vec2 c2, Vec2 end) { return makeAction<BezierBy>(s, c1, c2, end, false); }
Action* easeIn(Action* a, float rate) { return ease(a, Ease::In, rate); }
Action* easeOut(Action* a, float rate) { return ease(a, Ease::Out, rate); }
Action* easeInOut(Action* a, float rate) { return ease(a, Ease::InOut, rate); }
Action* sineIn(Action* a) { return ease(a, Ease::SineIn, 1); }
Action* sineOut(Action* a) { return ease(a, Ease::SineOut, 1); }
Action* repeat(Action* a, unsigned n) { return makeAction<Repeat>(a, n); }
Action* forever(Action* a) { return makeAction<Repeat>(a, Node::kForever); }
Action* show() { return makeAction<ShowHide>(true); }
Action* hide() { return makeAction<ShowHide>(false); }
Action* removeSelf() { return makeAction<RemoveSelf>(); }
}  // namespace act

namespace {
// A plain flag, readable for the whole of the program's end, after the runner too.
bool runnerGone = false;
}  // namespace

// Built on first use and destroyed at program end, so code that may run later than that should ask
// alive first.
ActionRunner& ActionRunner::get() {
  static ActionRunner r;
  return r;
}

bool ActionRunner::alive() { return !runnerGone; }

ActionRunner::~ActionRunner() {
  // Runs before the flag changes, so anything released here still sees the runner as alive.
  clear();
  runnerGone = true;
}

void ActionRunner::add(Action* action, Node* target) {
  if (!action || !target) return;
  // Starts at once, not at the next step, so the action records the node's state as it is now.
  action->start(target);
  (stepping_ ? added_ : entries_).push_back(Entry{Ref<Action>(action), target});
}

// Marks the entry and leaves it in the list, because step may be walking it. The cancel stops a
// composite that is in the middle of its parts.
void ActionRunner::remove(Action* action) {
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (e.action.get() == action && !e.dead) {
        e.dead = true;
        e.action->cancel();
      }
}

void ActionRunner::removeAllFor(Node* target) {
  // Searches the waiting list too, so an action added earlier in the same step is also stopped.
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (e.target == target && !e.dead) {
        e.dead = true;
        e.action->cancel();
      }
}

// Compares the tag of the added action itself. Tags on parts inside a composite are not looked at.
void ActionRunner::removeByTag(Node* target, int tag) {
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (e.target == target && !e.dead && e.action->tag() == tag) {
        e.dead = true;
        e.action->cancel();
      }
}

// Dead entries may still be in the lists until the step ends, so they are skipped.
size_t ActionRunner::countFor(const Node* target) const {
  size_t n = 0;
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (e.target == target && !e.dead) ++n;
  return n;
}

size_t ActionRunner::total() const {
  size_t n = 0;
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (!e.dead) ++n;
  return n;
}

// Uses the same conditions as step, so actions on paused or stopped nodes do not count as moving.
bool ActionRunner::anyMoving() const {
  for (auto* list : {&entries_, &added_})
    for (auto& e : *list)
      if (!e.dead && e.target->running() && !e.target->paused()) return true;
  return false;
}

void ActionRunner::step(float dt) {
  stepping_ = true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].dead) continue;
    Node* target = entries_[i].target;
    if (!target->running() || target->paused()) continue;
    Ref<Node> guard(target);  // a callback may remove the node that runs it
    // Holds the action as well, so it lasts through its own callback.
    Ref<Action> action = entries_[i].action;
    action->advance(dt);
    if (action->done() && !entries_[i].dead) entries_[i].dead = true;
  }
  stepping_ = false;
  // Dead entries leave only after the walk, so that indexes hold while it runs.
  takeOut(entries_, [](const Entry& e) { return e.dead; });
  auto started = takeAll(added_);
  for (auto& e : started)
    if (!e.dead) entries_.push_back(std::move(e));
}

// Drops the entries without calling cancel, unlike the remove methods.
void ActionRunner::clear() {
  takeAll(entries_);
  takeAll(added_);
}

}  // namespace eng
