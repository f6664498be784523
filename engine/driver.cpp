/*
 * Plays a person at the stage without a window: each gesture becomes touch or key calls on the
 * shared Stage, followed by frames of fixed length, so a run depends on virtual time alone.
 * Meanwhile the observers set in the constructor write sounds, host calls and log lines into
 * bounded lists that played and logged search. Those observers hold a pointer to the driver, so
 * the destructor has to take them out.
 */
#include "engine/driver.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/audio.h"
#include "engine/java_bridge.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/stage.h"

namespace eng {

Driver::Driver() {
  Audio::get().setObserver([this](const std::string& kind, const std::string& path) {
    keep(sounds_, kind + " " + path);
    if (echo_) std::printf("%s %s\n", kind.c_str(), path.c_str());
  });
  setHostCallObserver([this](const std::string& method) {
    keep(hostCalls_, method);
    if (echo_) std::printf("host %s\n", method.c_str());
  });
  // The driver keeps every line and shows them as a run without it would.
  setLogSink([this](const std::string& line) { keep(logs_, line); });
  echoBefore_ = setLogEcho(true);
}

// At 20000 entries the oldest 10000 are dropped before the new one is added, which leaves 10001.
void Driver::keep(std::vector<std::string>& heard, std::string entry) {
  if (!keepHeard_) return;
  // The oldest window goes in one step, so each entry is moved once on average.
  if (heard.size() >= 2 * kHeardWindow) heard.erase(heard.begin(), heard.end() - kHeardWindow);
  heard.push_back(std::move(entry));
}

Driver::~Driver() {
  Audio::get().setObserver(nullptr);
  setHostCallObserver(nullptr);
  setLogSink(nullptr);
  setLogEcho(echoBefore_);
}

void Driver::frame() { Stage::get().frame(static_cast<float>(kFrame)); }

// The part of a frame left over is dropped, not carried to the next call: 0.05 s runs three
// frames, but two calls of 0.025 s run one each.
void Driver::advance(double seconds) {
  // Whole frames; a hair of slack so 0.05 s is three frames, not four.
  long n = static_cast<long>(std::floor(seconds / kFrame + 1e-6));
  for (long i = 0; i < n; ++i) frame();
}

void Driver::down(Vec2 p) {
  // A finger still down is lifted where it last was, so the stage gets an up between two downs of
  // touch 0.
  if (fingerDown_) up(finger_);
  fingerDown_ = true;
  finger_ = p;
  Stage::get().touchDown(0, p);
}

void Driver::move(Vec2 p) {
  if (!fingerDown_) return;
  finger_ = p;
  Stage::get().touchMove(0, p);
}

void Driver::up(Vec2 p) {
  if (!fingerDown_) return;
  fingerDown_ = false;
  Stage::get().touchUp(0, p);
}

void Driver::tap(Vec2 p) {
  down(p);
  frame();
  up(p);
  frame();
}

// Ten steps from x 0 to 100 move to 10, 20 and so on up to 100, over twelve frames with the press
// and the release. At least one step is forced, as t divides by the count.
void Driver::drag(Vec2 from, Vec2 to, int steps) {
  if (steps < 1) steps = 1;
  down(from);
  frame();
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    move(from + (to - from) * t);
    frame();
  }
  up(to);
  frame();
}

void Driver::back() { key(Key::Back); }

void Driver::key(Key k) {
  Stage::get().keyDown(k);
  Stage::get().keyUp(k);
  frame();
}

Node* Driver::find(const std::string& name) const {
  Node* found = nullptr;
  Stage::get().visit([&](Node* n, int) {
    if (n->name() == name && n->visibleOnScreen()) found = n;  // later in drawing order = on top
  });
  return found;
}

Node* Driver::findAny(const std::string& name) const {
  Node* found = nullptr;
  Stage::get().visit([&](Node* n, int) {
    if (!found && n->name() == name) found = n;
  });
  return found;
}

Vec2 Driver::centreOf(const std::string& name) const {
  Node* n = find(name);
  if (!n) return Vec2(-1, -1);
  Rect b = n->worldBounds();
  return Vec2(b.midX(), b.midY());
}

bool Driver::tapNode(const std::string& name) {
  Node* n = find(name);
  if (!n) {
    log("tap-node: no visible node named %s", name.c_str());
    return false;
  }
  tap(centreOf(name));
  return true;
}

// Compares all that follows the first space, so the kind does not matter and a path may hold
// spaces itself.
bool Driver::played(const std::string& path) const {
  for (auto& s : sounds_) {
    auto sp = s.find(' ');
    if (sp != std::string::npos && s.compare(sp + 1, std::string::npos, path) == 0) return true;
  }
  return false;
}

bool Driver::logged(const std::string& part) const {
  for (auto& l : logs_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

void Driver::forget() {
  sounds_.clear();
  hostCalls_.clear();
  logs_.clear();
}

}  // namespace eng
