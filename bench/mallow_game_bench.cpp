// Ten minutes of virtual time of the main block game, headless: a player who
// slides the first block that can move whenever the board is at rest, revives
// by video, goes on past the level popups and starts again after a game over.
// The figure is the process time of the whole ten minutes.
#include <benchmark/benchmark.h>

#include "bench/quiet_engine.h"

#include "app/host_select.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "mallow/game/mallow_data.h"
#include "mallow/game/mallow_game_layer.h"

namespace {

// One step of the player: a slide of one column, or a button of a popup, or a frame.
void playStep(eng::Driver& d, long& moves) {
  mallowGameLayer* g = eng::screenOnStage<mallowGameLayer>();
  if (!g) {
    eng::Stage::get().replace(mallowGameLayer::createScene());
    d.frame();
    return;
  }
  if (g->busy() || g->propLocked()) {
    d.frame();
    return;
  }
  for (const char* button : {"over_again", "revive_shiping", "pass2_next"}) {
    if (d.find(button)) {
      d.tapNode(button);
      return;
    }
  }
  for (const mallow::BoardBlock& b : g->board().blocks()) {
    for (bool right : {true, false}) {
      if (!g->board().isCanMove(b.id, true, right, 1)) continue;
      const eng::Vec2 corner = mallowGameLayer::cellCorner(b.row, b.col);
      const eng::Vec2 from(corner.x + 25.0f * b.width, corner.y + 25);
      const float to = right ? corner.x + 50.0f * b.width + 25 : corner.x - 25;
      d.down(from);
      d.frame();
      d.move({to, from.y});
      d.frame();
      d.up({to, from.y});
      d.frame();
      ++moves;
      return;
    }
  }
  d.frame();
}

void TenMinuteGame(benchmark::State& state) {
  long moves = 0;
  for (auto _ : state) {
    eng::Driver driver;
    quietEngine();
    mallowLevel::initStatic();
    mallowRole::initStatic();
    mallowProfile::initStatic();
    eng::Stage::get().run(mallowGameLayer::createScene());
    driver.frame();
    const double start = eng::Stage::get().time();
    while (eng::Stage::get().time() - start < 600) playStep(driver, moves);
    eng::Stage::get().reset();
  }
  state.counters["moves"] = benchmark::Counter(static_cast<double>(moves) / static_cast<double>(state.iterations()));
}
BENCHMARK(TenMinuteGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
