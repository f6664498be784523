#pragma once
// Rendered texts as textures of one renderer, kept while they are drawn, so an
// unchanged label costs nothing per frame; a text no frame has drawn for
// kKeepFrames frames is let go (a score counting up leaves no trail; sooner
// within the frame renderer's budget). Texts are rendered white and tinted
// when drawn: a label that fades or changes colour reuses its texture.
#include <SDL2/SDL.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/premultiplied_image.h"
#include "engine/draw_list.h"

namespace eng::sdl {

// Held once, as a picture is: a GPU's texture, or a software renderer's premultiplied copy.
struct TextImage {
  mutable SDL_Texture* texture = nullptr;    // GPU renderers; a software one's only when it must draw it itself
  int width = 0, height = 0;                 // pixels
  std::unique_ptr<PremultipliedImage> soft;  // software renderers
  // Software renderers: the copy smoothly stretched to the size it was last
  // drawn at (a text drawn a little larger or smaller than it was rendered,
  // as font sizes come in steps).
  mutable std::unique_ptr<PremultipliedImage> stretched;
  bool drawable() const { return texture || soft; }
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

  // software: hold premultiplied copies rather than textures.
  explicit TextCache(SDL_Renderer* renderer, bool software = false) : renderer_(renderer), software_(software) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The reference holds until the next endFrame.
  const TextImage& get(const TextRequest& request);
  // A software renderer's text as a texture, made now (a target our drawing cannot take).
  SDL_Texture* textureFor(const TextImage& image);
  // Once per frame, after drawing: lets go of what was not drawn lately,
  // telling `dropped` of each text's copy first. Returns the pixels let go.
  size_t endFrame(const std::function<void(const void*)>& dropped = nullptr, unsigned long keepFrames = kKeepFrames);
  // Lets go now of every text not drawn in the last `keepFrames` frames (the
  // frame being drawn counts as one). Returns the pixels let go.
  size_t letGo(const std::function<void(const void*)>& dropped, unsigned long keepFrames);
  // Lets go of every text.
  void clear();
  size_t size() const { return order_.size(); }
  // Each text's pixels (its copy, its stretched copy, its texture), by age.
  void heldByAge(std::vector<HeldPixels>& out) const;
  // How many times a text was rendered (cache misses).
  unsigned long renders() const { return renders_; }
  // How many times pixels were made (a text rendered, a texture made).
  unsigned long pixelsMade() const { return renders_ + textures_; }

 private:
  struct Entry {
    std::string key;
    TextImage image;
    unsigned long lastFrame = 0;
  };
  TextImage render(const TextRequest& request);
  static size_t pixelsOf(const TextImage& image);

  SDL_Renderer* renderer_;
  bool software_;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  unsigned long renders_ = 0, textures_ = 0;
  unsigned long frame_ = 1;
};

}  // namespace eng::sdl
