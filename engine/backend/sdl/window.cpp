// The window and its frame loop.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/frame_check.h"
#include "engine/backend/sdl/frame_renderer.h"
#include "engine/backend/sdl/lost_display.h"
#include "engine/backend/sdl/renderer_choice.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/window_input.h"
#include "engine/lifecycle.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace eng::sdl {
namespace {
constexpr float kLongestFrame = 0.1f;  // a stall (a drag of the window, a debugger) is not a leap in time

struct WindowSize {
  int width, height;
};

// Design size times the scale, or 90% of the usable screen height (and never
// wider than 90% of its width), keeping the design's 540:960.
WindowSize initialSize(float scale) {
  const float w = Stage::kDesignWidth, h = Stage::kDesignHeight;
  if (scale > 0)
    return {std::max(1, static_cast<int>(std::lround(w * scale))),
            std::max(1, static_cast<int>(std::lround(h * scale)))};
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    return {static_cast<int>(w), static_cast<int>(h)};
  float fit = std::min(0.9f * static_cast<float>(usable.h) / h, 0.9f * static_cast<float>(usable.w) / w);
  return {std::max(1, static_cast<int>(std::lround(w * fit))), std::max(1, static_cast<int>(std::lround(h * fit)))};
}

// What GL calls itself ("llvmpipe (LLVM 15.0.6, 256 bits)"), or null when the
// renderer is not a GL one or GL cannot be asked.
const char* glRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kGlRenderer = 0x1F01;
  return getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
}

// Whether this desktop has a render device a GPU would draw through. Without
// one (a container, a server, most virtual machines) GL could only rasterise
// on the CPU, and is not worth loading at all.
bool renderDevicePresent() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

RendererFacts rendererFacts(const WindowOptions& o) {
  RendererFacts f;
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) f.askedDriver = asked;
  f.windowFramebuffer = videoDriverHasFramebuffer(SDL_GetCurrentVideoDriver());
  f.gpuDevice = o.renderDevice == WindowOptions::RenderDevice::LookForOne ? renderDevicePresent()
                                                                           : o.renderDevice == WindowOptions::RenderDevice::Present;
  return f;
}

double seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Frames per second and items drawn, bottom left, when the stage asks for them.
class Stats {
 public:
  void frame(double now) {
    ++frames_;
    if (now - since_ >= 0.5) {
      fps_ = static_cast<double>(frames_) / (now - since_);
      frames_ = 0;
      since_ = now;
    }
  }
  void add(DrawList& list) const {
    DrawItem d;
    d.kind = DrawItem::Text;
    d.rect = Rect(4, 4, 200, 24);
    d.color = Color4(255, 255, 255, 255);
    char line[64];
    std::snprintf(line, sizeof line, "%.1f fps  %zu", fps_, list.size());
    d.text = line;
    d.fontSize = 16;
    d.hAlign = HAlign::Left;
    d.vAlign = VAlign::Bottom;
    list.push(std::move(d));
  }

 private:
  unsigned frames_ = 0;
  double since_ = seconds(), fps_ = 0;
};

