#pragma once
// A picture as our own software drawing uses it: premultiplied 32-bit pixels
// (alpha, red, green, blue from the top byte down) and, for each row, the runs
// that show anything, so a copy skips the transparent parts and copies the
// opaque ones whole.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace eng::sdl {

class PremultipliedImage {
 public:
  struct Run {
    int x, length;
    bool opaque;  // every pixel fully opaque; else some are blended
  };

  // Larger pictures are left to the renderer.
  static constexpr size_t kLargestPixels = size_t{8192} * 8192;

  // From an ARGB8888 surface (alpha kept) or an RGB888 one (opaque); null for
  // another format, an empty or too large surface, or no memory for it.
  static std::unique_ptr<PremultipliedImage> from(SDL_Surface* surface);

  int width() const { return width_; }
  int height() const { return height_; }
  const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  // Left to right, not overlapping; the pixels between them are fully transparent.
  std::span<const Run> runs(int y) const {
    return {runs_.data() + rowRuns_[static_cast<size_t>(y)], runs_.data() + rowRuns_[static_cast<size_t>(y) + 1]};
  }
  size_t pixelCount() const { return pixels_.size(); }
  // Whether `part` is a part of the image with something in it.
  bool holds(const SDL_Rect& part) const {
    return part.w > 0 && part.h > 0 && part.x >= 0 && part.y >= 0 && part.x + part.w <= width_ &&
           part.y + part.h <= height_;
  }

  // Runs this short go into the blended run around them: a blend of a few
  // pixels costs less than breaking the run up.
  static constexpr int kShortestCopy = 8, kShortestGap = 4;

 private:
  void addRow(const uint32_t* row);
  void padBlendedRuns(std::vector<Run>& row) const;

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
  std::vector<Run> runs_;
  std::vector<uint32_t> rowRuns_;  // row y's runs are [rowRuns_[y], rowRuns_[y + 1])
};

}  // namespace eng::sdl
