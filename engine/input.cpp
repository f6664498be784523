/*
 * Hands touches, keys and named events to registered listeners. Each registration puts a Listener
 * under a fresh id in one list; touches and keys go out in reverse drawing order through
 * byDrawOrder, named events by priority. A claimed touch is recorded in claims_, and its later
 * moves and end look the listener up again by id. Handlers may remove listeners while a dispatch
 * is running: removal only marks them dead, and compact erases them once dispatching_ is back to
 * zero.
 */
#include "engine/input.h"

#include <algorithm>
#include <unordered_map>

#include "engine/node.h"
#include "engine/stage.h"
#include "engine/take_out.h"

namespace eng {

namespace {
// A plain flag, readable for the whole of the program's end, after the registry too.
bool inputGone = false;
}  // namespace

Input& Input::get() {
  static Input in;
  return in;
}

bool Input::alive() { return !inputGone; }

Input::~Input() {
  // The flag goes up only after clear(), so alive() still answers true while the listeners are
  // being dropped.
  clear();
  inputGone = true;
}

namespace {
// Drawing order of every node under root: children below zero, the node, the rest.
void number(Node* n, std::unordered_map<const Node*, int>& order, int& next) {
  const auto& kids = n->children();
  size_t i = 0;
  // Stops at the first child with z of zero or more, so it counts on children being sorted by z.
  // With leaf children at z -1, 0 and 2, numbering from 0 gives the first child 0, n itself 1, and
  // the others 2 and 3.
  for (; i < kids.size() && kids[i]->z() < 0; ++i) number(kids[i].get(), order, next);
  order[n] = next++;
  for (; i < kids.size(); ++i) number(kids[i].get(), order, next);
}
}  // namespace

int Input::addTouch(Node* owner, TouchHandler handler) {
  auto l = std::make_unique<Listener>();
  // Ids count up from 1 and are not reused, so an id kept in a claim cannot come to mean a later
  // listener.
  l->id = nextId_++;
  l->owner = owner;
  l->kind = Listener::TouchL;
  l->touch = std::move(handler);
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

int Input::addKeys(Node* owner, KeyHandler handler) {
  auto l = std::make_unique<Listener>();
  l->id = nextId_++;
  l->owner = owner;
  l->kind = Listener::KeyL;
  l->keys = std::move(handler);
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

int Input::listen(const std::string& event, std::function<void(void*)> fn, int priority, Node* owner) {
  auto l = std::make_unique<Listener>();
  l->id = nextId_++;
  l->owner = owner;
  l->kind = Listener::EventL;
  l->event = event;
  l->fn = std::move(fn);
  l->priority = priority;
  listeners_.push_back(std::move(l));
  return listeners_.back()->id;
}

Input::Listener* Input::find(int id) {
  for (auto& l : listeners_)
    if (l->id == id && !l->dead) return l.get();
  return nullptr;
}

void Input::remove(int id) {
  // Only marked here, because a dispatch in progress may hold a raw pointer to this listener.
  if (Listener* l = find(id)) l->dead = true;
  compact();
}

void Input::removeFor(Node* owner) {
  // Null marks listeners that belong to no node; without this return a null argument would remove
  // all of those.
  if (!owner) return;
  for (auto& l : listeners_)
    if (l->owner == owner) l->dead = true;
  compact();
}

void Input::setTouchSwallow(int id, bool swallow) {
  if (Listener* l = find(id)) l->touch.swallow = swallow;
}

size_t Input::listenerCount() const {
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](auto& l) { return !l->dead; }));
}

void Input::compact() {
  // Dispatches can nest. A touch handler that sends an event takes the count to 2; when the send
  // ends it is 1, so the dead stay in the list until the outer dispatch finishes.
  if (dispatching_ > 0) return;
  takeOut(listeners_, [](auto& l) { return l->dead; });
}

bool Input::live(const Listener& l) const {
  if (l.dead) return false;
  if (!l.owner) return true;
  // Listeners of nodes off the stage hear nothing.
  return l.owner->running();
}

std::vector<Input::Listener*> Input::byDrawOrder(Listener::Kind kind) {
  std::unordered_map<const Node*, int> order;
  int next = 0;
  if (Node* s = Stage::get().scene()) number(s, order, next);
  std::vector<std::pair<int, Listener*>> found;
  for (auto& l : listeners_) {
    if (l->kind != kind || !live(*l)) continue;
    // A null owner is not in the map, so a touch or key listener without a node is passed over.
    auto it = order.find(l->owner);
    if (it == order.end()) continue;  // not on the running scene
    found.push_back({it->second, l.get()});
  }
  // Topmost first; among listeners of one node, the newest first.
  std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second->id > b.second->id;
  });
  std::vector<Listener*> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

