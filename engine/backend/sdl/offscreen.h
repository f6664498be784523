#pragma once
// Drawing without a display: the software renderer on a plain surface. Used by
// screenshots, the screenshot tests and the benchmarks.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/frame_renderer.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace eng::sdl {

class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // False (logged) when the surface or the renderer could not be made.
  bool ok() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws a list, or the running scene as it looks now; the pixels are ready
  // to read when these return.
  void draw(const DrawList& list);
  void drawStage();
  // On a canvas that shows `previous`, draws only where `list` differs, as the
  // window does; returns the area drawn.
  SDL_Rect drawChanges(const DrawList& list, const DrawList& previous);
  bool savePng(const std::string& file) const;
  // Any surface as a PNG, every write checked; false (logged) on failure.
  static bool savePng(SDL_Surface* surface, const std::string& file);

  // Pixel colour, from the top left (alpha is always 255).
  Color4 pixel(int x, int y) const;
  // The pixel showing a design point (540 x 960, origin bottom left).
  Color4 pixelAt(Vec2 design) const;

  // Row y's pixels (RGB888, the top byte unused).
  const Uint32* row(int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  }
  SDL_Surface* surface() const { return surface_; }
  FrameRenderer& renderer() { return *frame_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace eng::sdl
