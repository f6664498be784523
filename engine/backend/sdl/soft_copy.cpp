/*
 * Copies part of a premultiplied image onto a 32-bit surface without scaling. SoftTarget::of()
 * checks that the surface can be written directly; softCopy() then clips the copy, walks the
 * image's runs row by row and cuts each to the visible columns. RunDrawer carries the tint and
 * mode to drawRun(), which chooses the kernel.
 */
#include "engine/backend/sdl/soft_copy.h"

#include <algorithm>
#include <cstring>

#include "engine/backend/sdl/blend_spans.h"

namespace eng::sdl {

bool SoftTarget::of(SDL_Surface* s, SoftTarget& out) {
  // Pixels are written through uint32_t pointers, so a pitch that is not a multiple of four would
  // misalign the rows.
  if (!s || !s->pixels || SDL_MUSTLOCK(s) || s->pitch % 4 != 0) return false;
  Uint32 format = s->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
  out = SoftTarget{static_cast<uint32_t*>(s->pixels), s->pitch, s->w, s->h};
  return true;
}

namespace {
class RunDrawer {
 public:
  explicit RunDrawer(const SoftCopy& c) : mod_(spans::Modulation::of(c.color)), additive_(c.additive) {}

  void draw(uint32_t* dst, const uint32_t* src, int n, bool opaque) const {
    drawRun(dst, src, n, opaque, mod_, additive_);
  }

  // src read right to left.
  void drawMirrored(uint32_t* dst, const uint32_t* srcEnd, int n, bool opaque) const {
    // The kernels read left to right, so mirrored pixels are reversed into this buffer, at most
    // 256 at a time.
    uint32_t buffer[256];
    for (int done = 0; done < n;) {
      int count = std::min(n - done, 256);
      for (int i = 0; i < count; ++i) buffer[i] = srcEnd[-1 - done - i];
      draw(dst + done, buffer, count, opaque);
      done += count;
    }
  }

 private:
  spans::Modulation mod_;
  bool additive_;
};
}  // namespace

void drawRun(uint32_t* dst, const uint32_t* src, int n, bool opaque, const spans::Modulation& mod, bool additive) {
  // The order matters: an opaque run that is added or tinted must not reach the plain copy, which
  // would ignore both.
  if (additive)
    spans::best::add(dst, src, n, mod);
  else if (!mod.identity)
    spans::best::overModulated(dst, src, n, mod);
  else if (opaque)
    std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
  else
    spans::best::over(dst, src, n);
}

void softCopy(const PremultipliedImage& image, const SoftTarget& target, const SoftCopy& c) {
  const SDL_Rect& src = c.source;
  if (c.color.a == 0 || !image.holds(src)) return;
  SDL_Rect box{c.x, c.y, src.w, src.h}, bounds{0, 0, target.width, target.height}, visible;
  if (!SDL_IntersectRect(&box, &bounds, &visible) || !SDL_IntersectRect(&visible, &c.clip, &visible)) return;
  RunDrawer drawer(c);
  // The image columns that show, [s0, s1), and where each lands.
  const int col0 = visible.x - c.x, col1 = col0 + visible.w;
  // Mirrored, the left of the target shows the right of the source: with src.x 10, src.w 20 and
  // target columns 0 to 5 visible, s0 is 25 and s1 is 30. A run ending at b = 28 then starts at
  // target column 2.
  const int s0 = c.mirrorX ? src.x + src.w - col1 : src.x + col0, s1 = s0 + visible.w;
  for (int ty = visible.y; ty < visible.y + visible.h; ++ty) {
    const int ry = ty - c.y, sy = src.y + (c.mirrorY ? src.h - 1 - ry : ry);
    uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) +
                                                static_cast<ptrdiff_t>(ty) * target.pitch);
    const uint32_t* in = image.row(sy);
    for (const PremultipliedImage::Run& run : image.runs(sy)) {
      // Runs go left to right, so the rest of the row lies outside too.
      if (run.x >= s1) break;
      int a = std::max(run.x, s0), b = std::min(run.x + run.length, s1);
      if (a >= b) continue;
      if (c.mirrorX)
        drawer.drawMirrored(out + c.x + (src.x + src.w - b), in + b, b - a, run.opaque);
      else
        drawer.draw(out + c.x + (a - src.x), in + a, b - a, run.opaque);
    }
  }
}

}  // namespace eng::sdl
