// The falling-blocks board's busiest moment: the last fall step of a vertical
// I into a well, then its lock, which fills and removes four rows, moves the
// six rows above them down and brings in the next piece with its shadow. The
// figure is the time of those two steps together (goal: under 20 us).
#include <benchmark/benchmark.h>

#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_globals.h"
#include "engine/clock.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace {

const ElsfkLayout kWell = {"1111111110", "1111111110", "1111111110", "1111111110", "0111011100",
                           "0011011100", "0001111000", "0001101000", "0000100000", "0000100000"};

void FallStepAndFourRowLock(benchmark::State& state) {
  eng::setLogSink([](const std::string&) {});  // the lock's "parsentMaxRow" line
  eng::Stage::get().reset();
  eng::setClock("2026-12-24T10:00:00");
  selectGameType = 0;
  g_isSetSound = false;
  eng::Ref<eng::Scene> scene = eng::Scene::make();
  eng::Stage::get().run(scene.get());
  eng::Stage::get().frame(1.0f / 60);
  ElsfkBackgroundBoard* board = ElsfkBackgroundBoard::create(20);
  scene->add(board);
  board->start();
  long removed = 0;
  board->linesClearedCallback = [&removed](int rows) { removed += rows; };

  for (auto _ : state) {
    state.PauseTiming();
    // A frame between turns, as in play: stopped actions and unused nodes are let go.
    board->stopAllActions();
    eng::Stage::get().frame(1.0f / 60);
    board->delMemory();
    board->setLayoutRows(kWell);
    board->setUpcomingTypes({2, 2, 2});
    board->addNewTetromino();
    board->currentPiece()->setRow(1, board->model().rowBits());
    state.ResumeTiming();

    board->tetrominoMove();     // row 1 to row 0
    board->setNextTetromino();  // resting: lock, four rows go, the next piece comes
  }
  if (removed != 4 * static_cast<long>(state.iterations())) state.SkipWithError("the lock did not remove four rows");
  eng::Stage::get().reset();
  eng::setLogSink(nullptr);
}
BENCHMARK(FallStepAndFourRowLock)->Unit(benchmark::kMicrosecond);

}  // namespace
