/*
 * Turns SDL surfaces into premultiplied 32-bit pixels and makes smoothly scaled copies of them.
 * Both ways in get their buffer from one allocator, which refuses bad sizes and leaves the pixels
 * unset, so each must fill the whole buffer before handing it out. Scaling reads the old picture
 * through a pixman view and writes straight into the new buffer.
 */
#include "engine/backend/sdl/premultiplied_image.h"

#include <new>

namespace eng::sdl {
namespace {
// c * a / 255, rounded to nearest, for c and a in 0..255.
uint32_t mulDiv255(uint32_t c, uint32_t a) { return ((c * a + 128) * 257) >> 16; }
}  // namespace

PremultipliedImage::~PremultipliedImage() = default;

std::unique_ptr<PremultipliedImage> PremultipliedImage::make(int width, int height, bool opaque) {
  if (width <= 0 || height <= 0) return nullptr;
  // Widened before multiplying, so two large int sides cannot overflow on the way to the size
  // check.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (count > kLargestPixels) return nullptr;
  auto image = std::unique_ptr<PremultipliedImage>(new PremultipliedImage);
  image->pixels_.reset(new (std::nothrow) uint32_t[count]);
  if (!image->pixels_) return nullptr;
  image->width_ = width;
  image->height_ = height;
  image->opaque_ = opaque;
  return image;
}

std::unique_ptr<PremultipliedImage> PremultipliedImage::from(SDL_Surface* s, bool opaque) {
  if (!s) return nullptr;
  const Uint32 format = s->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
  // RGB888 has no alpha in its top byte, so such a surface counts as opaque whatever the caller
  // says.
  auto image = make(s->w, s->h, opaque || format == SDL_PIXELFORMAT_RGB888);
  if (!image) return nullptr;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    uint32_t* out = image->pixels_.get() + static_cast<size_t>(y) * static_cast<size_t>(s->w);
    if (image->opaque_) {
      for (int x = 0; x < s->w; ++x) out[x] = in[x] | 0xFF000000;
      continue;
    }
    for (int x = 0; x < s->w; ++x) {
      // Each channel is scaled by its alpha: 200 at alpha 128 becomes (25600 + 128) * 257 >> 16 =
      // 100.
      const uint32_t p = in[x], a = p >> 24;
      out[x] = (a << 24) | (mulDiv255((p >> 16) & 0xFF, a) << 16) | (mulDiv255((p >> 8) & 0xFF, a) << 8) |
               mulDiv255(p & 0xFF, a);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return image;
}

pixman_image_t* PremultipliedImage::view(const SDL_Rect& part) const {
  if (!holds(part)) return nullptr;
  // The view starts at the part's first pixel but steps by the whole image's row length; it
  // borrows the pixels, so this image must outlive it.
  uint32_t* first = pixels_.get() + static_cast<size_t>(part.y) * static_cast<size_t>(width_) + part.x;
  return pixman_image_create_bits(opaque_ ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, part.w, part.h, first,
                                  width_ * static_cast<int>(sizeof(uint32_t)));
}

std::unique_ptr<PremultipliedImage> PremultipliedImage::scaled(const PremultipliedImage& from, const SDL_Rect& source,
                                                               int width, int height) {
  auto image = make(width, height, from.opaque_);
  if (!image) return nullptr;
  pixman_image_t* src = from.view(source);
  pixman_image_t* dst = pixman_image_create_bits(image->opaque_ ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, width, height,
                                                 image->pixels_.get(), width * static_cast<int>(sizeof(uint32_t)));
  bool ok = src && dst;
  if (ok) {
    pixman_transform_t t;
    // The transform leads from target to source, so the factor is source over target: 200 pixels
    // shrunk to 150 step by 1.333.
    pixman_transform_init_scale(&t, pixman_double_to_fixed(static_cast<double>(source.w) / width),
                                pixman_double_to_fixed(static_cast<double>(source.h) / height));
    ok = pixman_image_set_transform(src, &t) &&
         pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Without padding, samples past the border would read as transparent and darken or fade the
    // edges.
    pixman_image_set_repeat(src, PIXMAN_REPEAT_PAD);
    if (ok) pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, width, height);
  }
  // Only the pixman wrappers go here; the pixels stay with their images.
  if (src) pixman_image_unref(src);
  if (dst) pixman_image_unref(dst);
  if (!ok) return nullptr;
  if (image->opaque_)  // pixman leaves the unused byte as it likes
    for (size_t i = 0; i < image->pixelCount(); ++i) image->pixels_[i] |= 0xFF000000;
  return image;
}

}  // namespace eng::sdl
