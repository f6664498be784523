#pragma once
// What the falling-blocks screen tests share: a harness with the desktop host,
// the hub and this game in the screen directory, sound on, and ways to open
// each screen and play pieces through the real controls.
#include <gtest/gtest.h>

#include <string>

#include "app/host_select.h"
#include "app/screens.h"
#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_hall_scene.h"
#include "elsfk/elsfk_level.h"
#include "elsfk/elsfk_screens.h"
#include "elsfk/elsfk_tetromino.h"
#include "engine/input.h"
#include "engine/java_bridge.h"
#include "engine/lifecycle.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/testing/screen_test.h"
#include "engine/widgets.h"
#include "app/game_screens.h"

namespace elsfk_test {

class ScreenTest : public eng::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(selectHost("desktop"));
    eng::clearEndRequest();
    registerGameScreens();
    // The hub and this game only: the other games' buttons stay inert.
    screens::keepOnly({screens::kHub, screens::kElsfkHall});
    g_isSetSound = true;
    g_isSetMusic = true;
    ElsfkHallScene::isInitMusic = true;  // the switches above stand
    reviveNum = kElsfkReviveBudget;
    elsfkResetRound();
    // The challenge's rules panel opens by itself only once; most tests skip it.
    h.settings().setBool("isMandaFrist", true);
  }
  void TearDown() override {
    eng::Stage::get().setTimeScale(1.0f);
    eng::Stage::get().resumeAll();
    screens::clear();
    eng::clearEndRequest();
    eng::setJavaBridge(nullptr);
  }

  // Builds the game screen of a mode and runs its first frame.
  // The engine runs again, as every popup's button leaves it.
  ElsfkGamesScence* openGame(int mode) {
    eng::Stage::get().resumeAll();
    selectGameType = mode;
    h.run(ElsfkGamesScence::scene());
    return game();
  }

  static ElsfkGamesScence* game() { return dynamic_cast<ElsfkGamesScence*>(screen()); }
  static ElsfkTetromino* piece() {
    ElsfkGamesScence* g = game();
    return g && g->board() ? g->board()->currentPiece() : nullptr;
  }

  // The falling piece goes `left` columns to the left, then straight down and locks.
  void place(int left) {
    ElsfkGamesScence* g = game();
    for (int i = 0; i < left; ++i) {
      g->sidewaysPressed(1);
      g->sidewaysReleased();
    }
    g->dropToShadow();
    h.advance(0.5);
  }
};

}  // namespace elsfk_test