class Window {
 public:
  bool open(const WindowOptions& o) {
    WindowSize size = initialSize(o.scale);
    const RendererFacts facts = rendererFacts(o);
    const bool accelerate = pickRenderer(facts) == RendererPick::Accelerated;
    // The software renderer presents our own pixels straight to the window,
    // never through GL (which would only be loaded to copy them).
    if (!accelerate) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!makeWindow(o, size, accelerate)) return false;
    if (accelerate) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      const char* gl = renderer_ ? glRendererName(renderer_) : nullptr;
      if (renderer_ && leaveForSoftware(facts, gl)) {
        // GL on a CPU rasteriser (a virtual machine's GPU, a render node
        // without a GPU behind it) costs several times what our own drawing
        // does. GL stays loaded, with its threads and tens of megabytes,
        // while its window and the display connection it was set up on
        // live: both go, and a window without GL replaces them.
        debug("the GL driver draws on the CPU (%s): using the software renderer", gl);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
          std::fprintf(stderr, "starhall: cannot open the display again (SDL: %s)\n", SDL_GetError());
          return false;
        }
        if (!makeWindow(o, size, false)) return false;
      }
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "starhall: cannot draw in the window (SDL: %s)\n", SDL_GetError());
      return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
      debug("window %dx%d, renderer %s%s", size.width, size.height, info.name,
          (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    frame_ = std::make_unique<FrameRenderer>(renderer_);
    // A GPU holds each picture as its texture alone: when its context is lost
    // with them, they load again from the assets. (Watched here, beside the
    // loop's own events, so the loop needs no word of it.)
    SDL_AddEventWatch(&Window::watchReset, this);
    if (FrameCheck::asked()) {
      if (partialFrames())
        check_ = std::make_unique<FrameCheck>();
      else
        log("STAR_CHECK_FRAMES: the frame check reads the window's pixels, which only the software renderer keeps");
    }
    return true;
  }

  bool makeWindow(const WindowOptions& o, WindowSize size, bool forGl) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A GL window from the start, so the accelerated renderer need not make it again.
    if (forGl) flags |= SDL_WINDOW_OPENGL;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               flags);
    if (!window_) std::fprintf(stderr, "starhall: cannot open a window (SDL: %s)\n", SDL_GetError());
    return window_ != nullptr;
  }

  // The phone is short of memory: what the screen does not show goes.
  void letGoOfUnshown() { frame_->letGoOfUnshown(); }
  // The screen comes to rest: what it no longer shows (the screen before, a
  // closed popup) goes, rather than waiting for frames a still screen does
  // not draw. Once per rest, after a frame was drawn.
  void rest() {
    if (!drawnSinceRest_) return;
    drawnSinceRest_ = false;
    frame_->letGoOfUnshown();
  }

  // Whether the last frame shown waited for the display's refresh when it was
  // presented (a vsync that works): the loop then need not wait again.
  bool presentWaitedForDisplay(double interval) {
    const double took = presentSeconds_;
    presentSeconds_ = 0;
    return vsync_ && took >= interval / 4;
  }

  ~Window() {
    SDL_DelEventWatch(&Window::watchReset, this);
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  // Window units and drawn pixels.
  void sizes(Size& units, Size& pixels) const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0) {
      pw = w;
      ph = h;
    }
    units = Size(static_cast<float>(w), static_cast<float>(h));
    pixels = Size(static_cast<float>(pw), static_cast<float>(ph));
  }

  // Draws the list; `shown`: what the window shows now, so that only what
  // changed is drawn and sent (our own drawing into the window's pixels), or
  // null for a whole frame. With the frame check on, returns how the window's
  // pixels differ from the list drawn whole ("" when they agree).
  std::string show(const DrawList& list, const DrawList* shown, Size pixels) {
    const int w = static_cast<int>(pixels.width), h = static_cast<int>(pixels.height);
    if (lostTextures_) {
      lostTextures_ = false;
      frame_->forgetPictures();
      shown = nullptr;
    }
    if (!shown || !partialFrames()) {
      frame_->draw(list, w, h);
      const double before = seconds();
      SDL_RenderPresent(renderer_);
      presentSeconds_ = seconds() - before;
    } else {
      SDL_Rect area = frame_->drawChanges(list, *shown, w, h);
      if (area.w <= 0 || area.h <= 0) return "";
      SDL_RenderFlush(renderer_);
      SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    }
    drawnSinceRest_ = true;
    return check_ ? check_->compare(list, SDL_GetWindowSurface(window_)) : "";
  }

 private:
  static int watchReset(void* self, SDL_Event* e) {
    if (e->type == SDL_RENDER_DEVICE_RESET || e->type == SDL_RENDER_TARGETS_RESET)
      static_cast<Window*>(self)->lostTextures_ = true;
    return 0;
  }

  // A software renderer keeps the window's pixels from frame to frame, so a
  // frame may redraw only a part; a GPU's back buffer is not kept.
  bool partialFrames() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  }

  bool vsync_ = false;
  double presentSeconds_ = 0;  // the last present's wait
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
  std::unique_ptr<FrameCheck> check_;  // STAR_CHECK_FRAMES
  bool lostTextures_ = false;
  bool drawnSinceRest_ = false;
};

// The host's exit callback may come from any thread while the loop sleeps on
// a still screen: an event wakes it (SDL's queue takes events from any thread).
void wakeForEnd() {
  SDL_Event wake{};
  wake.type = SDL_QUIT;
  SDL_PushEvent(&wake);
}

