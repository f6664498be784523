#pragma once
// Pictures as textures of one renderer: each path is loaded once (the content
// decides the format, so a PNG under a .jpg name loads too) and kept while it
// is drawn: a picture no frame has drawn for kKeepFrames frames is let go, so
// the cache holds what the current screen shows. A picture that cannot be
// loaded is logged once and draws nothing.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/premultiplied_image.h"

namespace eng::sdl {

struct Picture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;                       // no transparent pixel: drawn as a plain copy when fully opaque
  SDL_Surface* pixels = nullptr;             // kept for software renderers (scaled copies); else null
  const PremultipliedImage* soft = nullptr;  // software renderers: for drawing it ourselves
};

class TextureCache {
 public:
  static constexpr unsigned long kKeepFrames = 120;

  // keepPixels: also keep each picture's decoded and premultiplied pixels (software renderers).
  TextureCache(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null texture when the picture cannot be loaded. The reference holds until
  // the next endFrame.
  const Picture& get(const std::string& picture);
  // Once per frame, after drawing: lets go of what was not drawn lately,
  // telling `dropped` of each picture's pixels first.
  void endFrame(const std::function<void(const SDL_Surface*)>& dropped = nullptr);
  size_t size() const { return pictures_.size(); }

 private:
  struct Held {
    Picture picture;
    std::unique_ptr<PremultipliedImage> soft;  // what picture.soft points to
    unsigned long lastFrame = 0;
  };
  Held load(const std::string& picture);
  static void release(Held& held);
  SDL_Renderer* renderer_;
  bool keepPixels_;
  std::unordered_map<std::string, Held> pictures_;
  unsigned long frame_ = 1;
};

}  // namespace eng::sdl
