#pragma once
// Actions animate a node over virtual time. Make them with the functions in
// namespace act and start them with node->run(...). A sequence hands time left
// over by one step to the next, so instant steps all finish in the same frame
// and durations add up exactly.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace eng {

class Node;

class Action : public Object {
 public:
  // Prepares the action to run on target from the target's current state.
  virtual void start(Node* target);
  // Runs dt seconds; returns the part of dt not needed once the action is done.
  virtual float advance(float dt) = 0;
  virtual float duration() const { return 0; }
  bool done() const { return done_; }
  // Called when the action is taken off its node before it finished.
  virtual void cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }
  Node* target() const { return target_; }
  void setTag(int t) { tag_ = t; }
  int tag() const { return tag_; }

 protected:
  Node* target_ = nullptr;
  bool done_ = false;
  bool cancelled_ = false;
  int tag_ = -1;
};

// An action with a duration whose effect at a fraction t in 0..1 is apply(t).
class TimedAction : public Action {
 public:
  explicit TimedAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  void start(Node* target) override;
  float advance(float dt) override;
  float duration() const override { return duration_; }
  virtual void apply(float t) = 0;

 protected:
  float duration_;
  float elapsed_ = 0;
};

namespace act {

Action* delay(float seconds);
Action* call(std::function<void()> fn);
Action* sequence(std::vector<Action*> steps);
Action* spawn(std::vector<Action*> parts);
Action* moveTo(float seconds, Vec2 to);
Action* moveBy(float seconds, Vec2 delta);
Action* scaleTo(float seconds, float s);
Action* scaleTo(float seconds, float sx, float sy);
Action* scaleBy(float seconds, float s);
Action* scaleBy(float seconds, float sx, float sy);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, uint8_t opacity);
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* tintTo(float seconds, Color3 color);
Action* jumpBy(float seconds, Vec2 delta, float height, int jumps);
// Cubic Bezier from the node's position through two control points to the end.
Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
// Easing wraps a timed action (any returned by the functions above but call).
Action* easeIn(Action* inner, float rate);
Action* easeOut(Action* inner, float rate);
Action* easeInOut(Action* inner, float rate);
Action* sineIn(Action* inner);
Action* sineOut(Action* inner);
Action* repeat(Action* inner, unsigned times);
Action* forever(Action* inner);
Action* show();
Action* hide();
Action* removeSelf();

}  // namespace act

// Runs every action of every node; the stage steps it once per frame.
class ActionRunner {
 public:
  static ActionRunner& get();
  // False once the runner is gone at the program's end; a node that outlives
  // it has no actions left to stop.
  static bool alive();
  ActionRunner() = default;
  ActionRunner(const ActionRunner&) = delete;
  ActionRunner& operator=(const ActionRunner&) = delete;
  ~ActionRunner();
  void add(Action* action, Node* target);
  void remove(Action* action);
  void removeAllFor(Node* target);
  void removeByTag(Node* target, int tag);
  size_t countFor(const Node* target) const;
  size_t total() const;
  // Whether a step would move anything: an action on a running, unpaused node.
  bool anyMoving() const;
  void step(float dt);
  void clear();

 private:
  struct Entry {
    Ref<Action> action;
    Node* target;
    bool dead = false;
  };
  std::vector<Entry> entries_;
  std::vector<Entry> added_;  // started while stepping; joined after the step
  bool stepping_ = false;
};

}  // namespace eng
