// The software renderer on a scene as a game screen looks, at 540 x 960 and at 972 x 1728: a
// full-screen background picture, 300 sprites and 5 labels. Goal: a frame in
// under 2 ms on one core. And a cold start, from nothing to the first frame
// drawn (goal: under 150 ms).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/frame_renderer.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/picture.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace {

// Pictures written once into a temporary asset root.
class BenchAssets {
 public:
  BenchAssets() {
    char pattern[] = "/tmp/render_bench.XXXXXX";
    if (!mkdtemp(pattern)) return;
    root_ = pattern;
    // An opaque background with a soft vertical gradient, as the games' are.
    write("bg.png", 540, 960, [](int x, int y) {
      return SDL_Color{static_cast<Uint8>(90 + y / 8), static_cast<Uint8>(150 + x / 10), 230, 255};
    });
    // Round pieces with soft edges: most pixels transparent or blended.
    for (int k = 0; k < 4; ++k) {
      write("piece" + std::to_string(k) + ".png", 64, 64, [k](int x, int y) {
        float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f);
        float a = std::clamp(31.5f - d, 0.0f, 1.0f);
        return SDL_Color{static_cast<Uint8>(60 * k + 40), static_cast<Uint8>(200 - 40 * k), 120,
                         static_cast<Uint8>(a * 255)};
      });
    }
  }
  ~BenchAssets() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  bool ok() const { return !root_.empty() && ok_; }
  const std::string& root() const { return root_; }

 private:
  template <class Fn>
  void write(const std::string& name, int w, int h, Fn fn) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
      ok_ = false;
      return;
    }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        SDL_Color c = fn(x, y);
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
            SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
      }
    ok_ = ok_ && IMG_SavePNG(s, (root_ + "/" + name).c_str()) == 0;
    SDL_FreeSurface(s);
  }
  std::string root_;
  bool ok_ = true;
};

BenchAssets& assets() {
  static BenchAssets a;
  return a;
}

// SomeTurned: every tenth sprite turned. Tinted: every other sprite tinted,
// every third half faded, every seventh mirrored, as pieces look while they
// are picked, fall and clear.
enum Layout { Unscaled, LayoutScale, SomeTurned, Tinted };

// The scene: background, 300 sprites on a jittered grid, 5 labels.
void buildScene(Layout layout) {
  eng::Stage::get().reset();
  eng::Scene* scene = eng::Scene::make();
  eng::Sprite* bg = eng::Sprite::make("bg.png");
  bg->setPosition(270, 480);
  scene->add(bg);
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 16) & 0x7fff) / 32768.0f;
  };
  for (int i = 0; i < 300; ++i) {
    eng::Sprite* s = eng::Sprite::make("piece" + std::to_string(i % 4) + ".png");
    s->setPosition(20 + static_cast<float>(i % 15) * 34 + next() * 10,
                   80 + static_cast<float>(i / 15) * 40 + next() * 10);
    if (layout != Unscaled) s->setScale(0.75f);
    if (layout == SomeTurned && i % 10 == 0) s->setRotation(15 + next() * 60);
    if (layout == Tinted) {
      if (i % 2 == 0) s->setColor(eng::Color3(255, 200, 120));
      if (i % 3 == 0) s->setOpacity(128);
      s->setFlipX(i % 7 == 0);
    }
    scene->add(s);
  }
  const char* texts[5] = {"得分 12345", "关卡 7", "最高分 98765", "剩余步数 23", "开始游戏"};
  for (int i = 0; i < 5; ++i) {
    eng::Label* l = eng::Label::system(texts[i], "", 28 + 4.0f * static_cast<float>(i));
    l->setPosition(270, 900 - 30.0f * static_cast<float>(i));
    scene->add(l);
  }
  eng::Stage::get().run(scene);
  eng::Stage::get().frame(0);  // releases what the scene does not hold
}

bool prepare(benchmark::State& state) {
  if (!assets().ok()) {
    state.SkipWithError("cannot write the bench pictures");
    return false;
  }
  eng::setAssetRoot(assets().root());
  eng::forgetPictureSizes();
  return true;
}

// One frame: the stage's draw list, drawn by the software renderer at a
// window's size: the design size, or the default window on a 1920-pixel-high
// screen (0.9 of its height); on one thread, or on the renderer's default
// (threads 0: the caller and up to three helpers sharing the bands).
void SoftwareFrame(benchmark::State& state) {
  if (!prepare(state)) return;
  eng::sdl::installTextMetrics();
  buildScene(static_cast<Layout>(state.range(0)));
  const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
  eng::sdl::OffscreenCanvas canvas(width, height);
  if (!canvas.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  if (state.range(3) > 0) canvas.renderer().setDrawThreads(static_cast<int>(state.range(3)));
  canvas.drawStage();  // pictures and texts loaded once, as in a running game
  eng::DrawList list;
  for (auto _ : state) {
    eng::Stage::get().render(list);
    canvas.draw(list);
    benchmark::DoNotOptimize(canvas.pixel(width / 2, height / 2));
  }
  state.counters["items"] = static_cast<double>(list.size());
  eng::Stage::get().reset();
}
BENCHMARK(SoftwareFrame)
    ->ArgsProduct({{Unscaled, LayoutScale, SomeTurned, Tinted}, {540}, {960}, {1}})
    ->ArgsProduct({{Unscaled, LayoutScale, SomeTurned, Tinted}, {972}, {1728}, {1, 0}})
    ->ArgNames({"layout", "w", "h", "threads"})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// From nothing to the first frame drawn: the fonts opened, the pictures
// decoded, the scene built, a renderer made and the frame drawn.
void ColdFirstFrame(benchmark::State& state) {
  if (!prepare(state)) return;
  for (auto _ : state) {
    eng::sdl::closeFonts();
    eng::forgetPictureSizes();
    eng::sdl::installTextMetrics();
    buildScene(LayoutScale);
    eng::sdl::OffscreenCanvas canvas(540, 960);
    canvas.drawStage();
    benchmark::DoNotOptimize(canvas.pixel(270, 480));
    state.PauseTiming();
    eng::Stage::get().reset();
    state.ResumeTiming();
  }
}
BENCHMARK(ColdFirstFrame)->Unit(benchmark::kMillisecond);

// The same through a real window on SDL's offscreen video driver: video
// start-up, window, renderer, first frame and its present.
void ColdWindowFirstFrame(benchmark::State& state) {
  if (!prepare(state)) return;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  for (auto _ : state) {
    eng::sdl::closeFonts();
    eng::forgetPictureSizes();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    SDL_Window* window = SDL_CreateWindow("Star", 0, 0, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
      state.SkipWithError(SDL_GetError());
      break;
    }
    eng::sdl::installTextMetrics();
    buildScene(LayoutScale);
    {
      eng::sdl::FrameRenderer frame(renderer);
      eng::DrawList list;
      eng::Stage::get().render(list);
      frame.draw(list, 540, 960);
      SDL_RenderPresent(renderer);
      state.PauseTiming();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    eng::Stage::get().reset();
    state.ResumeTiming();
  }
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
}
BENCHMARK(ColdWindowFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
