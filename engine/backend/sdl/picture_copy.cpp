#include "engine/backend/sdl/picture_copy.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng::sdl {

bool SoftTarget::wrap(SDL_Surface* s) {
  if (!s || !s->pixels || SDL_MUSTLOCK(s) || s->pitch % 4 != 0) return false;
  const Uint32 format = s->format->format;
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (image_ && pixels_ == s->pixels && pitch_ == s->pitch && width == s->w && height == s->h) return true;
  // The top byte is never read: an ARGB8888 window shows no alpha either.
  image_.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, s->w, s->h, static_cast<uint32_t*>(s->pixels), s->pitch));
  if (!image_) return false;
  pixels_ = s->pixels;
  pitch_ = s->pitch;
  width = s->w;
  height = s->h;
  return true;
}

CopyPlacement CopyPlacement::upright(int partW, int partH, int x, int y, int width, int height, bool mirrorX,
                                     bool mirrorY, const SDL_Rect& clip) {
  CopyPlacement p;
  p.originX = x;
  p.originY = y;
  const SDL_Rect at{x, y, width, height};
  if (!SDL_IntersectRect(&at, &clip, &p.box)) p.box = SDL_Rect{0, 0, 0, 0};
  // From the copy's own top left: u = (x + 0.5) * sx, or from the far side when mirrored.
  const double sx = static_cast<double>(partW) / width, sy = static_cast<double>(partH) / height;
  p.ux = mirrorX ? -sx : sx;
  p.u0 = mirrorX ? partW : 0;
  p.vy = mirrorY ? -sy : sy;
  p.v0 = mirrorY ? partH : 0;
  p.mirrorWidth = mirrorX ? width : 0;
  p.mirrorHeight = mirrorY ? height : 0;
  p.smooth = width != partW || height != partH;
  return p;
}

bool CopyPlacement::turned(const Affine& t, const Rect& rect, int partW, int partH, bool flipX, bool flipY,
                           const SDL_Rect& clip, CopyPlacement& out) {
  if (partW <= 0 || partH <= 0 || rect.size.width <= 0 || rect.size.height <= 0) return false;
  // Part pixel (s, r) to node space: x = kx * s + x0, y = ky * r + y0 (node y
  // points up, image rows go down), then to target pixels by t.
  const double w = partW, h = partH;
  const double kx = (flipX ? -1 : 1) * rect.size.width / w, ky = (flipY ? 1 : -1) * rect.size.height / h;
  const double x0 = flipX ? rect.maxX() : rect.minX(), y0 = flipY ? rect.minY() : rect.maxY();
  const double m00 = t.a * kx, m01 = t.c * ky, m10 = t.b * kx, m11 = t.d * ky;
  const double tx = t.a * x0 + t.c * y0 + t.tx, ty = t.b * x0 + t.d * y0 + t.ty;
  const double det = m00 * m11 - m01 * m10;
  if (!(std::fabs(det) > 1e-9) || !std::isfinite(det)) return false;
  out.ux = m11 / det;
  out.uy = -m01 / det;
  out.vx = -m10 / det;
  out.vy = m00 / det;
  out.u0 = -(out.ux * tx + out.uy * ty);
  out.v0 = -(out.vx * tx + out.vy * ty);
  out.smooth = false;
  // The box of the four corners, in whole pixels, cut by the clip.
  double left = tx, right = tx, top = ty, bottom = ty;
  for (auto [s, r] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
    const double px = m00 * s + m01 * r + tx, py = m10 * s + m11 * r + ty;
    left = std::min(left, px);
    right = std::max(right, px);
    top = std::min(top, py);
    bottom = std::max(bottom, py);
  }
  if (!(left > -1e6 && top > -1e6 && right < 1e6 && bottom < 1e6)) return false;
  // pixman's transforms hold numbers below 32768: a copy so stretched shows nothing sensible.
  for (double m : {out.ux, out.uy, out.vx, out.vy, out.u0, out.v0})
    if (!(std::fabs(m) < 30000)) return false;
  SDL_Rect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
  box.w = static_cast<int>(std::ceil(right)) - box.x;
  box.h = static_cast<int>(std::ceil(bottom)) - box.y;
  if (!SDL_IntersectRect(&box, &clip, &out.box)) out.box = SDL_Rect{0, 0, 0, 0};
  return true;
}

