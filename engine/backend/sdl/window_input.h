#pragma once
// Window events as the stage hears them: the left mouse button and the first
// finger on a touch screen as the one touch, Escape and the phone's back key
// as the back key, minimising, hiding and the phone's app going to the
// background as the background, closing and the phone ending the app as the end.
#include <SDL2/SDL.h>

#include <functional>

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
  // Set when the phone is short of memory: the owner lets go of what it can
  // make again (pictures and copies the screen does not show).
  bool takeLowMemory() {
    bool r = lowMemory_;
    lowMemory_ = false;
    return r;
  }

 private:
  Vec2 mouseToDesign(int x, int y) const;
  Vec2 fingerToDesign(float x, float y) const;
  void goBackground();
  void goForeground();

  std::function<void()> onBackground_, onForeground_;
  Size units_{540, 960}, pixels_{540, 960};
  // The one touch: the mouse's or the first finger's, until it lifts.
  bool mouseDown_ = false, fingerDown_ = false;
  SDL_TouchID fingerTouch_ = 0;
  SDL_FingerID finger_ = 0;
  bool background_ = false, redraw_ = true, resized_ = false, lowMemory_ = false;
};

}  // namespace eng::sdl
