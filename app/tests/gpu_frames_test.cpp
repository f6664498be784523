// The phone's drawing path, SDL's GLES2 renderer, as Mesa draws it in a window
// of a virtual X display: each screen comes out as the software path draws it,
// within the tolerance below, a frame after a touch too (the software path
// then draws only what changed; the GPU draws the whole frame). Run under
// xvfb-run; without a display the tests are skipped with a line saying so.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_screens.h"
#include "app/screens.h"
#include "engine/backend/sdl/frame_renderer.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/draw_list.h"
#include "engine/layer.h"
#include "engine/action.h"
#include "engine/lifecycle.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

namespace {

using eng::DrawList;
using eng::Stage;

constexpr int kWidth = 540, kHeight = 960;

// Two frames agree when, pixel by pixel against the closest of the other
// frame's pixels at most one pixel away (GL and our own drawing round edges
// to pixels a little differently), the mean channel differs by at most
// kMeanLevels and at most kFarShare of the pixels differ by more than kFar
// levels in some channel. A fault (a picture missing, misplaced, mis-scaled,
// a wrong colour or blend) moves far more.
constexpr double kMeanLevels = 1.5;
constexpr int kFar = 96;
constexpr double kFarShare = 0.0005;

struct Difference {
  double mean = 0;  // mean absolute difference per channel, in levels
  double far = 0;   // share of the pixels more than kFar apart in a channel
};

int apart(Uint32 a, Uint32 b, int* sum) {
  int worst = 0, total = 0;
  for (int shift : {0, 8, 16}) {
    int delta = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    total += delta;
    worst = std::max(worst, delta);
  }
  if (sum) *sum = total;
  return worst;
}

// RGB of both, top row first, 0x00RRGGBB.
Difference compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  size_t far = 0;
  double sum = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Uint32 here = a[static_cast<size_t>(y) * kWidth + x];
      int best = 256, bestSum = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
          int total = 0;
          int worst = apart(here, b[static_cast<size_t>(ny) * kWidth + nx], &total);
          if (worst < best) {
            best = worst;
            bestSum = total;
          }
        }
      }
      sum += bestSum;
      if (best > kFar) ++far;
    }
  }
  Difference d;
  d.mean = sum / (3.0 * static_cast<double>(a.size()));
  d.far = static_cast<double>(far) / static_cast<double>(a.size());
  return d;
}

// A window drawn by SDL's GLES2 renderer; its frames are read back before
// they are shown.
class GlesWindow {
 public:
  GlesWindow() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      why_ = SDL_GetError();
      return;
    }
    window_ = SDL_CreateWindow("gles2", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || std::string(info.name) != "opengles2") {
      why_ = std::string("no GLES2 renderer: ") + SDL_GetError();
      return;
    }
    frame_ = std::make_unique<eng::sdl::FrameRenderer>(renderer_);
  }
  ~GlesWindow() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  const std::string& why() const { return why_; }
  bool ok() const { return frame_ != nullptr; }

  std::vector<Uint32> draw(const DrawList& list) {
    frame_->draw(list, kWidth, kHeight);
    std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), kWidth * 4);
    SDL_RenderPresent(renderer_);
    for (Uint32& p : pixels) p &= 0xFFFFFF;
    return pixels;
  }

 private:
  std::string why_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<eng::sdl::FrameRenderer> frame_;
};

std::vector<Uint32> pixelsOf(const eng::sdl::OffscreenCanvas& canvas) {
  std::vector<Uint32> out;
  out.reserve(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) out.push_back(canvas.row(y)[x] & 0xFFFFFF);
  return out;
}

// Both frames side by side and their difference (four times as bright) in a
// PNG of the temporary directory, for a look when they disagree; its name.
std::string keepForALook(const std::string& name, const std::vector<Uint32>& gpu, const std::vector<Uint32>& soft) {
  SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, 3 * kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (!both) return "(no surface)";
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(both->pixels) + y * both->pitch);
    for (int x = 0; x < kWidth; ++x) {
      row[x] = gpu[static_cast<size_t>(y) * kWidth + x];
      row[kWidth + x] = soft[static_cast<size_t>(y) * kWidth + x];
      Uint32 shown = 0;
      for (int shift : {0, 8, 16}) {
        int delta = std::abs(static_cast<int>((row[x] >> shift) & 0xFF) - static_cast<int>((row[kWidth + x] >> shift) & 0xFF));
        shown |= static_cast<Uint32>(std::min(255, 4 * delta)) << shift;
      }
      row[2 * kWidth + x] = shown;
    }
  }
  std::string file = (std::filesystem::temp_directory_path() / ("gpu-vs-software-" + name + ".png")).string();
  for (char& c : file)
    if (c == ' ') c = '-';
  eng::sdl::OffscreenCanvas::savePng(both, file);
  SDL_FreeSurface(both);
  return file;
}

// Compares the two, keeping them for a look when they disagree.
void expectAlike(const std::string& name, const std::vector<Uint32>& gpu, const std::vector<Uint32>& soft) {
  Difference d = compare(gpu, soft);
  EXPECT_LE(d.mean, kMeanLevels) << name;
  EXPECT_LE(d.far, kFarShare) << name;
  std::printf("%s: mean %.3f levels, %.4f%% of the pixels far apart\n", name.c_str(), d.mean, 100 * d.far);
  if (d.mean > kMeanLevels || d.far > kFarShare) ADD_FAILURE() << "GPU left, software middle, difference right: " << keepForALook(name, gpu, soft);
}

// The topmost visible button of the running scene, or null.
eng::Node* topButton(eng::Node* node) {
  if (!node || !node->visible()) return nullptr;
  const std::string kind = node->className();
  const bool button = kind == "Button" || kind == "MenuItem" || kind == "MenuImage" || kind == "MenuToggle";
  eng::Node* found = button ? node : nullptr;
  for (const auto& child : node->children())
    if (eng::Node* above = topButton(child.get())) found = above;
  return found;
}

