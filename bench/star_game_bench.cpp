// The pop-star game headless. TapOnAFullBoard: one tap on a full 10 x 10 board
// of the endless layer (the flood fill, the removal with its labels and bursts,
// the fall and the closing of columns). TenMinuteEndlessGame: ten minutes of
// virtual time of a player who taps the biggest group, uses a prop now and
// then, and goes on through every popup; the figure is the process time.
#include <benchmark/benchmark.h>

#include "bench/quiet_engine.h"

#include "app/host_select.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "star/star_game_layer.h"
#include "star/star_run.h"
#include "star/star_store.h"

namespace {

eng::Vec2 middleOf(int column, int row) { return StarBoardLayer::positionOfItem(column, row) + eng::Vec2(27, 27); }

void TapOnAFullBoard(benchmark::State& state) {
  quietEngine("2026-12-24T10:00:00");
  eng::Driver driver;
  // A board of two colours in wide bands: every tap takes a group of twenty.
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) eng::settings().setInt(starkey::cellKey(c, r), (r / 2) % 2);
  for (auto _ : state) {
    state.PauseTiming();
    eng::settings().setBool(starkey::kArchive, true);
    eng::Stage::get().run(StarGameLayer::createScene());
    driver.frame();
    StarGameLayer* game = eng::screenOnStage<StarGameLayer>();
    state.ResumeTiming();
    eng::Stage::get().touchDown(0, middleOf(4, 4));
    eng::Stage::get().touchUp(0, middleOf(4, 4));
    benchmark::DoNotOptimize(game->totalStarNum());
  }
  eng::Stage::get().reset();
}
BENCHMARK(TapOnAFullBoard)->Unit(benchmark::kMicrosecond);

// One step of the player.
void playStep(eng::Driver& d, long& taps) {
  StarGameLayer* g = eng::screenOnStage<StarGameLayer>();
  for (const char* button : {"over_next", "over_again", "continue", "Button_1"}) {
    if (d.find(button)) {
      d.tapNode(button);
      return;
    }
  }
  if (!g || g->levelLocked()) {
    d.frame();
    return;
  }
  if (taps % 97 == 13) d.tapNode("props_stick");
  // The biggest group on the board.
  const StarGroups groups = g->model().findGroups();
  int best = -1, bestSize = 1;
  for (int i = 0; i < groups.count; ++i)
    if (groups.size[i] > bestSize) best = i, bestSize = groups.size[i];
  for (int at = 0; at < StarBoardModel::kCells && best >= 0; ++at) {
    if (groups.label[at] != best) continue;
    d.tap(middleOf(at / StarBoardModel::kSide, at % StarBoardModel::kSide));
    ++taps;
    break;
  }
  for (int i = 0; i < 6; ++i) d.frame();
}

void TenMinuteEndlessGame(benchmark::State& state) {
  long taps = 0;
  int level = 0;
  for (auto _ : state) {
    quietEngine("2026-12-24T10:00:00");
    eng::Driver driver;
    eng::settings().setInt(starkey::kAllExch, 1000);
    star::resetRun();
    eng::Stage::get().run(StarGameLayer::createScene());
    driver.frame();
    const double start = eng::Stage::get().time();
    while (eng::Stage::get().time() - start < 600) playStep(driver, taps);
    level = star::level;
    eng::Stage::get().reset();
  }
  state.counters["taps"] = benchmark::Counter(static_cast<double>(taps) / static_cast<double>(state.iterations()));
  state.counters["level"] = level;
}
BENCHMARK(TenMinuteEndlessGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
