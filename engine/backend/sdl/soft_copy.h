#pragma once
// Our own drawing of an upright picture, one pixel per pixel, straight into
// the software renderer's target surface: clipped, tinted, faded, mirrored,
// blended or added. Several times faster than the renderer's own blits: the
// transparent parts of a row are skipped, the opaque parts copied whole, and
// the rest blended four pixels at a time.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/backend/sdl/blend_spans.h"
#include "engine/backend/sdl/premultiplied_image.h"
#include "engine/geometry.h"

namespace eng::sdl {

// A 32-bit surface whose channels lie as the pictures' do (RGB888 or ARGB8888).
struct SoftTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;  // bytes
  int width = 0, height = 0;

  // False for a surface of another format, or one that must be locked.
  static bool of(SDL_Surface* surface, SoftTarget& out);
};

struct SoftCopy {
  SDL_Rect source{};  // image pixels, inside the image
  int x = 0, y = 0;   // target pixel of the copy's top left corner
  SDL_Rect clip{};    // target pixels that may change
  Color4 color;       // tint (multiplies) and opacity
  bool mirrorX = false, mirrorY = false;
  bool additive = false;
};

void softCopy(const PremultipliedImage& image, const SoftTarget& target, const SoftCopy& copy);

// One run of premultiplied pixels put on a target row: added, tinted and
// faded, copied as it is (opaque and untinted), or put over.
void drawRun(uint32_t* dst, const uint32_t* src, int n, bool opaque, const spans::Modulation& mod, bool additive);

}  // namespace eng::sdl
