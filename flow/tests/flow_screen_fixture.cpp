#include "flow/tests/flow_screen_fixture.h"

#include <algorithm>

#include "app/host_select.h"
#include "app/screens.h"
#include "flow/cmydata.h"
#include "flow/flow_global.h"
#include "flow/flow_level_index.h"
#include "flow/flow_screens.h"
#include "app/game_screens.h"

namespace flowtest {

void FlowScreenTest::SetUp() {
  ASSERT_TRUE(selectHost("desktop"));
  registerGameScreens();
  // The hub and this game only: the other games' buttons stay inert.
  screens::keepOnly({screens::kHub, screens::kFlowEntry});
  whichGame = persentLevel = kindIndex = sectionIndex = 0;
  // A returning player: the hub opens on itself, not on the main game.
  h.settings().setBool("mallow_newPlayer", true);
}

void FlowScreenTest::TearDown() {
  eng::Stage::get().reset();
  screens::clear();
  selectHost("none");
}

void FlowScreenTest::install() { CMydata().isHaveSaveFile(); }

CFlowGameLayer* FlowScreenTest::play(int sizeIndex, int level) {
  install();
  whichGame = sizeIndex;
  persentLevel = level;
  CFlowLevelAddressing().changeIndex(sizeIndex, level);
  h.run(CFlowGameLayer::createScene());
  return game();
}

CFlowGameLayer* FlowScreenTest::playPairs(const std::string& levelString) {
  whichGame = 0;
  persentLevel = 1;
  kindIndex = 0;
  sectionIndex = 1;
  h.settings().setString("level0_1", levelString);
  h.run(CFlowGameLayer::createScene());
  return game();
}

void FlowScreenTest::dragCells(const std::vector<int>& cells, bool fast) {
  CFlowGameLayer* g = game();
  ASSERT_TRUE(g);
  // The points first: a frame of the drag may switch the scene and free the layer.
  std::vector<eng::Vec2> points;
  for (int c : cells) points.push_back(g->centreOf(c));
  h.down(points.front());
  h.frame();
  for (size_t i = fast && points.size() > 1 ? 1 : 0; i < points.size(); ++i) {
    h.move(points[i]);
    h.frame();
  }
  h.up(points.back());
  h.frame();
}


}  // namespace flowtest
