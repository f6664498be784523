#pragma once
// For the software renderer: pictures drawn at the same scaled size frame
// after frame get a copy scaled once (smoothly, from the picture's one
// premultiplied copy), so each frame is a plain one-to-one copy. Scaling
// while drawing costs several times an unscaled copy, and most pictures are
// drawn scaled (layouts are loaded at 0.75, windows are any size). A size
// seen for only one frame (a picture growing in an animation) is scaled as it
// is drawn, taking the same pixels its scaled copy would. A copy
// no frame has drawn for kKeepFrames frames is let go (sooner within the
// frame renderer's budget), so the copies are those the current screen shows:
// at most one per picture and size drawn.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/premultiplied_image.h"

namespace eng::sdl {

class ScaledCopies {
 public:
  static constexpr unsigned long kKeepFrames = 120;  // unused this long: dropped

  ScaledCopies() = default;
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The part `source` of the picture `owner` stands for, scaled to width x
  // height, or null (draw it scaled). Kept while it is drawn frame after
  // frame; `picture` gives the picture's pixels when a copy must be made.
  // atFirstSight: made at once, for a use that cannot take the same pixels
  // any other way.
  const PremultipliedImage* get(const void* owner, const std::function<const PremultipliedImage*()>& picture,
                                const SDL_Rect& source, int width, int height, bool atFirstSight = false);
  // Once per frame, after drawing.
  void endFrame(unsigned long keepFrames = kKeepFrames);
  // Lets go now of every copy not drawn in the last `keepFrames` frames (the
  // frame being drawn counts as one).
  void letGo(unsigned long keepFrames);
  // How many copies were made: the holdings grew only when this did.
  unsigned long pixelsMade() const { return made_; }
  // The picture is gone (its key may stand for another): its copies go too.
  void forget(const void* owner);
  size_t size() const { return copies_.size(); }
  size_t pixelsHeld() const { return pixelsHeld_; }
  // Each copy made, by age.
  void heldByAge(std::vector<HeldPixels>& out) const;

 private:
  struct Key {
    const void* pixels;
    int x, y, w, h, width, height;
    bool operator==(const Key& o) const {
      return pixels == o.pixels && x == o.x && y == o.y && w == o.w && h == o.h && width == o.width &&
             height == o.height;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      size_t h = std::hash<const void*>()(k.pixels);
      for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>()(v);
      return h;
    }
  };
  struct Copy {
    std::unique_ptr<PremultipliedImage> image;
    unsigned long lastFrame = 0;
  };

  std::unordered_map<Key, Copy, KeyHash> copies_;
  unsigned long frame_ = 1;
  size_t pixelsHeld_ = 0;
  unsigned long made_ = 0;
};

}  // namespace eng::sdl
