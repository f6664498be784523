#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/lifecycle.h"
#include "engine/scheduler.h"
#include "engine/settings.h"

namespace eng {

Stage& Stage::get() {
  // What the scene's nodes use while they leave and when they go must outlive
  // the stage, which lets go of the scene when it is destroyed: statics are
  // destroyed in the reverse order of their making, so these are made first.
  static const bool usedByNodesFirst =
      (Scheduler::get(), ActionRunner::get(), Input::get(), Audio::get(), settings(), poolSize(), true);
  (void)usedByNodesFirst;
  static Stage s;
  return s;
}

Stage::~Stage() {
  // A scene is still here only when something called exit() without a
  // shutdown. The scene's own exit hooks are not run: they reach for screens,
  // hosts and stores that may be gone by now. Its timers, actions and
  // listeners still go, while their registries are alive.
  releaseAll(false);
}

void Stage::run(Node* scene) {
  if (!running_ && !pending_) {
    pending_ = scene;
    switchScene();
    return;
  }
  replace(scene);
}

void Stage::replace(Node* scene) {
  if (!scene) return;
  pending_ = scene;
  fade_ = Fade{};
}

void Stage::replaceWithFade(Node* scene, float seconds, Color3 color) {
  if (!scene) return;
  if (seconds <= 0 || !running_) {
    replace(scene);
    return;
  }
  pending_ = scene;
  fade_ = Fade{true, false, seconds, 0, color};
}

void Stage::enterPending() {
  Ref<Node> old = running_;
  running_ = pending_;
  pending_.reset();
  Input::get().cancelAllTouches();
  if (old) {
    // The old scene with its popups, timers and actions is released here.
    if (old->running()) old->onExit();
    old->cleanup();
    old.reset();
  }
  if (running_ && !running_->running()) running_->onEnter();
}

void Stage::switchScene() {
  if (!pending_ || fade_.active) return;
  enterPending();
}

void Stage::frame(float dt) {
  if (!looping_) return;
  if (dt < 0) dt = 0;
  switchScene();
  advanceClock(dt);
  if (fade_.active) {
    fade_.t += dt;
    if (!fade_.switched && fade_.t >= fade_.duration / 2) {
      fade_.switched = true;
      enterPending();
    }
    if (fade_.t >= fade_.duration) fade_ = Fade{};
  }
  if (!paused_) {
    float scaled = dt * timeScale_;
    time_ += scaled;
    ActionRunner::get().step(scaled);
    Scheduler::get().tick(scaled);
  }
  ++frames_;
  settings().endFrame();
  poolDrain();
}

double Stage::secondsUntilDue() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (!looping_) return kNever;
  if (pending_ || fade_.active || settings().hasPending()) return 0;
  if (paused_ || timeScale_ <= 0) return kNever;
  if (ActionRunner::get().anyMoving()) return 0;
  return static_cast<double>(Scheduler::get().secondsUntilDue()) / static_cast<double>(timeScale_);
}

void Stage::end() {
  requestEnd();
}

void Stage::setDesignResolution(float width, float height, Policy policy) {
  if (width > 0 && height > 0) design_ = Size(width, height);
  policy_ = policy;
}

Vec2 Stage::frameToDesign(Vec2 p) const {
  float sx = frameSize_.width > 0 ? design_.width / frameSize_.width : 1;
  float sy = frameSize_.height > 0 ? design_.height / frameSize_.height : 1;
  return {p.x * sx, design_.height - p.y * sy};
}

void Stage::touchDown(int id, Vec2 p) {
  if (fade_.active) return;
  Input::get().touchBegan(id, p);
}
void Stage::touchMove(int id, Vec2 p) {
  if (fade_.active) return;
  Input::get().touchMoved(id, p);
}
void Stage::touchUp(int id, Vec2 p) {
  if (fade_.active) return;
  Input::get().touchEnded(id, p);
}
void Stage::touchCancel(int id, Vec2 p) { Input::get().touchCancelled(id, p); }
void Stage::keyDown(Key k) {
  if (fade_.active) return;
  Input::get().key(k, true);
}
void Stage::keyUp(Key k) {
  if (fade_.active) return;
  Input::get().key(k, false);
}

namespace {
Color4 combine(Color4 parent, const Node* n) {
  auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  Color3 c = n->color();
  return Color4(mul(parent.r, c.r), mul(parent.g, c.g), mul(parent.b, c.b), mul(parent.a, n->opacity()));
}

void drawTree(Node* n, const Affine& parentWorld, Color4 parentTint, DrawList& out) {
  if (!n->visible()) return;
  Affine world = parentWorld * n->localTransform();
  Color4 tint = combine(parentTint, n);
  bool clip = n->clipsChildren();
  if (clip) {
    DrawItem c;
    c.kind = DrawItem::ClipBegin;
    c.transform = world;
    c.rect = Rect(0, 0, n->size().width, n->size().height);
    out.push(c);
  }
  const auto& kids = n->children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z() < 0; ++i) drawTree(kids[i].get(), world, tint, out);
  n->draw(out, world, tint);
  for (; i < kids.size(); ++i) drawTree(kids[i].get(), world, tint, out);
  if (clip) {
    DrawItem c;
    c.kind = DrawItem::ClipEnd;
    out.push(c);
  }
}

void visitTree(Node* n, int depth, const std::function<void(Node*, int)>& fn) {
  const auto& kids = n->children();
  size_t i = 0;
  // Copy: a visitor may not change the tree, but stay safe if it does.
  std::vector<Ref<Node>> copy = kids;
  for (; i < copy.size() && copy[i]->z() < 0; ++i) visitTree(copy[i].get(), depth + 1, fn);
  fn(n, depth);
  for (; i < copy.size(); ++i) visitTree(copy[i].get(), depth + 1, fn);
}
}  // namespace

void Stage::render(DrawList& out) {
  out.clear();
  if (running_) drawTree(running_.get(), Affine::identity(), Color4(255, 255, 255, 255), out);
  if (fade_.active) {
    float half = fade_.duration / 2;
    float a = fade_.t < half ? fade_.t / half : 1 - (fade_.t - half) / half;
    DrawItem veil;
    veil.kind = DrawItem::Solid;
    veil.rect = Rect(0, 0, design_.width, design_.height);
    veil.color = Color4(fade_.color, static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)));
    out.push(veil);
  }
}

void Stage::visit(const std::function<void(Node*, int)>& fn) {
  if (running_) visitTree(running_.get(), 0, fn);
}

void Stage::releaseAll(bool sceneExits) {
  Ref<Node> old = running_;
  running_.reset();
  pending_.reset();
  fade_ = Fade{};
  if (old) {
    if (sceneExits && old->running()) old->onExit();
    old->cleanup();
  }
  old.reset();
  poolDrain();
  ActionRunner::get().clear();
  Scheduler::get().clear();
  Input::get().clear();
  // Destructors run by letting the callbacks go may have made pooled objects.
  poolDrain();
}

void Stage::shutdown() {
  reset();
  settings().flush();
}

void Stage::reset() {
  releaseAll(true);
  paused_ = false;
  looping_ = true;
  timeScale_ = 1;
  time_ = 0;
  frames_ = 0;
  clearEndRequest();
}

}  // namespace eng