int loop(const WindowOptions& options, const std::function<void()>& start) {
  setEndWaker(&wakeForEnd);
  struct ForgetWaker {
    ~ForgetWaker() { setEndWaker(nullptr); }
  } forget;
  Window window;
  if (!window.open(options)) return 1;
  WindowInput input(options.onBackground, options.onForeground);
  Size units, pixels;
  window.sizes(units, pixels);
  input.setSizes(units, pixels);
  if (start) start();

  Stage& stage = Stage::get();
  DrawList shown, next;
  Stats stats;
  double last = seconds(), due = last;
  SDL_Event e;
  while (!endRequested()) {
    while (SDL_PollEvent(&e)) input.handle(e);
    if (endRequested()) break;
    if (input.takeResized()) {
      window.sizes(units, pixels);
      input.setSizes(units, pixels);
    }
    if (input.takeLowMemory()) window.letGoOfUnshown();
    if (!stage.looping()) {
      // Nothing runs (in the background, by default): sleep until something happens.
      SDL_WaitEvent(nullptr);
      last = due = seconds();
      continue;
    }
    double now = seconds();
    float dt = static_cast<float>(std::clamp(now - last, 0.0, static_cast<double>(kLongestFrame)));
    last = now;
    stage.frame(dt);
    if (endRequested()) break;
    stage.render(next);
    if (stage.showStats()) {
      stats.frame(now);
      stats.add(next);
    }
    // A hidden window is not drawn at all; an unchanged screen is not drawn again.
    if (!input.inBackground()) {
      std::string stale;
      if (input.takeRedraw()) {
        stale = window.show(next, nullptr, pixels);
        std::swap(shown, next);
      } else if (!sameDrawing(next, shown)) {
        stale = window.show(next, &shown, pixels);
        std::swap(shown, next);
      }
      if (!stale.empty()) {
        std::fprintf(stderr, "starhall: %s\n", stale.c_str());
        return 4;
      }
    }
    double interval = stage.frameInterval();
    double still = stage.showStats() ? 0 : stage.secondsUntilDue();
    if (still > interval) {
      window.rest();
      // Nothing moves: block until input comes or the next timer is due, so a
      // still screen costs nothing. The time slept then passes as one frame
      // before the input is handled, which fires the timer that woke us on
      // time and lets an animation the input starts begin from its start.
      if (std::isinf(still))
        SDL_WaitEvent(nullptr);
      else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(still, 3600.0) * 1000)));
      now = seconds();
      // A stall past the deadline (a suspended machine) is not a leap in time.
      double slept = std::min(now - last, still + kLongestFrame);
      stage.frame(static_cast<float>(slept));
      last = due = now;
      continue;
    }
    // A present that waited for the display's refresh paced this frame
    // already: waiting again would miss the next refresh and halve the rate.
    if (window.presentWaitedForDisplay(interval)) {
      due = seconds();
      continue;
    }
    // Sleep to the next frame time; after a late frame, start counting afresh
    // rather than rushing to catch up.
    due += interval;
    now = seconds();
    if (now > due + interval) due = now;
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000));
  }
  return 0;
}

// Without a display SDL falls back to drivers that draw nowhere; they count
// as a display only when asked for by name (SDL_VIDEODRIVER=offscreen).
bool drawsNowhere(const char* driver) {
  if (!driver) return true;
  bool invisible = false;
  for (const char* name : {"offscreen", "dummy", "evdev"}) invisible = invisible || SDL_strcasecmp(driver, name) == 0;
  if (!invisible) return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !(asked && SDL_strcasestr(asked, driver));
}
}  // namespace

int runWindowed(const WindowOptions& options, const std::function<void()>& start) {
#ifdef __ANDROID__
  // The back key reaches the game (the hub hands it to the host) instead of
  // finishing the activity; and the loop is not held up while the app pauses,
  // so it commits the store at once on going to the background (it draws
  // nothing until the app is back).
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
#endif
  // With neither an X11 nor a Wayland display named, only the console's
  // graphics could show the game; asking for it alone also keeps the other
  // drivers' probes from printing their own complaints.
  auto named = [](const char* var) {
    const char* v = std::getenv(var);
    return v && *v;
  };
  bool consoleOnly = !SDL_GetHint(SDL_HINT_VIDEODRIVER) && !named("DISPLAY") && !named("WAYLAND_DISPLAY");
  if (consoleOnly) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (consoleOnly) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  std::string why = ok ? "" : SDL_GetError();
  if (ok && drawsNowhere(SDL_GetCurrentVideoDriver())) {
    why = std::string("no X11 or Wayland display, only the ") +
          (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + " video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ok = false;
  }
  if (!ok) {
    std::fprintf(stderr, "starhall: no display (SDL: %s). Run under Xvfb: xvfb-run -a ./play\n", why.c_str());
    return 2;
  }
  endOnLostDisplay();
  int code = loop(options, start);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return code;
}

}  // namespace eng::sdl
