#pragma once
// For the software renderer: pictures drawn at the same scaled size frame
// after frame get a copy scaled once (smoothly), so each frame is a plain
// one-to-one blit. The software renderer blends a scaled picture at about
// twice the cost of an unscaled one, and most pictures are drawn scaled
// (layouts are loaded at 0.75, windows are any size). A size seen for only one
// frame (a picture growing in an animation) is drawn scaled as before.
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

namespace eng::sdl {

class ScaledCopies {
 public:
  static constexpr size_t kPixelBudget = 8u << 20;   // 32 MB of copies at most
  static constexpr unsigned long kKeepFrames = 120;  // unused this long: dropped

  explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // The part `source` of `pixels` scaled to width x height, or null (draw it scaled).
  SDL_Texture* get(SDL_Surface* pixels, const SDL_Rect& source, int width, int height);
  // Once per frame, after drawing.
  void endFrame();
  size_t size() const { return copies_.size(); }

 private:
  struct Key {
    const SDL_Surface* pixels;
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
    SDL_Texture* texture = nullptr;
    unsigned long lastFrame = 0;
  };

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  unsigned long frame_ = 1;
  size_t pixelsHeld_ = 0;
};

}  // namespace eng::sdl
