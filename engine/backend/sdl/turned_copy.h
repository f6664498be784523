#pragma once
// Our own drawing of a picture under any transform that is not upright
// (turned, skewed, or turned and mirrored), straight into the software
// renderer's target surface: each target pixel takes the picture's pixel
// under its centre, as the renderer samples turned pictures, then is put over,
// tinted, faded or added as an upright copy is. Positions step in 16.16 fixed
// point, so every build and processor gives the same pixels.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/backend/sdl/premultiplied_image.h"
#include "engine/backend/sdl/soft_copy.h"
#include "engine/geometry.h"

namespace eng::sdl {

struct TurnedCopy {
  SDL_Rect source{};  // image pixels, inside the image
  // Target pixel (x, y) shows the image pixel under source.x + u, source.y + v,
  // where u = ux * px + uy * py + u0 at its centre (px, py) = (x + 0.5, y + 0.5),
  // and v likewise; pixels with u or v outside the source show nothing.
  double ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
  SDL_Rect clip{};  // target pixels that may change: the box it covers, cut by the clip
  Color4 color;     // tint (multiplies) and opacity
  bool additive = false;

  // The copy of `source` over node-space `rect` under `toPixels` (node to
  // target pixels), mirrored as asked, cut by `clip`; false when the
  // transform squashes the picture flat or lands nowhere near the target
  // (or is not a number), so nothing shows.
  static bool make(const Affine& toPixels, const Rect& rect, const SDL_Rect& source, bool flipX, bool flipY,
                   const SDL_Rect& clip, TurnedCopy& out);
};

void turnedCopy(const PremultipliedImage& image, const SoftTarget& target, const TurnedCopy& copy);

}  // namespace eng::sdl
