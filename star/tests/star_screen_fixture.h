#pragma once
// The pop-star screens, headless: the hub and the pop-star screens in the
// screen directory, the desktop stand-in host (so host calls show), boards laid
// out through the saved game, taps on cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/testing/screen_test.h"
#include "star/star_board_model.h"
#include "star/star_game_layer.h"
#include "star/star_level_game.h"

namespace startest {

class StarScreenTest : public eng::ScreenTest {
 protected:
  StarScreenTest() : eng::ScreenTest(0) {}
  void SetUp() override;
  void TearDown() override;

  // Leaves a saved endless game holding this board (pictures as boardFromPicture:
  // top row first, '.' empty) at the run-wide level and score given.
  void saveBoard(const std::vector<std::string>& rowsTopFirst, int level = 1, int grade = 0);
  void saveBoard(const StarBoardModel& board, int level, int grade);
  // Starts the endless game (restoring the save if there is one).
  StarGameLayer* startEndless();
  StarGameLayer* endless() const;
  StarLevelGame* levelGame() const;
  // Taps the middle of a cell, then lets the stars fall.
  void tapCell(int column, int row);
  static eng::Vec2 cellCentre(int column, int row);
};

}  // namespace startest
