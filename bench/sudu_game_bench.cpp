// Entering a digit on a 9 x 9 board, as a tap on a digit button does it: the
// cell and its label change, every cell's background is chosen again from the
// conflicts, the solution is compared and the board is saved to the store.
// Goal: under 50 us per digit.
#include <benchmark/benchmark.h>

#include "bench/quiet_engine.h"

#include "app/host_select.h"
#include "engine/audio.h"
#include "engine/driver.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "sudu/global_father.h"
#include "sudu/sudu_game_scene.h"

namespace {

SuduGameScene* openNine(eng::Driver& driver, int code) {
  quietEngine();
  eng::settings().setInt("su_WhichGame", code);
  eng::settings().setInt("sudu_present_level", 50);
  eng::Stage::get().run(SuduGameScene::createScene());
  driver.frame();
  return dynamic_cast<SuduGameScene*>(eng::Stage::get().scene()->childList()[0].get());
}

// Two digits that are both wrong for the selected cell, so the game never ends.
std::pair<int, int> wrongDigits(SuduGameScene* g) {
  const int right = SuduGameScene::whGame(g->kind().code)->answer()[g->selected()];
  return {right % 9 + 1, (right + 1) % 9 + 1};
}

void EnterDigit(benchmark::State& state) {
  eng::Driver driver;
  SuduGameScene* g = openNine(driver, static_cast<int>(state.range(0)));
  auto [a, b] = wrongDigits(g);
  bool flip = false;
  for (auto _ : state) {
    g->fillGrid(flip ? a : b);
    flip = !flip;
  }
  eng::Stage::get().reset();
}
BENCHMARK(EnterDigit)->Arg(204)->Arg(206)->Unit(benchmark::kMicrosecond);

// The redraw alone: every cell's background chosen from the conflicts.
void CheckGrid(benchmark::State& state) {
  eng::Driver driver;
  SuduGameScene* g = openNine(driver, 206);
  for (auto _ : state) g->checkGrid();
  eng::Stage::get().reset();
}
BENCHMARK(CheckGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
