/*
 * Keeps scaled, premultiplied copies in a map keyed by surface address, source part and target
 * size. get() notes a new key and returns null, then scales on a later request close enough in
 * time. endFrame() advances the counter get() compares against and drops stale entries. The map
 * owns what get() returns, so the pointer lasts until endFrame() or forget() erases that entry.
 */
#include "engine/backend/sdl/scaled_copies.h"

namespace eng::sdl {

const PremultipliedImage* ScaledCopies::get(SDL_Surface* pixels, const SDL_Rect& source, int width, int height) {
  if (!pixels || width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
  Key key{pixels, source.x, source.y, source.w, source.h, width, height};
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    // First sight: remember it; a copy is made if it is wanted again next frame.
    copies_.emplace(key, Copy{nullptr, frame_});
    return nullptr;
  }
  Copy& copy = it->second;
  // Last drawn in frame 10, a key is steady in frame 10 or 11 but not in 12.
  bool steady = copy.lastFrame + 1 >= frame_;
  copy.lastFrame = frame_;
  if (copy.image || !steady) return copy.image.get();
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format);
  if (!scaled) return nullptr;
  // Scaled as the renderer scales while drawing, then premultiplied.
  SDL_Rect src = source, dst{0, 0, width, height};
  if (SDL_SoftStretchLinear(pixels, &src, scaled, &dst) == 0) copy.image = PremultipliedImage::from(scaled);
  SDL_FreeSurface(scaled);
  if (copy.image) pixelsHeld_ += copy.image->pixelCount();
  return copy.image.get();
}

void ScaledCopies::forget(const SDL_Surface* pixels) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->first.pixels == pixels) {
      if (it->second.image) pixelsHeld_ -= it->second.image->pixelCount();
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

void ScaledCopies::endFrame() {
  ++frame_;
  for (auto it = copies_.begin(); it != copies_.end();) {
    // With kKeepFrames at 120, an entry last drawn in frame 10 goes when the counter reaches 131.
    if (it->second.lastFrame + kKeepFrames < frame_) {
      if (it->second.image) pixelsHeld_ -= it->second.image->pixelCount();
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::sdl
