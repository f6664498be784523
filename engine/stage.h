#pragma once
// The stage runs one scene at a time and drives every frame: the scene switch,
// actions, per-frame updates and timers (scaled by the time scale), the commit
// of the settings store and the release of objects nobody took.
#include <functional>
#include <memory>
#include <string>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/node.h"

namespace eng {

class Scene;

// The display view an application creates before its first scene.
struct View {
  std::string title;
};

class Stage {
 public:
  static Stage& get();
  Stage() = default;
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  static constexpr float kDesignWidth = 540, kDesignHeight = 960;

  // The first scene, or the next one: the switch happens at the start of the
  // next frame, so a touch handler or an action callback may call it safely.
  void run(Node* scene);
  void replace(Node* scene);
  // The old scene fades to `color` in half the time, then the new one fades in.
  // The old scene is released at the midpoint.
  void replaceWithFade(Node* scene, float seconds, Color3 color = Color3(0, 0, 0));
  Node* scene() const { return running_.get(); }
  bool inTransition() const { return fade_.active; }

  // One frame of dt real seconds.
  void frame(float dt);
  // Real seconds until a frame would change anything: 0 while something moves
  // (a pending scene switch, a fade, an action, a per-frame update, a store
  // write to commit), the time to the next timer otherwise, infinity when
  // nothing is due until input comes. A frame loop may sleep that long and
  // then run one frame of the whole time slept.
  double secondsUntilDue() const;
  // Total virtual (scaled) seconds the engine has run.
  double time() const { return time_; }
  unsigned long frames() const { return frames_; }

  // Engine pause: timers and actions stand still, input and drawing go on.
  void pauseAll() { paused_ = true; }
  void resumeAll() { paused_ = false; }
  bool allPaused() const { return paused_; }
  // The frame loop itself (background and foreground): nothing runs while stopped.
  void stopLoop() { looping_ = false; }
  void startLoop() { looping_ = true; }
  bool looping() const { return looping_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float timeScale() const { return timeScale_; }
  void setFrameInterval(double seconds) { frameInterval_ = seconds > 0 ? seconds : 1.0 / 60; }
  double frameInterval() const { return frameInterval_; }
  void setShowStats(bool v) { showStats_ = v; }
  bool showStats() const { return showStats_; }
  // Ends the engine: the frame loop stops after this frame.
  void end();

  // Display: the view, and the design area stretched over the whole frame (exact fit).
  enum class Policy { ExactFit };
  void setView(std::unique_ptr<View> v) { view_ = std::move(v); }
  View* view() const { return view_.get(); }
  void setDesignResolution(float width, float height, Policy policy);
  Policy policy() const { return policy_; }
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  Size frameSize() const { return frameSize_; }
  Size designSize() const { return design_; }
  Size visibleSize() const { return designSize(); }
  Vec2 visibleOrigin() const { return {0, 0}; }
  Vec2 frameToDesign(Vec2 pixelsFromTopLeft) const;

  // Input in design coordinates. Ignored during a fade.
  void touchDown(int id, Vec2 p);
  void touchMove(int id, Vec2 p);
  void touchUp(int id, Vec2 p);
  void touchCancel(int id, Vec2 p);
  void keyDown(Key k);
  void keyUp(Key k);

  // Everything to draw this frame.
  void render(DrawList& out);
  // Visits every node of the running scene in drawing order.
  void visit(const std::function<void(Node*, int depth)>& fn);

  // Drops the scene and every timer, action and listener (tests, shutdown).
  void reset();
  // The end of the program, however it comes: the scene leaves the stage,
  // everything it ran goes, and the settings store commits.
  void shutdown();

 private:
  void switchScene();
  void enterPending();
  // Drops the scene (after its exit hooks when sceneExits) and every timer,
  // action, listener and pooled object.
  void releaseAll(bool sceneExits);
  struct Fade {
    bool active = false;
    bool switched = false;
    float duration = 0, t = 0;
    Color3 color;
  };

  Ref<Node> running_;
  Ref<Node> pending_;
  Fade fade_;
  bool paused_ = false, looping_ = true, showStats_ = false;
  float timeScale_ = 1;
  double frameInterval_ = 1.0 / 60;
  double time_ = 0;
  unsigned long frames_ = 0;
  Size frameSize_{kDesignWidth, kDesignHeight};
  Size design_{kDesignWidth, kDesignHeight};
  Policy policy_ = Policy::ExactFit;
  std::unique_ptr<View> view_;
};

// The first child of the running scene that is a T (the screen a scene holds),
// or null: how tests and benchmarks reach the screen they drive.
template <class T>
T* screenOnStage() {
  Node* scene = Stage::get().scene();
  if (!scene) return nullptr;
  for (const auto& child : scene->childList())
    if (auto* screen = dynamic_cast<T*>(child.get())) return screen;
  return nullptr;
}

}  // namespace eng