bool haveDisplay() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

class GpuFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveDisplay()) GTEST_SKIP() << "no X display: run under xvfb-run -a";
    eng::sdl::installTextMetrics();
    registerGameScreens();
  }
  void TearDown() override { screens::clear(); }
};

TEST_F(GpuFrames, EachFirstScreenAndAFrameAfterATouchComeOutAsTheSoftwarePathDrawsThem) {
  GlesWindow gpu;
  ASSERT_TRUE(gpu.ok()) << gpu.why();
  for (const char* name : {screens::kHub, screens::kMallowGame, screens::kStarHall, screens::kSuduHall,
                           screens::kElsfkHall, screens::kFlowEntry}) {
    SCOPED_TRACE(name);
    eng::Harness h;
    ASSERT_TRUE(screens::has(name));
    h.run(screens::make(name));
    h.advance(1.0);  // past the screens' opening animations
    DrawList first, second;
    Stage::get().render(first);
    eng::sdl::OffscreenCanvas soft(kWidth, kHeight);
    ASSERT_TRUE(soft.ok());
    soft.draw(first);
    expectAlike(name, gpu.draw(first), pixelsOf(soft));
    // A finger held on the topmost button: it shows itself pressed, a part
    // of the screen the software path draws alone.
    eng::Node* button = topButton(Stage::get().scene());
    ASSERT_NE(button, nullptr);
    const eng::Rect box = button->worldBounds();
    h.down(eng::Vec2(box.midX(), box.midY()));
    h.advance(0.25);
    Stage::get().render(second);
    h.up(eng::Vec2(box.midX(), box.midY()));
    EXPECT_FALSE(eng::sdl::sameDrawing(second, first)) << "the touch changed nothing";
    const SDL_Rect area = soft.drawChanges(second, first);
    EXPECT_LT(static_cast<long>(area.w) * area.h, static_cast<long>(kWidth) * kHeight) << "not a partial change";
    expectAlike(std::string(name) + " after a touch", gpu.draw(second), pixelsOf(soft));
  }
}

// The GPU path's window loop sleeps on a still screen as the software one does,
// and does not wait twice for a frame (once for vsync, once for its own pacing).
TEST_F(GpuFrames, AStillScreenSleepsAndAMovingOneRunsAtTheFrameRate) {
  for (bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "moving" : "still");
    eng::Harness h;
    setenv("SDL_RENDER_DRIVER", "opengles2", 1);
    eng::sdl::WindowOptions o;
    o.scale = 0.5f;
    unsigned long framesAtStart = 0;
    int rc = eng::sdl::runWindowed(o, [&] {
      eng::Scene* s = eng::Scene::make();
      eng::Node* layer = eng::ColorLayer::make(eng::Color4(30, 90, 200, 255));
      s->add(layer);
      if (moving) layer->run(eng::act::moveBy(2, eng::Vec2(100, 0)));
      s->scheduleOnce("end", [](float) { Stage::get().end(); }, 1.0f);
      Stage::get().run(s);
      framesAtStart = Stage::get().frames();
    });
    unsetenv("SDL_RENDER_DRIVER");
    const unsigned long frames = Stage::get().frames() - framesAtStart;
    EXPECT_EQ(rc, 0);
    if (moving)
      EXPECT_GE(frames, 40u) << "a second at 60 frames a second";
    else
      EXPECT_LT(frames, 10u) << "a still screen wakes only for its timer";
  }
}

// What of GL is in the process: its threads, the memory resident, and its
// libraries mapped.
struct GlInProcess {
  int threads = 0;
  long rssKb = 0;
  std::string libraries;
};
GlInProcess glInProcess() {
  GlInProcess g;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const std::string file = line.substr(line.rfind(' ') + 1);
    for (const char* lib : {"swrast_dri", "libgallium", "libGLX_mesa", "libEGL_mesa", "libGL.so", "libLLVM"})
      if (file.find(lib) != std::string::npos && g.libraries.find(file) == std::string::npos) g.libraries += file + " ";
  }
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Threads:", 0) == 0) g.threads = std::stoi(line.substr(8));
    if (line.rfind("VmRSS:", 0) == 0) g.rssKb = std::stol(line.substr(6));
  }
  return g;
}

// A render device whose GL turns out to draw on the CPU: the window falls
// back to the software renderer, and GL's rasteriser threads go again with
// the display connection they were made on. (Its libraries stay mapped: SDL's
// X11 backend never unloads libGL, whose X11 hooks may still be called.)
TEST_F(GpuFrames, LeavingGlForTheSoftwareRendererEndsItsThreads) {
  eng::Harness h;
  const GlInProcess before = glInProcess();
  ASSERT_EQ(before.libraries, "") << "GL was loaded before the window";
  eng::sdl::WindowOptions o;
  o.scale = 0.5f;
  o.renderDevice = eng::sdl::WindowOptions::RenderDevice::Present;
  GlInProcess during;
  std::string renderer;
  int rc = eng::sdl::runWindowed(o, [&] {
    during = glInProcess();
    eng::Scene* s = eng::Scene::make();
    s->scheduleOnce("end", [](float) { Stage::get().end(); }, 0.1f);
    Stage::get().run(s);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_NE(during.libraries, "") << "GL was never loaded: the fallback was not tried";
  EXPECT_LE(during.threads, before.threads + 2) << "GL's threads stayed";
  std::printf("before the window %ld kB, %d threads; after the fallback %ld kB, %d threads; mapped: %s\n",
              before.rssKb, before.threads, during.rssKb, during.threads, during.libraries.c_str());
}

}  // namespace
