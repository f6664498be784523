#pragma once
// Our drawing of pictures into the software renderer's target surface, on
// pixman: one copy of a picture (or a part of it), upright or under any
// transform, tinted, faded, mirrored, put over or added. A copy is prepared
// once per frame and then drawn band by band, possibly by several threads at
// once; every band of it comes out as the whole copy would there.
#include <SDL2/SDL.h>
#include <pixman.h>

#include <memory>

#include "engine/backend/sdl/premultiplied_image.h"
#include "engine/geometry.h"

namespace eng::sdl {

struct PixmanUnref {
  void operator()(pixman_image_t* image) const {
    if (image) pixman_image_unref(image);
  }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanUnref>;

// A 32-bit surface whose channels lie as the pictures' do (RGB888 or
// ARGB8888; its top byte is not looked at), as a pixman image.
class SoftTarget {
 public:
  // False for a surface of another format, one that must be locked, or when
  // pixman cannot wrap it.
  bool wrap(SDL_Surface* surface);
  pixman_image_t* image() const { return image_.get(); }
  int width = 0, height = 0;

 private:
  PixmanImage image_;
  void* pixels_ = nullptr;
  int pitch_ = 0;
};

// Where and how a copy lands: target pixel (x, y) of its box shows the
// picture part's point (u, v) = (ux x + uy y + u0, vx x + vy y + v0) at its centre.
struct CopyPlacement {
  SDL_Rect box{};  // the target pixels it may change, cut by the clip; empty: nothing shows
  double ux = 1, uy = 0, u0 = 0, vx = 0, vy = 1, v0 = 0;
  // x and y count from here: an upright copy's own top left (so that its
  // sampling does not depend on where it lands: a picture scaled as it is
  // drawn takes the same pixels as its scaled copy); (0, 0) for a turned one.
  int originX = 0, originY = 0;
  // Mirrored upright: the drawn width (height), so the far side is placed
  // exactly (a mirrored copy takes the pixels of its scaled copy mirrored).
  int mirrorWidth = 0, mirrorHeight = 0;
  bool smooth = false;  // sampled between pixels (scaled upright); else the pixel under the centre

  // An upright copy of a part of w x h pixels drawn at target (x, y) over
  // width x height pixels, mirrored as asked, cut by `clip`.
  static CopyPlacement upright(int partW, int partH, int x, int y, int width, int height, bool mirrorX, bool mirrorY,
                               const SDL_Rect& clip);
  // The copy of a part of w x h pixels over node-space `rect` under `toPixels`
  // (node to target pixels), mirrored as asked, cut by `clip`; false when the
  // transform squashes it flat or lands nowhere near the target (or is not a
  // number): nothing shows.
  static bool turned(const Affine& toPixels, const Rect& rect, int partW, int partH, bool flipX, bool flipY,
                     const SDL_Rect& clip, CopyPlacement& out);
};

class PictureCopy {
 public:
  // False (nothing to draw) when pixman cannot make the images it needs.
  bool make(const PremultipliedImage& image, const SDL_Rect& part, const CopyPlacement& placement, Color4 color,
            bool additive);
  const SDL_Rect& box() const { return box_; }
  // Draws the part of the copy inside `rows` of the target.
  void draw(pixman_image_t* target, const SDL_Rect& rows) const;
  // Draws one pixel of it aside, so that the images are ready to be read by
  // several threads at once (pixman settles an image's state at its first use).
  void settle() const;

 private:
  PixmanImage source_, mask_;
  bool throughScratch_ = false;  // tinted and put over: tinted into a scratch band first
  pixman_op_t op_ = PIXMAN_OP_OVER;
  int originX_ = 0, originY_ = 0;
  SDL_Rect box_{};
};

}  // namespace eng::sdl
