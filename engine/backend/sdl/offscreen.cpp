#include "engine/backend/sdl/offscreen.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace eng::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    log("offscreen canvas of %dx%d pixels refused", width, height);
    return;
  }
  // No alpha channel: what is drawn is what a screen would show.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) {
    log("offscreen surface %dx%d: %s", width, height, SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    log("software renderer: %s", SDL_GetError());
    return;
  }
  frame_ = std::make_unique<FrameRenderer>(renderer_, surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
  frame_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const DrawList& list) {
  if (!ok()) return;
  frame_->draw(list, width_, height_);
  SDL_RenderFlush(renderer_);
}

void OffscreenCanvas::drawStage() {
  DrawList list;
  Stage::get().render(list);
  draw(list);
}

bool OffscreenCanvas::savePng(const std::string& file) const {
  if (!ok()) return false;
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    log("cannot write %s: %s", file.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

Color4 OffscreenCanvas::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4(0, 0, 0, 0);
  const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(p, surface_->format, &r, &g, &b);
  return Color4(r, g, b, 255);
}

Color4 OffscreenCanvas::pixelAt(Vec2 design) const {
  int x = static_cast<int>(std::floor(design.x * static_cast<float>(width_) / Stage::kDesignWidth));
  int y = static_cast<int>(
      std::floor((Stage::kDesignHeight - design.y) * static_cast<float>(height_) / Stage::kDesignHeight));
  return pixel(std::min(x, width_ - 1), std::min(y, height_ - 1));
}

bool saveScreenshot(const std::string& file, int width, int height) {
  OffscreenCanvas canvas(width, height);
  if (!canvas.ok()) return false;
  canvas.drawStage();
  return canvas.savePng(file);
}

}  // namespace eng::sdl
