#pragma once
// Window events as the stage hears them: the left mouse button and touch
// fingers as touches, Escape / Backspace / the phone's back key as the back
// key, minimising and hiding as going to the background, closing as the end.
#include <SDL2/SDL.h>

#include <functional>
#include <map>

#include "engine/geometry.h"

namespace eng::sdl {

class WindowInput {
 public:
  WindowInput(std::function<void()> onBackground, std::function<void()> onForeground);

  // Window size in SDL's window units and in drawn pixels (they differ on
  // high-density screens); mouse positions are scaled from one to the other.
  void setSizes(Size windowUnits, Size pixels);

  void handle(const SDL_Event& e);

  bool inBackground() const { return background_; }
  // The frame must be drawn again even if nothing in it changed (exposed, resized).
  bool takeRedraw() {
    bool r = redraw_;
    redraw_ = false;
    return r;
  }
  // Set when the window changed size; the owner reads the new sizes.
  bool takeResized() {
    bool r = resized_;
    resized_ = false;
    return r;
  }

 private:
  Vec2 mouseToDesign(int x, int y) const;
  Vec2 fingerToDesign(float x, float y) const;
  int freeTouchId() const;
  void goBackground();
  void goForeground();

  std::function<void()> onBackground_, onForeground_;
  Size units_{540, 960}, pixels_{540, 960};
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // SDL finger -> stage touch id
  bool background_ = false, redraw_ = true, resized_ = false;
};

}  // namespace eng::sdl
