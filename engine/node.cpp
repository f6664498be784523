/*
 * Implements the node tree, its coordinate transforms and its life on stage. Parents hold counted
 * references to their children, while a child holds a plain pointer back, which must be cleared
 * whenever the two part. Entering and leaving the stage spread down the tree through onEnter() and
 * onExit(), and cleanup() separately ends what the scheduler, the action runner and the input hold
 * for a subtree. Hooks may change the tree while it is being walked, so those walks run over
 * copies of the child list.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/scheduler.h"

namespace eng {
namespace {
unsigned nextArrival = 1;
// The control character in front keeps this key apart from a timer that is simply named "update".
const std::string kUpdateKey = "\x01update";
}  // namespace

Node* Node::make() { return pooled(new Node()); }

Node::Node() = default;

Node::~Node() {
  // A node can die without a cleanup (a scene dropped whole): make sure nothing
  // still points at it. At the program's end it may outlive the registries.
  if (Scheduler::alive()) Scheduler::get().unscheduleAll(this);
  if (ActionRunner::alive()) ActionRunner::get().removeAllFor(this);
  if (Input::alive()) Input::get().removeFor(this);
  // Children may live on through other references, and their parent pointer would otherwise
  // dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Node::add(Node* child) { add(child, child ? child->z_ : 0); }

void Node::add(Node* child, int z) {
  if (!child) return;
  if (child->parent_) {
    // A node has one parent: taking it from another would corrupt both trees.
    return;
  }
  child->z_ = z;
  // Arrival numbers break ties between equal z values. A node that is removed and added again gets
  // a new number and so goes behind its equals in the order.
  child->arrival_ = nextArrival++;
  child->parent_ = this;
  children_.push_back(Ref<Node>(child));
  childrenSorted_ = false;
  // A child added to a running parent enters at once; otherwise it waits for the parent's own
  // onEnter().
  if (running_) child->onEnter();
}

void Node::add(Node* child, int z, int tag) {
  if (!child) return;
  child->tag_ = tag;
  add(child, z);
}

void Node::add(Node* child, int z, const std::string& name) {
  if (!child) return;
  child->name_ = name;
  add(child, z);
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  // Only marks the order as stale. The list is sorted when the children are next asked for, so
  // many changes cost one sort.
  if (parent_) parent_->childrenSorted_ = false;
}

// Sorts by z, then by arrival: children added with z 0, 5, 0 are drawn first, third, second.
void Node::sortChildren() {
  if (childrenSorted_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
    if (a->z_ != b->z_) return a->z_ < b->z_;
    return a->arrival_ < b->arrival_;
  });
  childrenSorted_ = true;
}

const std::vector<Ref<Node>>& Node::children() {
  sortChildren();
  return children_;
}

void Node::detach(Node* child, bool doCleanup) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const Ref<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return;
  Ref<Node> keepAlive = *it;  // the node may be destroyed when the parent lets go
  // Exit and cleanup run while parent_ is still set, so their hooks can reach the parent.
  if (child->running_) child->onExit();
  if (doCleanup) child->cleanup();
  child->parent_ = nullptr;
  // onExit hooks may have changed the child list: look the child up again.
  auto again = std::find_if(children_.begin(), children_.end(), [&](const Ref<Node>& c) { return c.get() == child; });
  if (again != children_.end()) children_.erase(again);
}

void Node::remove(Node* child, bool doCleanup) {
  if (!child || child->parent_ != this) return;
  detach(child, doCleanup);
}

void Node::removeFromParent(bool doCleanup) {
  if (parent_) parent_->remove(this, doCleanup);
}

void Node::removeAllChildren(bool doCleanup) {
  std::vector<Ref<Node>> old;
  // Emptying the list first means that a child added by an exit or cleanup hook lands in the new
  // list and is not removed by this loop.
  old.swap(children_);
  for (auto& c : old) {
    if (c->running_) c->onExit();
    if (doCleanup) c->cleanup();
    c->parent_ = nullptr;
  }
}

void Node::removeChildByTag(int tag, bool doCleanup) {
  if (Node* c = childByTag(tag)) remove(c, doCleanup);
}

void Node::removeChildByName(const std::string& name, bool doCleanup) {
  if (Node* c = childByName(name)) remove(c, doCleanup);
}

Node* Node::childByTag(int tag) const {
  for (auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::childByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  // A node without a parent is its own root.
  return n;
}

bool Node::visibleOnScreen() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

// An anchor of (0.5, 0.5) on a 200 by 100 node gives (100, 50).
Vec2 Node::anchorInPoints() const {
  if (ignoreAnchor_) return {};
  return {anchor_.x * size_.width, anchor_.y * size_.height};
}

Affine Node::localTransform() const {
  // parent <- translate(position) * rotate(clockwise) * scale * translate(-anchor)
  float rad = degToRad(rotation_);
  float cs = std::cos(rad), sn = std::sin(rad);
  Vec2 ap = anchorInPoints();
  Affine m;
  m.a = cs * scaleX_;
  m.b = -sn * scaleX_;
  m.c = sn * scaleY_;
  m.d = cs * scaleY_;
  // The translation is chosen so that the anchor point lands exactly on position_, whatever the
  // rotation and scale. At 90 degrees and scale 1 the matrix has a = 0, b = -1, c = 1, d = 0,
  // which turns the local x axis downwards, that is clockwise with y pointing up.
  m.tx = position_.x - (m.a * ap.x + m.c * ap.y);
  m.ty = position_.y - (m.b * ap.x + m.d * ap.y);
  return m;
}

Affine Node::worldTransform() const {
  Affine m = localTransform();
  // Each ancestor goes on the left, so a point passes through the node's own transform first and
  // the root's last.
  for (const Node* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Vec2 Node::toWorld(Vec2 local) const { return worldTransform().apply(local); }
Vec2 Node::toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
Vec2 Node::toLocalAR(Vec2 world) const { return toLocal(world) - anchorInPoints(); }
Vec2 Node::worldPosition() const { return toWorld(anchorInPoints()); }

Rect Node::bounds() const { return localTransform().applyRect(Rect(0, 0, size_.width, size_.height)); }
Rect Node::worldBounds() const { return worldTransform().applyRect(Rect(0, 0, size_.width, size_.height)); }

Action* Node::run(Action* action) {
  if (!action) return nullptr;
  ActionRunner::get().add(action, this);
  return action;
}
void Node::stopAction(Action* action) { ActionRunner::get().remove(action); }
void Node::stopActionsByTag(int tag) { ActionRunner::get().removeByTag(this, tag); }
void Node::stopAllActions() { ActionRunner::get().removeAllFor(this); }
size_t Node::actionCount() const { return ActionRunner::get().countFor(this); }

void Node::schedule(const std::string& key, TimerFn fn, float interval, unsigned repeat, float delay) {
  Scheduler::get().schedule(this, key, std::move(fn), interval, repeat, delay);
}
void Node::scheduleOnce(const std::string& key, TimerFn fn, float delay) { schedule(key, std::move(fn), 0, 0, delay); }
void Node::unschedule(const std::string& key) { Scheduler::get().unschedule(this, key); }
void Node::unscheduleAll() { Scheduler::get().unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const { return Scheduler::get().isScheduled(this, key); }
void Node::scheduleUpdate() {
  // The lambda holds a bare this pointer. That works because cleanup() and the destructor both
  // unschedule the node's timers.
  schedule(kUpdateKey, [this](float dt) { update(dt); });
}
void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

void Node::onEnter() {
  // Set before the children enter, so a child that a hook adds to this node enters through add().
  // The running_ test in the loop then keeps any child from entering twice, and the parent_ test
  // skips those removed meanwhile.
  running_ = true;
  sortChildren();
  // Copy: an onEnter hook may add or remove children.
  std::vector<Ref<Node>> kids = children_;
  for (auto& c : kids)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
  std::vector<Ref<Node>> kids = children_;
  // Children leave before this node stops counting as running.
  for (auto& c : kids)
    if (c->running_) c->onExit();
  running_ = false;
}

void Node::update(float) {}

// Independent of onExit(): it changes neither running_ nor the parent links. The registries are
// emptied first, then the node's own hook runs, then the children are cleaned up.
void Node::cleanup() {
  Scheduler::get().unscheduleAll(this);
  ActionRunner::get().removeAllFor(this);
  Input::get().removeFor(this);
  onCleanup();
  std::vector<Ref<Node>> kids = children_;
  for (auto& c : kids) c->cleanup();
}

void Node::draw(DrawList&, const Affine&, Color4) {}

}  // namespace eng
