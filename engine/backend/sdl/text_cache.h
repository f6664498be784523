#pragma once
// Rendered texts as textures of one renderer, kept while they are drawn, so an
// unchanged label costs nothing per frame; a text no frame has drawn for
// kKeepFrames frames is let go (a score counting up leaves no trail). Texts are
// rendered white and tinted when drawn: a label that fades or changes colour
// reuses its texture.
#include <SDL2/SDL.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/sdl/premultiplied_image.h"
#include "engine/draw_list.h"

namespace eng::sdl {

struct TextImage {
  SDL_Texture* texture = nullptr;            // null: nothing to draw
  int width = 0, height = 0;                 // pixels
  std::unique_ptr<PremultipliedImage> soft;  // software renderers: for drawing it ourselves
  // Software renderers: the pixels as the texture holds them, and the same
  // smoothly stretched to the size it was last drawn at (a text drawn a
  // little larger or smaller than it was rendered, as font sizes come in steps).
  std::shared_ptr<SDL_Surface> pixels;
  mutable std::unique_ptr<PremultipliedImage> stretched;
};

struct TextRequest {
  std::string text, font;
  float fontSize = 0;           // design points
  int pixels = 0;               // font size in pixels as drawn
  float boxWidth = 0;           // design points; a text wider than its box breaks into lines
  HAlign align = HAlign::Left;  // of the lines inside the block
};

class TextCache {
 public:
  static constexpr unsigned long kKeepFrames = 120;

  // keepPixels: also keep each text's premultiplied pixels (software renderers).
  explicit TextCache(SDL_Renderer* renderer, bool keepPixels = false) : renderer_(renderer), keepPixels_(keepPixels) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The reference holds until the next endFrame.
  const TextImage& get(const TextRequest& request);
  // Once per frame, after drawing: lets go of what was not drawn lately.
  void endFrame();
  size_t size() const { return order_.size(); }
  // How many times a text was rendered (cache misses).
  unsigned long renders() const { return renders_; }

 private:
  struct Entry {
    std::string key;
    TextImage image;
    unsigned long lastFrame = 0;
  };
  TextImage render(const TextRequest& request);

  SDL_Renderer* renderer_;
  bool keepPixels_;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  unsigned long renders_ = 0;
  unsigned long frame_ = 1;
};

}  // namespace eng::sdl
