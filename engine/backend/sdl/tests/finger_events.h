#pragma once
// A finger's touch as a phone's SDL glue posts it: normalised position, the
// one touch device, full pressure. For the tests that drive a real event loop.
#include <SDL2/SDL.h>

namespace eng::sdl::testing {

inline void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

}  // namespace eng::sdl::testing