void Input::touchBegan(int id, Vec2 p) {
  // A finger that goes down again without having gone up cancels the old touch.
  if (std::any_of(claims_.begin(), claims_.end(), [id](const Claim& c) { return c.touchId == id; }))
    finish(id, p, true);
  Touch t;
  t.id = id;
  t.location = t.previous = t.start = p;
  ++dispatching_;
  for (Listener* l : byDrawOrder(Listener::TouchL)) {
    // Checked again at its turn: an earlier handler in this loop may have removed this listener or
    // taken its node off the stage.
    if (!live(*l) || !l->touch.began) continue;
    // Holds the owner for the length of the call, so a handler that detaches its own node does not
    // destroy it while still running.
    Ref<Node> guard(l->owner);
    bool claimed = l->touch.began(t);
    // A listener that removed itself inside began gets no claim even if it answered true, and the
    // ones below are still asked.
    if (claimed && !l->dead) {
      claims_.push_back(Claim{id, l->id, t});
      if (l->touch.swallow) break;
    }
  }
  --dispatching_;
  compact();
}

void Input::touchMoved(int id, Vec2 p) {
  ++dispatching_;
  // Loops over a copy, since a handler may change claims_ and so invalidate an iterator into it.
  std::vector<Claim> now = claims_;
  for (auto& c : now) {
    if (c.touchId != id) continue;
    Listener* l = find(c.listenerId);
    if (!l || !live(*l)) continue;
    for (auto& real : claims_)
      if (real.touchId == id && real.listenerId == c.listenerId) {
        // The stored claim is updated as well as the copy, so the next move starts from here.
        // Moves to x 14 and then 20 give previous 14, location 20 and a delta of 6.
        real.touch.previous = real.touch.location;
        real.touch.location = p;
        c.touch = real.touch;
      }
    Ref<Node> guard(l->owner);
    if (l->touch.moved) l->touch.moved(c.touch);
  }
  --dispatching_;
  compact();
}

void Input::finish(int id, Vec2 p, bool cancelled) {
  // The claims are taken out before any handler runs, so a handler that begins or ends a touch
  // with the same id does not meet the old ones.
  std::vector<Claim> now;
  for (auto it = claims_.begin(); it != claims_.end();) {
    if (it->touchId == id) {
      now.push_back(*it);
      it = claims_.erase(it);
    } else {
      ++it;
    }
  }
  ++dispatching_;
  for (auto& c : now) {
    Listener* l = find(c.listenerId);
    if (!l || !live(*l)) continue;
    c.touch.previous = c.touch.location;
    c.touch.location = p;
    Ref<Node> guard(l->owner);
    // A cancelled touch falls back to ended when the listener gave no cancelled handler; a normal
    // end does not call cancelled.
    auto& fn = cancelled && l->touch.cancelled ? l->touch.cancelled : l->touch.ended;
    if (fn) fn(c.touch);
  }
  --dispatching_;
  compact();
}

void Input::touchEnded(int id, Vec2 p) { finish(id, p, false); }
void Input::touchCancelled(int id, Vec2 p) { finish(id, p, true); }

// No handler is called here, and later moves or ends of these touches find no claim.
void Input::cancelAllTouches() { claims_.clear(); }

int digitOfKey(Key k) {
  // Relies on Digit0 to Digit9 being consecutive in Key. Delete, next after Digit9, gives 10 and
  // Back gives -2, so both answer -1.
  int d = static_cast<int>(k) - static_cast<int>(Key::Digit0);
  return d >= 0 && d <= 9 ? d : -1;
}

Key keyOfDigit(int digit) {
  return digit >= 0 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit0) + digit) : Key::Other;
}

void Input::key(Key k, bool pressed) {
  ++dispatching_;
  // Keys are not claimed or swallowed: each listener still live at its turn is offered the key.
  for (Listener* l : byDrawOrder(Listener::KeyL)) {
    if (!live(*l)) continue;
    Ref<Node> guard(l->owner);
    auto& fn = pressed ? l->keys.pressed : l->keys.released;
    if (fn) fn(k);
  }
  --dispatching_;
  compact();
}

void Input::send(const std::string& event, void* data) {
  std::vector<Listener*> found;
  // The list is fixed before the first call, so a listener added by a handler does not hear this
  // event.
  for (auto& l : listeners_)
    if (l->kind == Listener::EventL && l->event == event && live(*l)) found.push_back(l.get());
  std::stable_sort(found.begin(), found.end(), [](Listener* a, Listener* b) { return a->priority < b->priority; });
  ++dispatching_;
  for (Listener* l : found) {
    if (!live(*l)) continue;
    auto fn = l->fn;
    fn(data);
  }
  --dispatching_;
  compact();
}

void Input::clear() {
  claims_.clear();
  takeAll(listeners_);
}

}  // namespace eng
