#include "engine/backend/sdl/platform_paths.h"

#include <SDL2/SDL.h>

namespace eng::sdl {

bool platformHasAssetStore() {
#ifdef __ANDROID__
  return true;
#else
  return false;
#endif
}

bool platformPrefPath(std::string& dir, std::string& error) {
#ifdef __ANDROID__
  // The app's internal storage: private to it, kept across updates, removed with it.
  char* path = SDL_GetPrefPath("brontel", "star");
  if (!path) {
    error = std::string("no private storage for progress (SDL: ") + SDL_GetError() + ")";
    return true;
  }
  dir = path;
  SDL_free(path);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return true;
#else
  (void)dir;
  (void)error;
  return false;
#endif
}

}  // namespace eng::sdl
