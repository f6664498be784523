/*
 * Sets up a headless run for the pop-star tests and drives it through stored settings and screen
 * taps. A test usually lays a board with saveBoard, lets startEndless restore it through the
 * game's own loading path, then taps cells. The run-wide state outlives a single test, so SetUp
 * resets it each time.
 */
#include "star/tests/star_screen_fixture.h"

#include "app/host_select.h"
#include "app/screens.h"
#include "app/game_screens.h"
#include "star/star_run.h"
#include "star/star_screens.h"
#include "star/star_store.h"
#include "star/tests/star_board_pictures.h"

namespace startest {

void StarScreenTest::SetUp() {
  ASSERT_TRUE(selectHost("desktop"));
  registerGameScreens();
  // The hub and this game only: the other games' buttons stay inert.
  screens::keepOnly({screens::kHub, screens::kStarHall});
  star::resetRun();
  star::wh_property = 0;
}

// The stage is reset first, while the screen directory and the host are still in place.
void StarScreenTest::TearDown() {
  eng::Stage::get().reset();
  screens::clear();
  selectHost("none");
}

void StarScreenTest::saveBoard(const std::vector<std::string>& rowsTopFirst, int level, int grade) {
  saveBoard(boardFromPicture(rowsTopFirst), level, grade);
}

void StarScreenTest::saveBoard(const StarBoardModel& board, int level, int grade) {
  eng::Settings& s = h.settings();
  // Every cell is written, empty ones too, so nothing of an earlier save shows through.
  for (int c = 0; c < StarBoardModel::kSide; ++c)
    for (int r = 0; r < StarBoardModel::kSide; ++r) s.setInt(starkey::cellKey(c, r), board.colourAt(c, r));
  s.setInt(starkey::kLevel, level);
  s.setInt(starkey::kGrade, grade);
  s.setBool(starkey::kArchive, true);
  // A set flag would make the start deal a fresh board instead of this one.
  s.setBool(starkey::kWinBack, false);
  s.setInt(starkey::kEnterLevelGrade, grade);
}

StarGameLayer* StarScreenTest::startEndless() {
  h.run(StarGameLayer::createScene());
  return endless();
}

StarGameLayer* StarScreenTest::endless() const { return eng::screenOnStage<StarGameLayer>(); }
StarLevelGame* StarScreenTest::levelGame() const { return eng::screenOnStage<StarLevelGame>(); }

// 27 is half of the 54-unit cell, which moves the point from the cell's corner to its middle.
eng::Vec2 StarScreenTest::cellCentre(int column, int row) {
  return StarBoardLayer::positionOfItem(column, row) + eng::Vec2(27, 27);
}

void StarScreenTest::tapCell(int column, int row) {
  h.tap(cellCentre(column, row));
  h.advance(0.2);
}

}  // namespace startest
