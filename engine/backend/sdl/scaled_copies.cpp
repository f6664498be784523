/*
 * Keeps scaled copies in a map keyed by picture, source part and size, and stamps each entry with
 * the frame that last asked for it. The stamp decides both when a copy is worth making and when it
 * is dropped. Returned pointers belong to the map and end with their entry.
 */
#include "engine/backend/sdl/scaled_copies.h"

namespace eng::sdl {

const PremultipliedImage* ScaledCopies::get(const void* owner,
                                            const std::function<const PremultipliedImage*()>& picture,
                                            const SDL_Rect& source, int width, int height, bool atFirstSight) {
  if (!owner || width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
  Key key{owner, source.x, source.y, source.w, source.h, width, height};
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    // First sight: remember it; a copy is made if it is wanted again next frame.
    it = copies_.emplace(key, Copy{nullptr, frame_}).first;
    if (!atFirstSight) return nullptr;
    it->second.lastFrame = frame_ - 1;  // made now, as if seen last frame too
  }
  Copy& copy = it->second;
  // First asked for in frame 7 and again in 8, 7 + 1 >= 8 holds and the copy is made; after a gap,
  // in 9, it is not, though an existing copy is still returned.
  bool steady = copy.lastFrame + 1 >= frame_;
  copy.lastFrame = frame_;
  if (copy.image || !steady) return copy.image.get();
  const PremultipliedImage* from = picture();
  // The entry stays without an image, so a later steady request tries again.
  if (!from || !from->holds(source)) return nullptr;
  copy.image = PremultipliedImage::scaled(*from, source, width, height);
  if (copy.image) pixelsHeld_ += copy.image->pixelCount(), ++made_;
  return copy.image.get();
}

void ScaledCopies::forget(const void* pixels) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->first.pixels == pixels) {
      if (it->second.image) pixelsHeld_ -= it->second.image->pixelCount();
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

void ScaledCopies::heldByAge(std::vector<HeldPixels>& out) const {
  for (const auto& [key, copy] : copies_)
    if (copy.image) out.push_back(HeldPixels{frame_ - copy.lastFrame, copy.image->pixelCount()});
}

void ScaledCopies::endFrame(unsigned long keepFrames) {
  // Ages are measured before the frame number moves on, so what was just drawn has age 0.
  letGo(keepFrames);
  ++frame_;
}

void ScaledCopies::letGo(unsigned long keepFrames) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    // With keepFrames 1 only entries asked for in this frame stay; with 0 all go.
    if (frame_ - it->second.lastFrame >= keepFrames) {
      if (it->second.image) pixelsHeld_ -= it->second.image->pixelCount();
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::sdl
