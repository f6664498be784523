// The engine's per-frame cost and the layout loader.
#include <benchmark/benchmark.h>

#include <string>
#include <nlohmann/json.hpp>

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/json.h"
#include "engine/layer.h"
#include "engine/layout.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"

using namespace eng;

namespace {
// 1,000 nodes: 100 groups of 10 sprites; every sprite moves for ever, every
// group has a timer.
void buildBusyScene() {
  // The stage is a global, so a scene left by an earlier benchmark must go first.
  Stage::get().reset();
  settings().openInMemory();
  auto* scene = Scene::make();
  // A group counts as a node itself: with its nine sprites that makes ten, and 100 groups make the
  // 1,000. The scene comes on top.
  for (int g = 0; g < 100; ++g) {
    auto* group = Node::make();
    group->setPosition(static_cast<float>(g % 10) * 54, static_cast<float>(g / 10) * 96);
    for (int i = 0; i < 9; ++i) {
      auto* s = Sprite::make("");
      s->setSize(40, 40);
      s->setPosition(static_cast<float>(i) * 5, 0);
      // The two moves cancel out, 20 up and 20 down in one second, so the sprites do not drift
      // however long the benchmark runs.
      s->run(act::forever(act::sequence({act::moveBy(0.5f, Vec2(0, 20)), act::moveBy(0.5f, Vec2(0, -20))})));
      group->add(s);
    }
    // At 60 frames a second an interval of 0.05 s is three frames, so the timers are due in about
    // a third of the frames.
    group->schedule("tick", [](float) {}, 0.05f);
    scene->add(group);
  }
  Stage::get().run(scene);
  // One frame runs here so that the first one after the scene change stays out of the timing.
  Stage::get().frame(1.0f / 60);
}
}  // namespace

static void BM_FrameOf1000Nodes(benchmark::State& state) {
  buildBusyScene();
  for (auto _ : state) Stage::get().frame(1.0f / 60);
  Stage::get().reset();
}
BENCHMARK(BM_FrameOf1000Nodes)->Unit(benchmark::kMicrosecond);

// No frame is advanced inside the loop, so the same still scene is rendered in each turn and the
// figure leaves out actions and timers. The one list is reused, which keeps its construction out
// of the loop.
static void BM_DrawListOf1000Nodes(benchmark::State& state) {
  buildBusyScene();
  DrawList list;
  for (auto _ : state) {
    Stage::get().render(list);
    benchmark::DoNotOptimize(list.size());
  }
  Stage::get().reset();
}
BENCHMARK(BM_DrawListOf1000Nodes)->Unit(benchmark::kMicrosecond);

static void BM_Load200NodeLayout(benchmark::State& state) {
  // 20 panels of a button, a text, a text atlas, an image view, a loading bar,
  // two sprites, a node and a nested panel: 200 nodes.
  std::string text = R"({"type":"Node","name":"root","size":[720,1280],"children":[)";
  // Each turn appends ten nodes: the outer panel, eight plain children and the inner panel. Twenty
  // turns give 200, with the root on top.
  for (int p = 0; p < 20; ++p) {
    // JSON allows no trailing comma, so the separator goes before each panel but the first.
    if (p) text += ",";
    std::string n = std::to_string(p);
    // The raw strings are closed and reopened around n to insert the panel number, which gives
    // names such as b_0 and b_19. Neighbouring literals without a plus are joined by the language
    // itself.
    text += R"({"type":"Panel","name":"panel_)" + n + R"(","size":[300,200],"position":[10,)" + std::to_string(p * 60) +
            R"(],"fill":"solid","fillColor":[0,0,0,128],"children":[)"
            R"({"type":"Button","name":"b_)" + n + R"(","normal":"","size":[80,40],"title":"确定"},)"
            R"({"type":"Text","name":"t_)" + n + R"(","text":"第)" + n + R"(关","fontSize":30},)"
            R"({"type":"TextAtlas","name":"a_)" + n + R"(","text":"123","picture":"","glyphWidth":24,"glyphHeight":32,"first":"0"},)"
            R"({"type":"ImageView","name":"i_)" + n + R"(","picture":""},)"
            R"({"type":"LoadingBar","name":"l_)" + n + R"(","picture":"","percent":40},)"
            R"({"type":"Sprite","name":"s1_)" + n + R"(","picture":""},)"
            R"({"type":"Sprite","name":"s2_)" + n + R"(","picture":"","rotation":30},)"
            R"({"type":"Node","name":"n_)" + n + R"("},)"
            R"({"type":"Panel","name":"inner_)" + n + R"(","size":[50,50]}]})";
  }
  text += "]}";
  // The text is built once outside the loop, so the figure covers parsing, building and the drain
  // together.
  for (auto _ : state) {
    auto j = parseJson(text);
    Node* root = buildLayout(*j, nullptr);
    benchmark::DoNotOptimize(root);
    // Draining in each turn keeps the pool from growing with the number of iterations.
    poolDrain();
  }
}
BENCHMARK(BM_Load200NodeLayout)->Unit(benchmark::kMicrosecond);
