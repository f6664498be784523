#pragma once
// The guard against stale screens. Drawing only what changed is fast, but a
// missed change (a box left out of the changed area, a cache that answers for
// the wrong picture) would leave old pixels on the screen with every test
// green. After each frame shown, the guard draws the same list whole, on a
// surface and renderer of its own, and compares every pixel with what the
// screen shows. The guard's renderer sees the same frames as the screen's,
// so its caches age alike.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/draw_list.h"

namespace eng::sdl {

class OffscreenCanvas;

class FrameCheck {
 public:
  FrameCheck();
  ~FrameCheck();
  FrameCheck(const FrameCheck&) = delete;
  FrameCheck& operator=(const FrameCheck&) = delete;

  // Whether the environment asks for the check (STAR_CHECK_FRAMES set, not 0).
  // With STAR_CHECK_FRAMES_DIR set too, the first few frames that differ are
  // written there as PNGs, as shown and as drawn whole.
  static bool asked();

  // Draws `list` whole at the size of `shown` and compares it with `shown`
  // (a 32-bit surface): empty when every pixel agrees, else one line saying
  // how many differ, their box and the first of them.
  std::string compare(const DrawList& list, SDL_Surface* shown);
  long framesChecked() const { return frames_; }

 private:
  std::unique_ptr<OffscreenCanvas> whole_;
  long frames_ = 0;
  int saved_ = 0;
};

// The guard for runs without a window (the monkey): each call draws the
// running scene where it changed since the last call, as the window does, at
// width x height, then checks it; returns what differs ("" when all agrees).
std::function<std::string()> stageFrameCheck(int width = 540, int height = 960);

}  // namespace eng::sdl
