// Half an hour of virtual play across the hub, the size and level screens, the game
// and its popups, with the board's checks after every step: at most one path per
// colour, every path a chain of neighbours from a ball of its colour, no cell covered
// twice, the coverage label true to the board, no count or balance below zero.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "app/screens.h"
#include "engine/invariants.h"
#include "flow/flow_global.h"
#include "flow/flow_select_level_layer.h"
#include "flow/flow_select_section_layer.h"
#include "flow/tests/flow_screen_fixture.h"

namespace flowtest {
namespace {

class FlowMonkey : public FlowScreenTest, public ::testing::WithParamInterface<unsigned> {};

std::string countsProblem(eng::Settings& s) {
  for (const char* key : {"flow_five_max_level", "flow_six_max_level", "flow_seven_max_level",
                          "flow_eight_max_level", "flow_nine_max_level", "flow_game_cout", "gold_coin"})
    if (s.getInt(key, 0) < 0) return std::string(key) + " is negative";
  if (s.getInt("flow_game_cout", 0) > 10) return "flow_game_cout above 10";
  return "";
}

TEST_P(FlowMonkey, HalfAnHourKeepsEveryCheck) {
  std::mt19937 rng(GetParam());
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const int counts = eng::addInvariant("flow counts", [this] { return countsProblem(h.settings()); });
  h.run(screens::make(screens::kHub));
  const char* const buttons[] = {"lianxian", "size_0", "size_1", "size_2", "size_3", "size_4", "flow_info",
                                 "jieshao_close", "flow_back", "level_1", "level_2", "level_3", "zanting",
                                 "continue", "again", "back", "over_next", "over_again", "over_back"};
  int steps = 0, drags = 0;
  std::set<std::string> seen;
  while (eng::Stage::get().time() < 1800) {
    ++steps;
    if (onScreen("mallowHallScene")) seen.insert("hub");
    if (layer<CFlowSelectSectionLayer>()) seen.insert("sizes");
    if (layer<FlowSelectLevelLayer>()) seen.insert("levels");
    CFlowGameLayer* g = game();
    const int kind = pick(100);
    if (g) seen.insert("game");
    if (g && g->side() > 0 && kind < 70) {
      // A drag from a ball or a path cell, wandering through neighbours (now and then
      // a jump), as a player tries lines.
      const int n = g->side();
      int at = pick(3) == 0 ? pick(n * n) : g->pairCell(pick(g->pairCount()), pick(2));
      if (at < 0) at = 0;
      std::vector<int> cells = {at};
      for (int k = pick(12); k > 0; --k) {
        std::array<int, 4> nb;
        const int m = flow::neighboursOf(cells.back(), n, nb);
        cells.push_back(pick(10) == 0 ? pick(n * n) : nb[static_cast<size_t>(pick(m))]);
      }
      dragCells(cells);
      ++drags;
    } else if (kind < 80 && g) {
      h.tapNode(buttons[12 + pick(7)]);
    } else if (kind < 95) {
      h.tapNode(buttons[pick(12)]);
    } else if (kind < 97) {
      h.back();
    } else {
      h.advance(pick(180) * eng::Driver::kFrame);
    }
    h.advance(pick(40) * eng::Driver::kFrame);
    const std::vector<std::string> failures = eng::checkInvariants();
    ASSERT_TRUE(failures.empty()) << "step " << steps << ": " << failures.front();
  }
  eng::removeInvariant(counts);
  std::printf("flow monkey seed %u: %d steps, %d drags, %.0f s\n", GetParam(), steps, drags,
              eng::Stage::get().time());
  EXPECT_GT(drags, 100);
  EXPECT_EQ(seen, (std::set<std::string>{"game", "hub", "levels", "sizes"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlowMonkey, ::testing::Values(1u, 2u));

}  // namespace
}  // namespace flowtest
