// The end of a pop-star level with 98 stars left: six stars pop one by one,
// then the other 92 burst at once. Each frame is stepped and drawn as the
// window draws it (only where it changed, with the software renderer, on one
// thread) at 972 x 1728, from the tap on the last pair until the last
// particle has gone. Figures: the CPU of the whole run (cpu_s), the longest
// frame's CPU (worst_ms), the most particles alive at once, and frames run.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include "bench/quiet_engine.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/draw_list.h"
#include "engine/driver.h"
#include "engine/particles.h"
#include "star/star_board_layer.h"
#include "star/star_game_layer.h"
#include "star/star_run.h"
#include "star/star_store.h"

namespace {

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

eng::Vec2 middleOf(int column, int row) { return StarBoardLayer::positionOfItem(column, row) + eng::Vec2(27, 27); }

// No two neighbours share a colour ((column + 2 row) mod 5), but for one pair
// at the top left: taking it leaves 98 stars and nothing more to take.
void saveLastPairBoard() {
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) eng::settings().setInt(starkey::cellKey(c, r), (c + 2 * r) % 5);
  eng::settings().setInt(starkey::cellKey(0, 9), 4);
  eng::settings().setInt(starkey::cellKey(1, 9), 4);
  eng::settings().setBool(starkey::kArchive, true);
}

void LevelEndWith98Left(benchmark::State& state) {
  eng::sdl::installTextMetrics();
  double cpu = 0, worst = 0;
  long frames = 0;
  int most = 0;
  for (auto _ : state) {
    quietEngine("2026-12-24T10:00:00");
    star::resetRun();
    saveLastPairBoard();
    eng::Driver driver;
    eng::sdl::OffscreenCanvas canvas(972, 1728);
    canvas.renderer().setDrawThreads(1);
    eng::Stage::get().run(StarGameLayer::createScene());
    driver.frame();
    eng::DrawList shown, next;
    eng::Stage::get().render(shown);
    canvas.draw(shown);
    driver.tap(middleOf(0, 9));
    cpu = worst = 0;
    frames = 0;
    most = 0;
    // The sweep takes 1.4 s, the last bursts live 1.5 s: 4 s holds all of it.
    for (int i = 0; i < 240; ++i) {
      const double t0 = threadSeconds();
      driver.frame();
      eng::Stage::get().render(next);
      if (!eng::sdl::sameDrawing(next, shown)) {
        canvas.renderer().drawChanges(next, shown, canvas.width(), canvas.height());
        std::swap(shown, next);
      }
      const double spent = threadSeconds() - t0;
      cpu += spent;
      worst = std::max(worst, spent);
      ++frames;
      most = std::max(most, eng::Particles::aliveEverywhere());
      StarGameLayer* game = eng::screenOnStage<StarGameLayer>();
      if (i > 30 && game && !game->sweeping() && eng::Particles::aliveEverywhere() == 0) break;
    }
    eng::Stage::get().reset();
  }
  state.counters["cpu_s"] = cpu;
  state.counters["worst_ms"] = worst * 1000;
  state.counters["most_alive"] = most;
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(LevelEndWith98Left)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
