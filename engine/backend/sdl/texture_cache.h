#pragma once
// Pictures as textures of one renderer: each path is loaded once (the content
// decides the format, so a PNG under a .jpg name loads too) and kept until the
// cache goes. A picture that cannot be loaded is logged once and draws nothing.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
  // keepPixels: also keep each picture's decoded and premultiplied pixels (software renderers).
  TextureCache(SDL_Renderer* renderer, bool keepPixels) : renderer_(renderer), keepPixels_(keepPixels) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null texture when the picture cannot be loaded.
  const Picture& get(const std::string& picture);
  size_t size() const { return pictures_.size(); }

 private:
  Picture load(const std::string& picture);
  SDL_Renderer* renderer_;
  bool keepPixels_;
  std::unordered_map<std::string, Picture> pictures_;
  std::vector<std::unique_ptr<PremultipliedImage>> images_;  // what the pictures' `soft` point to
};

}  // namespace eng::sdl
