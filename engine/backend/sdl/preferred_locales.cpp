/*
 * Copies SDL's locale array, which ends at an entry without a language, into strings, then frees
 * it; a null list gives an empty result.
 */
#include "engine/backend/sdl/preferred_locales.h"

#include <SDL2/SDL.h>

namespace eng::sdl {

std::vector<std::string> preferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  for (SDL_Locale* l = list; l->language; ++l)
    out.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
  SDL_free(list);
  return out;
}

}  // namespace eng::sdl
