#pragma once
// The node tree. Children are drawn in order of local z, then of arrival;
// a parent owns its children. Removing a node from its parent stops its
// actions, timers and touch/key listeners and those of its children.
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace eng {

class Action;
class DrawList;

class Node : public Object {
 public:
  static Node* make();
  Node();
  ~Node() override;

  // What a scene dump calls this node; screen classes answer their own names.
  virtual std::string className() const { return "Node"; }
  // What a scene dump shows of the node's content: the picture drawn now, the text shown.
  virtual std::string shownPicture() const { return ""; }
  virtual std::string shownText() const { return ""; }

  // ---- tree
  void add(Node* child);
  // Scroll views put what is added to them into their container.
  virtual void add(Node* child, int z);
  void add(Node* child, int z, int tag);
  void add(Node* child, int z, const std::string& name);
  // Detaches a child; with cleanup (the usual case) its actions, timers and
  // listeners stop for good.
  void remove(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  Node* parent() const { return parent_; }
  // Children in drawing order.
  const std::vector<Ref<Node>>& children();
  // Children as the list holds them now: arrival order until the next draw sorts it.
  const std::vector<Ref<Node>>& childList() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Node* childByTag(int tag) const;
  Node* childByName(const std::string& name) const;
  // The scene (root) this node hangs under, or null.
  Node* root();

  // ---- properties
  void setName(const std::string& n) { name_ = n; }
  const std::string& name() const { return name_; }
  void setTag(int t) { tag_ = t; }
  int tag() const { return tag_; }
  void setZ(int z);
  int z() const { return z_; }
  unsigned arrival() const { return arrival_; }

  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setAnchor(Vec2 a) { anchor_ = a; }
  void setAnchor(float x, float y) { anchor_ = {x, y}; }
  Vec2 anchor() const { return anchor_; }
  // Layers and scenes place their bottom-left corner at their position.
  void setIgnoreAnchor(bool v) { ignoreAnchor_ = v; }
  bool ignoresAnchor() const { return ignoreAnchor_; }
  Vec2 anchorInPoints() const;
  virtual void setSize(Size s) { size_ = s; }
  void setSize(float w, float h) { setSize(Size(w, h)); }
  Size size() const { return size_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees, clockwise.
  void setRotation(float deg) { rotation_ = deg; }
  float rotation() const { return rotation_; }
  virtual void setVisible(bool v) { visible_ = v; }
  bool visible() const { return visible_; }
  // Visible itself and every ancestor visible.
  bool visibleOnScreen() const;
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }
  virtual void setColor(Color3 c) { color_ = c; }
  Color3 color() const { return color_; }

  // ---- coordinates
  Affine localTransform() const;   // node space -> parent space
  Affine worldTransform() const;   // node space -> world (design) space
  Vec2 toWorld(Vec2 local) const;
  Vec2 toLocal(Vec2 world) const;    // world -> node space (origin at the bottom left)
  Vec2 toLocalAR(Vec2 world) const;  // world -> node space relative to the anchor point
  Vec2 worldPosition() const;        // world position of the anchor point
  Rect bounds() const;       // bounding box in the parent's space
  Rect worldBounds() const;  // bounding box in world space

  // ---- actions
  Action* run(Action* action);
  void stopAction(Action* action);
  void stopActionsByTag(int tag);
  void stopAllActions();
  size_t actionCount() const;

  // ---- timers (virtual seconds). repeat: how many times it fires after the
  // first (kForever for ever); delay: wait before the first firing.
  static constexpr unsigned kForever = 0xffffffffu;
  using TimerFn = std::function<void(float dt)>;
  void schedule(const std::string& key, TimerFn fn, float interval = 0, unsigned repeat = kForever,
                float delay = 0);
  void scheduleOnce(const std::string& key, TimerFn fn, float delay);
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;
  // Tells the frame loop when the timer under `key` would change nothing if it
  // fired: while `resting()` holds it does not keep a still screen awake. It
  // still fires on time in every frame that runs, so what it does is unchanged.
  void setTimerResting(const std::string& key, std::function<bool()> resting);
  // Calls update(dt) every frame.
  void scheduleUpdate();
  // The per-frame update changes nothing while `resting()` holds (see setTimerResting).
  void setUpdateResting(std::function<bool()> resting);
  void unscheduleUpdate();

  // ---- pausing this node only: its actions and timers stand still.
  void pause();
  void resume();
  bool paused() const { return paused_; }

  // ---- life on stage
  bool running() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  virtual void update(float dt);
  // Stops actions, timers and listeners of this node and its subtree.
  void cleanup();

  // ---- drawing: emit this node's own content, in node space, to the list.
  virtual void draw(DrawList& list, const Affine& world, Color4 tint);
  // Whether children outside this node's box are cut off (scroll views, panels).
  virtual bool clipsChildren() const { return false; }

 protected:
  // Touch listeners, key listeners and other per-node hooks register here so
  // removing the node can stop them.
  virtual void onCleanup() {}

 private:
  friend class Stage;
  void sortChildren();
  void detach(Node* child, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  bool childrenSorted_ = true;

  std::string name_;
  int tag_ = -1;
  int z_ = 0;
  unsigned arrival_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool visible_ = true, ignoreAnchor_ = false;
  uint8_t opacity_ = 255;
  Color3 color_;
  bool running_ = false, paused_ = false;
};

}  // namespace eng
