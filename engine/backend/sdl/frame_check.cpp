/*
 * Compares what a screen surface holds with the same draw list drawn whole on a second canvas, and
 * describes the mismatch in one line. The per-call guard at the end renders the stage into a list,
 * updates its own canvas only where that list differs from the last one, then hands both to the
 * comparison. Failures to get or read a surface come back as text too, so a non-empty result does
 * not always mean stale pixels.
 */
#include "engine/backend/sdl/frame_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/backend/sdl/offscreen.h"
#include "engine/stage.h"

namespace eng::sdl {
namespace {
// Both formats keep red, green and blue in the same low 24 bits, so pixels can be compared as
// plain integers.
bool sameChannels(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

// Defined here because the unique_ptr member needs the complete OffscreenCanvas, which the header
// only forward-declares.
FrameCheck::FrameCheck() = default;
FrameCheck::~FrameCheck() = default;

// Unset, empty and exactly "0" mean no; any other value, even "00", means yes.
bool FrameCheck::asked() {
  const char* v = std::getenv("STAR_CHECK_FRAMES");
  return v && *v && std::strcmp(v, "0") != 0;
}

std::string FrameCheck::compare(const DrawList& list, SDL_Surface* shown) {
  if (!shown || !shown->pixels || !sameChannels(shown->format->format))
    return "the screen's pixels cannot be read for the frame check";
  // A new size replaces the canvas along with its renderer, so its caches start afresh.
  if (!whole_ || whole_->width() != shown->w || whole_->height() != shown->h) {
    whole_ = std::make_unique<OffscreenCanvas>(shown->w, shown->h);
    whole_->renderer().setDrawThreads(1);
  }
  if (!whole_->ok()) return "no surface for the frame check";
  ++frames_;
  whole_->draw(list);
  if (SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) != 0) return "the screen's pixels cannot be locked";
  long differ = 0;
  // The box starts inside out, so the first differing pixel sets all four edges; pixels (10, 5)
  // and (14, 9) give 5x5 at (10, 5).
  int x0 = shown->w, y0 = shown->h, x1 = -1, y1 = -1, firstX = 0, firstY = 0;
  Uint32 firstShown = 0, firstWhole = 0;
  for (int y = 0; y < shown->h; ++y) {
    const Uint32* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch);
    const Uint32* b = whole_->row(y);
    if (std::memcmp(a, b, static_cast<size_t>(shown->w) * 4) == 0) continue;  // alpha is unused on both: 0 or 255
    for (int x = 0; x < shown->w; ++x) {
      // Rows that differ only in alpha get past the memcmp and are dismissed here.
      if (((a[x] ^ b[x]) & 0xFFFFFF) == 0) continue;
      if (differ++ == 0) firstX = x, firstY = y, firstShown = a[x] & 0xFFFFFF, firstWhole = b[x] & 0xFFFFFF;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
  if (differ == 0) return "";
  // Both pictures, to look at, when asked for a place to put them (the first few only).
  const char* dir = std::getenv("STAR_CHECK_FRAMES_DIR");
  if (dir && *dir && saved_ < 3) {
    ++saved_;
    const std::string stem = std::string(dir) + "/stale-" + std::to_string(frames_);
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_RGB888, 0);
    OffscreenCanvas::savePng(copy, stem + "-screen.png");
    SDL_FreeSurface(copy);
    whole_->savePng(stem + "-whole.png");
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "stale screen at frame %ld: %ld pixels differ from a whole redraw, in %dx%d at (%d, %d); "
                "first (%d, %d) shows #%06x, a whole redraw #%06x",
                frames_, differ, x1 - x0 + 1, y1 - y0 + 1, x0, y0, firstX, firstY, firstShown, firstWhole);
  return line;
}

std::function<std::string()> stageFrameCheck(int width, int height) {
  struct State {
    OffscreenCanvas screen;
    FrameCheck check;
    DrawList shown, next;
    bool first = true;
    State(int w, int h) : screen(w, h) {}
  };
  // Shared because std::function needs a copyable callable and FrameCheck cannot be copied; copies
  // of the function continue one sequence of frames.
  auto state = std::make_shared<State>(width, height);
  return [state]() -> std::string {
    State& s = *state;
    if (!s.screen.ok()) return "no surface for the frame check";
    s.next.clear();
    Stage::get().render(s.next);
    if (s.first) {
      s.screen.draw(s.next);
      s.first = false;
    } else if (sameDrawing(s.next, s.shown)) {
      return "";  // the window would not draw it again either
    } else {
      s.screen.drawChanges(s.next, s.shown);
    }
    // The list just drawn becomes the baseline for the next call, and the old one is cleared and
    // refilled there.
    std::swap(s.shown, s.next);
    return s.check.compare(s.shown, s.screen.surface());
  };
}

}  // namespace eng::sdl
