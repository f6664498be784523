#pragma once
// A picture as the software drawing holds it: one premultiplied 32-bit copy
// (alpha, red, green, blue from the top byte down), in a pixman image that
// the drawing composites from. An opaque picture is held without alpha, so
// copying it is a plain copy. Nothing else of the picture is kept: scaled
// copies are made from this one.
#include <SDL2/SDL.h>
#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace eng::sdl {

// What one entry of a drawing cache holds: how many frames ago it was last
// drawn (0: the frame being drawn) and its pixels.
struct HeldPixels {
  unsigned long age;
  size_t pixels;
};

class PremultipliedImage {
 public:
  // Larger pictures are refused (one log line from the caller).
  static constexpr size_t kLargestPixels = size_t{8192} * 8192;

  // From an ARGB8888 surface (alpha kept, premultiplied here) or an RGB888 one
  // (opaque); null for another format, an empty or too large surface, or no
  // memory for it. opaque: an ARGB8888 surface known to have no transparent
  // pixel, held as an opaque copy without making an RGB888 one first.
  static std::unique_ptr<PremultipliedImage> from(SDL_Surface* surface, bool opaque = false);
  // The part `source` of `image` scaled smoothly to width x height (edges
  // clamped, as a picture's edge pixels reach its border); null when it
  // cannot be made.
  static std::unique_ptr<PremultipliedImage> scaled(const PremultipliedImage& image, const SDL_Rect& source, int width,
                                                     int height);
  ~PremultipliedImage();
  PremultipliedImage(const PremultipliedImage&) = delete;
  PremultipliedImage& operator=(const PremultipliedImage&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }
  size_t pixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }
  const uint32_t* row(int y) const { return pixels_.get() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  // Whether `part` lies inside the image and holds a pixel.
  bool holds(const SDL_Rect& part) const {
    return part.w > 0 && part.h > 0 && part.x >= 0 && part.y >= 0 && part.x + part.w <= width_ &&
           part.y + part.h <= height_;
  }
  // A new pixman image over `part` of these pixels (no copy), for one copy's
  // own transform, filter and edges; the caller unrefs it. Null when pixman
  // cannot make it.
  pixman_image_t* view(const SDL_Rect& part) const;

 private:
  PremultipliedImage() = default;
  static std::unique_ptr<PremultipliedImage> make(int width, int height, bool opaque);

  int width_ = 0, height_ = 0;
  bool opaque_ = false;
  std::unique_ptr<uint32_t[]> pixels_;
};

}  // namespace eng::sdl