namespace {
pixman_color_t color16(unsigned r, unsigned g, unsigned b, unsigned a) {
  return pixman_color_t{static_cast<uint16_t>(r * 257), static_cast<uint16_t>(g * 257), static_cast<uint16_t>(b * 257),
                        static_cast<uint16_t>(a * 257)};
}
unsigned times(unsigned c, unsigned a) { return (c * a + 127) / 255; }
}  // namespace

bool PictureCopy::make(const PremultipliedImage& image, const SDL_Rect& part, const CopyPlacement& p, Color4 color,
                       bool additive) {
  box_ = p.box;
  if (box_.w <= 0 || box_.h <= 0 || color.a == 0) return false;
  source_.reset(image.view(part));
  if (!source_) return false;
  const bool identity = p.ux == 1 && p.uy == 0 && p.u0 == 0 && p.vx == 0 && p.vy == 1 && p.v0 == 0;
  originX_ = p.originX;
  originY_ = p.originY;
  if (!identity) {
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = pixman_double_to_fixed(p.ux);
    t.matrix[0][1] = pixman_double_to_fixed(p.uy);
    t.matrix[0][2] = pixman_double_to_fixed(p.u0);
    t.matrix[1][0] = pixman_double_to_fixed(p.vx);
    t.matrix[1][1] = pixman_double_to_fixed(p.vy);
    t.matrix[1][2] = pixman_double_to_fixed(p.v0);
    // Mirrored: u = s * (width - x) in whole fixed-point steps, the very
    // positions the unmirrored copy samples, from the other side.
    if (p.mirrorWidth > 0) {
      const pixman_fixed_t step = pixman_double_to_fixed(-p.ux);
      t.matrix[0][0] = -step;
      t.matrix[0][2] = step * p.mirrorWidth;
    }
    if (p.mirrorHeight > 0) {
      const pixman_fixed_t step = pixman_double_to_fixed(-p.vy);
      t.matrix[1][1] = -step;
      t.matrix[1][2] = step * p.mirrorHeight;
    }
    if (!pixman_image_set_transform(source_.get(), &t)) return false;
    pixman_image_set_filter(source_.get(), p.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    // Smooth sampling takes its edge pixels up to the border; a turned copy shows nothing past its picture.
    pixman_image_set_repeat(source_.get(), p.smooth ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  }
  op_ = additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
  throughScratch_ = false;
  if (color.r != 255 || color.g != 255 || color.b != 255) {
    // Each channel scaled by its tint times the opacity, alpha by the opacity.
    pixman_color_t c = color16(times(color.r, color.a), times(color.g, color.a), times(color.b, color.a), color.a);
    mask_.reset(pixman_image_create_solid_fill(&c));
    if (!mask_) return false;
    pixman_image_set_component_alpha(mask_.get(), 1);
    // Added, the channels simply add; put over, what shows through must follow
    // the picture's alpha, not each channel's tint: the tinted picture is made first.
    throughScratch_ = !additive;
  } else if (color.a != 255) {
    pixman_color_t c = color16(0, 0, 0, color.a);
    mask_.reset(pixman_image_create_solid_fill(&c));
    if (!mask_) return false;
  }
  return true;
}

void PictureCopy::draw(pixman_image_t* target, const SDL_Rect& rows) const {
  SDL_Rect b;
  if (!source_ || !SDL_IntersectRect(&box_, &rows, &b)) return;
  const int ox = b.x - originX_, oy = b.y - originY_;
  if (!throughScratch_) {
    pixman_image_composite32(op_, source_.get(), mask_.get(), target, ox, oy, 0, 0, b.x, b.y, b.w, b.h);
    return;
  }
  thread_local std::vector<uint32_t> scratch;
  const size_t need = static_cast<size_t>(b.w) * static_cast<size_t>(b.h);
  if (scratch.size() < need) scratch.resize(need);
  PixmanImage tinted(pixman_image_create_bits(PIXMAN_a8r8g8b8, b.w, b.h, scratch.data(), b.w * 4));
  if (!tinted) return;
  pixman_image_composite32(PIXMAN_OP_SRC, source_.get(), mask_.get(), tinted.get(), ox, oy, 0, 0, 0, 0, b.w, b.h);
  pixman_image_composite32(op_, tinted.get(), nullptr, target, 0, 0, 0, 0, b.x, b.y, b.w, b.h);
}

void PictureCopy::settle() const {
  uint32_t pixel = 0;
  PixmanImage aside(pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &pixel, 4));
  if (!aside || !source_) return;
  pixman_image_composite32(PIXMAN_OP_SRC, source_.get(), mask_.get(), aside.get(), 0, 0, 0, 0, 0, 0, 1, 1);
}

}  // namespace eng::sdl
