#pragma once
// Touches, keys and custom events.
//
// Touch listeners are tied to nodes and asked one by one, the topmost in
// drawing order first. A listener claims a touch by answering true when it
// begins, and then receives that touch's moves and its end; a swallowing
// listener that claims hides the touch from the listeners below it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;  // design coordinates
  Vec2 previous;
  Vec2 start;
  Vec2 delta() const { return location - previous; }
};

struct TouchHandler {
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  bool swallow = false;
};

// The phone's back and menu keys, and the desktop keys the boards take: digits
// (top row and keypad alike), the two erase keys, the arrows and the space bar.
enum class Key {
  Back, Menu,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Delete, Backspace, Left, Right, Up, Down, Space,
  Other
};
// 0..9 for a digit key, -1 for any other.
int digitOfKey(Key k);
Key keyOfDigit(int digit);  // Other outside 0..9

struct KeyHandler {
  std::function<void(Key)> pressed;
  std::function<void(Key)> released;
};

class Input {
 public:
  static Input& get();
  // False once the input registry is gone at the program's end; a node that
  // outlives it has no listeners left to stop.
  static bool alive();
  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  // Listeners live until removed or until their node is cleaned up.
  int addTouch(Node* owner, TouchHandler handler);
  int addKeys(Node* owner, KeyHandler handler);
  // Custom events by name; lower priority numbers are called first, equal
  // ones in the order they were added. owner may be null (lives until removed).
  int listen(const std::string& event, std::function<void(void* data)> fn, int priority = 1,
             Node* owner = nullptr);
  void send(const std::string& event, void* data = nullptr);
  void remove(int id);
  void removeFor(Node* owner);
  void setTouchSwallow(int id, bool swallow);
  size_t listenerCount() const;

  // Fed by the stage (design coordinates).
  void touchBegan(int id, Vec2 p);
  void touchMoved(int id, Vec2 p);
  void touchEnded(int id, Vec2 p);
  void touchCancelled(int id, Vec2 p);
  void key(Key k, bool pressed);
  // Drops every claim (a scene switch cancels touches in flight).
  void cancelAllTouches();
  void clear();

 private:
  struct Listener {
    int id;
    Node* owner;
    enum Kind { TouchL, KeyL, EventL } kind;
    TouchHandler touch;
    KeyHandler keys;
    std::string event;
    std::function<void(void*)> fn;
    int priority = 0;
    bool dead = false;
  };
  struct Claim {
    int touchId;
    int listenerId;
    Touch touch;
  };
  Listener* find(int id);
  bool live(const Listener& l) const;
  std::vector<Listener*> byDrawOrder(Listener::Kind kind);
  void finish(int id, Vec2 p, bool cancelled);
  void compact();

  std::vector<std::unique_ptr<Listener>> listeners_;
  std::vector<Claim> claims_;
  int nextId_ = 1;
  int dispatching_ = 0;
};

}  // namespace eng
