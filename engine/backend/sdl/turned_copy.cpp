#include "engine/backend/sdl/turned_copy.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/blend_spans.h"

namespace eng::sdl {

bool TurnedCopy::make(const Affine& t, const Rect& rect, const SDL_Rect& source, bool flipX, bool flipY,
                      const SDL_Rect& clip, TurnedCopy& out) {
  if (source.w <= 0 || source.h <= 0 || rect.size.width <= 0 || rect.size.height <= 0) return false;
  // Image pixel (s, r) to node space: x = kx * s + x0, y = ky * r + y0 (node y
  // points up, image rows go down), then to target pixels by t.
  const double w = source.w, h = source.h;
  const double kx = (flipX ? -1 : 1) * rect.size.width / w, ky = (flipY ? 1 : -1) * rect.size.height / h;
  const double x0 = flipX ? rect.maxX() : rect.minX(), y0 = flipY ? rect.minY() : rect.maxY();
  const double m00 = t.a * kx, m01 = t.c * ky, m10 = t.b * kx, m11 = t.d * ky;
  const double tx = t.a * x0 + t.c * y0 + t.tx, ty = t.b * x0 + t.d * y0 + t.ty;
  const double det = m00 * m11 - m01 * m10;
  if (!(std::fabs(det) > 1e-9) || !std::isfinite(det)) return false;
  out.source = source;
  out.ux = m11 / det;
  out.uy = -m01 / det;
  out.vx = -m10 / det;
  out.vy = m00 / det;
  out.u0 = -(out.ux * tx + out.uy * ty);
  out.v0 = -(out.vx * tx + out.vy * ty);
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
  SDL_Rect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
  box.w = static_cast<int>(std::ceil(right)) - box.x;
  box.h = static_cast<int>(std::ceil(bottom)) - box.y;
  if (!SDL_IntersectRect(&box, &clip, &out.clip)) out.clip = SDL_Rect{0, 0, 0, 0};
  return true;
}

namespace {
// Narrows [from, to) to the columns x where the 16.16 position p + (x - first) * step
// falls in [0, limit) whole pixels.
void narrow(int64_t p, int64_t step, int limit, int first, int& from, int& to) {
  const int64_t end = static_cast<int64_t>(limit) << 16;  // first position past the picture
  auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  auto ceilDiv = [&](int64_t a, int64_t b) { return -floorDiv(-a, b); };
  int64_t lo, hi;  // k = x - first in [lo, hi]
  if (step == 0) {
    if (p < 0 || p >= end) to = from;
    return;
  }
  if (step > 0) {
    lo = ceilDiv(-p, step);
    hi = floorDiv(end - 1 - p, step);
  } else {
    lo = ceilDiv(end - 1 - p, step);
    hi = floorDiv(-p, step);
  }
  from = static_cast<int>(std::max<int64_t>(from, first + lo));
  to = static_cast<int>(std::min<int64_t>(to, first + hi + 1));
}
}  // namespace

void turnedCopy(const PremultipliedImage& image, const SoftTarget& target, const TurnedCopy& c) {
  const SDL_Rect& src = c.source;
  if (c.color.a == 0 || !image.holds(src)) return;
  SDL_Rect bounds{0, 0, target.width, target.height}, area;
  if (!SDL_IntersectRect(&c.clip, &bounds, &area)) return;
  const spans::Modulation mod = spans::Modulation::of(c.color);
  constexpr double kOne = 65536;
  const int64_t du = std::llround(c.ux * kOne), dv = std::llround(c.vx * kOne);
  uint32_t buffer[256];
  for (int y = area.y; y < area.y + area.h; ++y) {
    const double py = y + 0.5;
    // u and v at the centre of the row's first column in the area.
    const double px = area.x + 0.5;
    int64_t u = std::llround((c.ux * px + c.uy * py + c.u0) * kOne), v = std::llround((c.vx * px + c.vy * py + c.v0) * kOne);
    // The columns whose centre falls on the picture; the rest show nothing.
    int from = area.x, to = area.x + area.w;
    narrow(u, du, src.w, area.x, from, to);
    narrow(v, dv, src.h, area.x, from, to);
    if (from >= to) continue;
    u += du * (from - area.x);
    v += dv * (from - area.x);
    uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) +
                                                static_cast<ptrdiff_t>(y) * target.pitch);
    const uint32_t* pixels = image.row(src.y) + src.x;
    const ptrdiff_t stride = image.width();
    for (int x = from; x < to;) {
      const int n = std::min(to - x, 256);
      for (int i = 0; i < n; ++i, u += du, v += dv) buffer[i] = pixels[(v >> 16) * stride + (u >> 16)];
      drawRun(out + x, buffer, n, false, mod, c.additive);  // sampled pixels: opaque or not
      x += n;
    }
  }
}

}  // namespace eng::sdl
