// Random play across the hub, the pop-star hall, the endless game and the
// level mode, with every screen's checks run after every step: resting stars
// sit at their cells, no star floats over an empty cell, no column gap stays
// open, no count is negative.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include "app/screens.h"
#include "engine/invariants.h"
#include "engine/script.h"
#include "star/star_hall_scene.h"
#include "star/star_store.h"
#include "star/tests/star_screen_fixture.h"

namespace startest {
namespace {

class Monkey : public StarScreenTest {
 protected:
  void SetUp() override {
    StarScreenTest::SetUp();
    h.settings().setBool("mallow_newPlayer", true);
    h.settings().setInt(starkey::kMaxLevel, 75);
  }
};

// The engine's monkey: taps, drags and back keys anywhere for half an hour of
// virtual time; the back keys lead out to the hub and its star button back in.
TEST_F(Monkey, AnywhereForHalfAnHourKeepsEveryCheck) {
  h.run(StarHallScene::createScene());
  EXPECT_TRUE(eng::runMonkey(7, 1800, h, [] { screens::open(screens::kStarHall); }));
}

// A monkey that plays: it taps stars, the props, the palette and whatever
// button of a popup is up, in the endless game and on the map boards.
TEST_F(Monkey, PlayingKeepsEveryCheck) {
  std::mt19937 rng(11);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* const buttons[] = {
      "startGame", "startGame", "startGame", "continueGame", "chuangGuan", "props_boom", "props_trans", "props_stick", "colour_0", "colour_3",
      "palette_cancel", "Button_1", "Button_2", "backClick", "continuGame", "backMenu", "music", "over_next",
      "over_back", "over_again", "continue", "close", "level_next", "level_again", "level_back", "level_close",
      "level_yes", "tips_yes", "level_1", "level_2", "level_7",
      // the hub: the way back in, and the close buttons of its panels
      "star", "star", "jieshao_back", "pifu_back", "lingqu_back", "music_back"};
  h.run(StarHallScene::createScene());
  std::set<std::string> seen;
  int steps = 0;
  for (; steps < 4000; ++steps) {
    const int kind = pick(100);
    if (kind < 65) {
      h.tap(cellCentre(pick(10), pick(10)));
    } else if (kind < 90) {
      h.tapNode(buttons[pick(sizeof buttons / sizeof buttons[0])]);
    } else if (kind < 96) {
      h.back();
    } else {
      h.advance(pick(180) * eng::Driver::kFrame);
    }
    h.advance(pick(20) * eng::Driver::kFrame);
    const std::vector<std::string> failures = eng::checkInvariants();
    ASSERT_TRUE(failures.empty()) << "step " << steps << " on " << screenName() << ": " << failures.front();
    seen.insert(screenName());
    if (std::getenv("MONKEY_TRACE")) std::printf("%d %s\n", steps, screenName().c_str());
  }
  for (const char* s : {"StarHallScene", "StarGameLayer", "StarLevel", "StarLevelGame", "mallowHallScene"})
    EXPECT_TRUE(seen.count(s)) << "the monkey never reached " << s;
  std::printf("playing monkey: %d steps, %.0f s of virtual time\n", steps, eng::Stage::get().time());
}

}  // namespace
}  // namespace startest
