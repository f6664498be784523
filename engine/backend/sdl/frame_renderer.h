#pragma once
// Puts a frame's draw list on an SDL renderer: the design area stretched over
// the whole target (exact fit), each item under its full transform.
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/backend/sdl/scaled_copies.h"
#include "engine/backend/sdl/text_cache.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/draw_list.h"

namespace eng::sdl {

class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Clears the target to black and draws the list over width x height pixels.
  void draw(const DrawList& list, int width, int height);

  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }

 private:
  struct Corner {
    float x, y;  // pixels
    SDL_Color color;
    float u, v;
  };
  void picture(const DrawItem& item, const Affine& toPixels);
  void solid(const DrawItem& item, const Affine& toPixels);
  void gradient(const DrawItem& item, const Affine& toPixels);
  void text(const DrawItem& item, const Affine& toPixels);
  void clipBegin(const DrawItem& item, const Affine& toPixels);
  void clipEnd();
  // A textured quad over `rect` (node space); source in texture pixels.
  void texturedQuad(const Picture& pic, const Affine& toPixels, const Rect& rect, SDL_Rect source, bool flipX,
                    bool flipY, Color4 color, bool additive);
  // Whether the first item hides the whole target, so clearing it first is wasted.
  bool coversTarget(const DrawItem& item, const Affine& toPixels);

  SDL_Renderer* renderer_;
  bool software_;
  TextureCache textures_;
  TextCache texts_;
  std::unique_ptr<ScaledCopies> scaled_;  // software renderers only
  std::vector<SDL_Rect> clips_;
  int width_ = 0, height_ = 0;
};

// Whether two lists draw the same picture (so an unchanged screen need not be drawn again).
bool sameDrawing(const DrawList& a, const DrawList& b);

}  // namespace eng::sdl
