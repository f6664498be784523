/*
 * Renders draw lists into a plain memory surface through SDL's software renderer, reads single
 * pixels back and writes surfaces out as PNG files. The constructor builds surface, renderer and
 * frame renderer in that order, each resting on the one before, and the drawing calls do nothing
 * unless all went well. A screenshot takes the whole path: the stage fills a draw list, the frame
 * renderer paints it, the encoder writes into a string, and that string goes to disk in one call.
 */
#include "engine/backend/sdl/offscreen.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/sdl_window.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace eng::sdl {
namespace {

// An SDL stream that appends everything written to it to `bytes`.
SDL_RWops* pngBuffer(std::string& bytes) {
  // The stream only borrows the string, so the string must outlive it; closing frees the stream
  // and leaves the bytes in place.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* self) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    // Only asking where the end is makes sense for an append-only buffer.
    return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? size : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

OffscreenCanvas::OffscreenCanvas(int width, int height) : width_(width), height_(height) {
  // Each early return leaves renderer_ null, which is what ok() tests, so a refused or half-built
  // canvas can still be destroyed and drawn to without effect.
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
  // The renderer draws on the surface, so it goes before the surface does.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const DrawList& list) {
  if (!ok()) return;
  frame_->draw(list, width_, height_);
  // SDL may queue render commands; the flush carries them out, so that pixels read straight from
  // the surface are up to date.
  SDL_RenderFlush(renderer_);
}

SDL_Rect OffscreenCanvas::drawChanges(const DrawList& list, const DrawList& previous) {
  if (!ok()) return SDL_Rect{0, 0, 0, 0};
  SDL_Rect area = frame_->drawChanges(list, previous, width_, height_);
  SDL_RenderFlush(renderer_);
  return area;
}

void OffscreenCanvas::drawStage() {
  DrawList list;
  Stage::get().render(list);
  draw(list);
}

bool OffscreenCanvas::savePng(const std::string& file) const { return ok() && savePng(surface_, file); }

bool OffscreenCanvas::savePng(SDL_Surface* surface, const std::string& file) {
  if (!surface) return false;
  // Encoded in memory first, then written with every write checked: the encoder
  // does not see a write that fails at close (a full disk), and half a picture
  // must not pass for a screenshot.
  std::string png;
  SDL_RWops* out = pngBuffer(png);
  if (!out) {
    log("cannot write %s: %s", file.c_str(), SDL_GetError());
    return false;
  }
  // The last argument makes the encoder close the stream, which frees it, so out must not be used
  // after this call.
  bool encoded = IMG_SavePNG_RW(surface, out, 1) == 0;
  if (!encoded || png.empty()) {
    log("cannot write %s: %s", file.c_str(), IMG_GetError());
    return false;
  }
  std::string error;
  if (!writeWholeFile(file, png, error)) {
    log("cannot write %s: %s", file.c_str(), error.c_str());
    return false;
  }
  return true;
}

Color4 OffscreenCanvas::pixel(int x, int y) const {
  // Outside the canvas the answer has alpha 0, which no real pixel has.
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4(0, 0, 0, 0);
  // The pitch counts bytes and may exceed four per pixel, so the row is found in bytes before x
  // steps in whole pixels.
  const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(p, surface_->format, &r, &g, &b);
  return Color4(r, g, b, 255);
}

Color4 OffscreenCanvas::pixelAt(Vec2 design) const {
  // On a 270 x 480 canvas the design point (100, 200) gives x = 100 * 270 / 540 = 50 and y = (960
  // - 200) * 480 / 960 = 380, as rows count down from the top.
  int x = static_cast<int>(std::floor(design.x * static_cast<float>(width_) / Stage::kDesignWidth));
  int y = static_cast<int>(
      std::floor((Stage::kDesignHeight - design.y) * static_cast<float>(height_) / Stage::kDesignHeight));
  // The design's right and bottom edges land one past the last pixel (x = 540 gives 270 there) and
  // are pulled back to it; negative positions stay negative and read as outside.
  return pixel(std::min(x, width_ - 1), std::min(y, height_ - 1));
}

bool saveScreenshot(const std::string& file, int width, int height) {
  OffscreenCanvas canvas(width, height);
  if (!canvas.ok()) return false;
  canvas.drawStage();
  return canvas.savePng(file);
}

}  // namespace eng::sdl
