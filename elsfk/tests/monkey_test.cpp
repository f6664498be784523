// Thirty minutes of random touches, drags, back keys and arrow keys across the
// hub, the hall, the level map and every mode, with the screens' own checks
// (the board's cells against its bits, no negative count, the time scale back
// at 1 whenever no sideways button is held) after every step.
#include <random>

#include "engine/invariants.h"
#include "engine/script.h"
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

using Monkey = ScreenTest;

TEST_F(Monkey, HalfAnHourAcrossEveryScreen) {
  h.settings().setBool("mallow_newPlayer", true);
  h.settings().setInt("max_level", 12);
  h.settings().setInt("fhdj", 3);
  // Off the game screen nothing may leave the game running fast.
  int check = eng::addInvariant("elsfk time scale", [] {
    ElsfkGamesScence* g = game();
    if ((!g || g->heldDirection() == 0) && eng::Stage::get().timeScale() != 1.0f) return std::string("time scale off 1");
    return std::string();
  });
  struct Start {
    const char* name;
    int mode;  // -1: not a game screen
    double minutes;
  };
  const Start starts[] = {{"hub", -1, 3}, {"hall", -1, 3}, {"map", -1, 4}, {"classic", kElsfkClassic, 5},
                          {"level", kElsfkLevels, 5}, {"endgame", kElsfkEndgame, 5}, {"challenge", kElsfkChallenge, 5}};
  std::mt19937 keys(7);
  const eng::Key arrows[] = {eng::Key::Left, eng::Key::Right, eng::Key::Up, eng::Key::Down, eng::Key::Space};
  unsigned seed = 1;
  for (const Start& s : starts) {
    SCOPED_TRACE(s.name);
    auto open = [&s] {
      if (std::string(s.name) == "hub") return screens::make(screens::kHub);
      if (std::string(s.name) == "hall") return static_cast<eng::Node*>(ElsfkHallScene::create());
      if (std::string(s.name) == "map") return static_cast<eng::Node*>(ElsfkLevel::createScene());
      selectGameType = s.mode;
      manda_whGame = 1 + s.mode;
      return static_cast<eng::Node*>(ElsfkGamesScence::scene());
    };
    eng::Stage::get().resumeAll();  // a popup of the last segment may have paused it
    h.run(open());
    for (double t = 0; t < s.minutes * 60; t += 20) {
      ASSERT_TRUE(eng::runMonkey(seed++, 20, h, [&] { eng::Stage::get().replace(open()); }));
      // A few arrow keys, some held across frames, as a desktop player would.
      for (int i = 0; i < 6; ++i) {
        eng::Key k = arrows[keys() % 5];
        eng::Stage::get().keyDown(k);
        h.advance(0.05 + (keys() % 40) / 100.0);
        eng::Stage::get().keyUp(k);
        auto failures = eng::checkInvariants();
        ASSERT_TRUE(failures.empty()) << failures.front();
      }
    }
  }
  eng::removeInvariant(check);
}

}  // namespace
}  // namespace elsfk_test
