#include "engine/backend/sdl/lost_display.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/log.h"
#include "engine/stage.h"

namespace eng::sdl {
namespace {
// The X library's handler type, int (*)(Display*), with the display left opaque:
// SDL loads that library at run time, and so do we, to keep it optional.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

int onIoError(void*) { lostDisplay(); }
}  // namespace

void lostDisplay() {
  log("the connection to the X display was lost; the game ends");
  Stage::get().shutdown();
  std::exit(kLostDisplayStatus);
}

void endOnLostDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || SDL_strcmp(driver, "x11") != 0) return;
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return;  // the library SDL's X11 video runs on: without it there is no X display to lose
  auto set = reinterpret_cast<SetIoErrorHandler>(SDL_LoadFunction(x11, "XSetIOErrorHandler"));
  if (set) set(onIoError);
  // SDL's video holds its own reference to the library for as long as it runs.
  SDL_UnloadObject(x11);
}

}  // namespace eng::sdl
