// Ten minutes of virtual time of the falling-blocks classic game, headless: a
// player who sends each new piece a few columns to the left, turns it now and
// then and drops it straight down, and starts a new game after each end. The
// figure is the process time of the whole ten minutes.
#include <benchmark/benchmark.h>

#include "bench/quiet_engine.h"

#include "app/host_select.h"
#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_globals.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace {

// One step of the player: a new game, a placed piece, or a frame.
void playStep(eng::Driver& d, long& pieces) {
  ElsfkGamesScence* g = eng::screenOnStage<ElsfkGamesScence>();
  if (!g || (g->isGameOver() && d.find("next"))) {
    if (g) d.tapNode("next");
    if (!g) eng::Stage::get().replace(ElsfkGamesScence::scene());
    d.frame();
    return;
  }
  ElsfkTetromino* piece = g->board() ? g->board()->currentPiece() : nullptr;
  if (!g->isGameOver() && piece && piece->row() >= elsfk::kGridRows) {
    for (int i = 0; i < static_cast<int>(pieces % 7) * (pieces % 2 ? 1 : 0); ++i) {
      g->sidewaysPressed(1);
      g->sidewaysReleased();
    }
    if (pieces % 3 == 0) g->rotation();
    g->dropToShadow();
    ++pieces;
  }
  d.frame();
}

void TenMinuteClassicGame(benchmark::State& state) {
  long pieces = 0;
  for (auto _ : state) {
    eng::Driver driver;
    quietEngine();
    selectGameType = kElsfkClassic;
    g_isSetSound = true;
    eng::Stage::get().run(ElsfkGamesScence::scene());
    driver.frame();
    const double start = eng::Stage::get().time();
    while (eng::Stage::get().time() - start < 600) playStep(driver, pieces);
    eng::Stage::get().reset();
  }
  state.counters["pieces"] = benchmark::Counter(static_cast<double>(pieces) / static_cast<double>(state.iterations()));
}
BENCHMARK(TenMinuteClassicGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
