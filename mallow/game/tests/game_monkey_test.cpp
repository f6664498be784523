// Random play over the game with the game's checks run after every step:
// blocks never overlap and stay on the board, the maps and sprites match the
// blocks, no count or balance is negative.
#include <random>

#include "engine/invariants.h"
#include "engine/script.h"
#include "engine/stage.h"
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

class MonkeyTest : public GameTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    h.settings().setInt("mallow_zuanshi", 400);
    for (const char* key : {"mallow_flash_num", "mallow_color_num", "mallow_hammer_num"}) h.settings().setInt(key, 3);
  }
};

// The engine's monkey: taps, drags and back keys anywhere (the back key leads
// to the hall, and from there the monkey may start a game again).
TEST_P(MonkeyTest, AnywhereKeepsEveryCheck) {
  start();
  EXPECT_TRUE(eng::runMonkey(GetParam(), 300, h, [] { eng::Stage::get().replace(mallowGameLayer::createScene()); }));
}

// A monkey that plays: it drags blocks sideways, presses the props, and taps
// whatever popup button is up, at random moments of the settle and the props.
TEST_P(MonkeyTest, PlayingKeepsEveryCheck) {
  std::mt19937 rng(GetParam());
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  start();
  const char* const buttons[] = {"prop_1", "prop_2", "prop_3", "get_jewel", "stop", "revive_use", "revive_shiping",
                                 "revive_close", "pass2_next", "pass2_close", "over_again", "flash_use", "color_use",
                                 "hammer_use", "flash_close", "color_close", "hammer_close", "stop_continue",
                                 "stop_close", "lingqu", "lingqu_back", "stop_new"};
  int steps = 0, games = 0;
  for (; steps < 3000; ++steps) {
    mallowGameLayer* g = game();
    if (!g) {
      // A button of a popup took the player to the hall: start the next game.
      g = start();
      ++games;
    }
    const int kind = pick(100);
    if (kind < 60 && g->board().blockCount() > 0) {
      const mallow::BoardBlock b = g->board().blocks()[pick(g->board().blockCount())];
      const eng::Vec2 from = centreOf(b);
      h.drag(from, from + eng::Vec2(static_cast<float>(pick(401) - 200), 0), 1 + pick(8));
    } else if (kind < 85) {
      h.tapNode(buttons[pick(sizeof buttons / sizeof buttons[0])]);
    } else {
      h.advance(pick(120) * eng::Driver::kFrame);
    }
    h.advance(pick(30) * eng::Driver::kFrame);
    const std::vector<std::string> failures = eng::checkInvariants();
    ASSERT_TRUE(failures.empty()) << "step " << steps << ": " << failures.front();
    if (game() && game() != g) ++games;
  }
  std::printf("playing monkey seed %u: %d steps, %d new games, %.0f s\n", GetParam(), steps, games,
              eng::Stage::get().time());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace mallowtest
