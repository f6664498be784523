// One movement of a finger dragging a path over a 9 x 9 line-connect board: the hit
// test of the point, the path update and the coverage figure. The finger snakes from
// one ball through all 81 cells to the other, then starts again on the first ball
// (which erases the path), so the figure is the mean over a whole board.
//
// FlowDragStep is the board model alone; FlowDragStepOnScreen is the same movement
// through the stage and the game screen, with its sprites and coverage label.
#include <benchmark/benchmark.h>

#include "bench/quiet_engine.h"

#include <vector>

#include "app/host_select.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "flow/flow_board.h"
#include "flow/flow_game_layer.h"
#include "flow/flow_geometry.h"
#include "flow/flow_global.h"

namespace {

constexpr int kSide = 9;

// Row by row, alternating direction: every cell once, from 0 to 80.
std::vector<int> snake() {
  std::vector<int> cells;
  for (int r = 0; r < kSide; ++r)
    for (int k = 0; k < kSide; ++k) cells.push_back(r * kSide + (r % 2 ? kSide - 1 - k : k));
  return cells;
}

std::vector<flow::Point> points(const std::vector<int>& cells) {
  const flow::BoardLook& look = *flow::boardLook(kSide);
  std::vector<flow::Point> out;
  for (int c : cells) out.push_back(flow::cellCentre(look, c, 540, 960));
  return out;
}

void FlowDragStep(benchmark::State& state) {
  const flow::BoardLook& look = *flow::boardLook(kSide);
  const std::vector<flow::Point> path = points(snake());
  flow::FlowBoard board;
  board.reset(kSide, {{0, 80}});
  size_t at = path.size();
  long joined = 0;
  for (auto _ : state) {
    if (at == path.size()) {
      board.touchBegan(flow::hitCell(look, path[0], 540, 960));
      at = 0;
    }
    joined += board.touchMoved(flow::hitCell(look, path[at++], 540, 960));
    board.clearChanged();
    benchmark::DoNotOptimize(board.coverage());
  }
  state.counters["boards"] = static_cast<double>(joined);
}
BENCHMARK(FlowDragStep);

void FlowDragStepOnScreen(benchmark::State& state) {
  quietEngine();
  kindIndex = 0;
  sectionIndex = 81;
  persentLevel = 1;
  // One pair at the corners: the snake is the only way to cover the board.
  eng::settings().setString("level0_81", "0,80");
  eng::Stage& stage = eng::Stage::get();
  stage.reset();
  stage.run(CFlowGameLayer::createScene());
  stage.frame(1.0f / 60);
  const std::vector<flow::Point> path = points(snake());
  size_t at = path.size();
  for (auto _ : state) {
    if (at == path.size()) {
      stage.touchUp(0, {path.back().x, path.back().y});
      // The lifted path is erased by the touch on its first ball.
      stage.touchDown(0, {path[0].x, path[0].y});
      eng::poolDrain();
      at = 0;
    }
    stage.touchMove(0, {path[at].x, path[at].y});
    ++at;
  }
  stage.reset();
  eng::setLogSink(nullptr);
}
BENCHMARK(FlowDragStepOnScreen);

}  // namespace
