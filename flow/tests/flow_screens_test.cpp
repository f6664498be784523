// The screens around the board: the size screen, the level screen, the one scene
// manager, and the ways in from and back to the hub.
#include <gtest/gtest.h>

#include "app/screens.h"
#include "engine/label.h"
#include "engine/widgets.h"
#include "flow/flow_global.h"
#include "flow/flow_management.h"
#include "flow/flow_select_level_layer.h"
#include "flow/flow_select_section_layer.h"
#include "flow/flow_win_layer.h"
#include "flow/tests/flow_screen_fixture.h"

namespace flowtest {
namespace {

using Screens = FlowScreenTest;

void enterFromHub(FlowScreenTest& t) {
  t.h.run(screens::make(screens::kHub));
  ASSERT_TRUE(t.h.tapNode("lianxian"));
  t.h.frame();
}

TEST_F(Screens, HubButtonOpensTheSizeScreenWhichInstallsAndUnlocksLevelOne) {
  enterFromHub(*this);
  ASSERT_TRUE(layer<CFlowSelectSectionLayer>());
  EXPECT_TRUE(h.settings().getBool("isHaveSaveFileXml", false));
  EXPECT_EQ(h.settings().getString("level0_1", ""), "13,11;21,24;19,20;8,6;10,14");
  for (int w = 0; w < 5; ++w) {
    EXPECT_EQ(h.text("size_unlocked_" + std::to_string(w)), "1") << w;
    EXPECT_EQ(h.text("size_total_" + std::to_string(w)), "80") << w;
  }
  for (const char* key : {"flow_five_max_level", "flow_six_max_level", "flow_seven_max_level",
                          "flow_eight_max_level", "flow_nine_max_level"})
    EXPECT_EQ(stored(key), 1) << key;
}

TEST_F(Screens, SizeScreenShowsStoredProgressAndOpensEachSize) {
  h.settings().setInt("flow_seven_max_level", 81);
  h.settings().setInt("flow_eight_max_level", 12);
  for (int w = 0; w < 5; ++w) {
    h.settings().setBool("isSoundOn", true);
    h.run(screens::make(screens::kFlowEntry));
    EXPECT_EQ(h.text("size_unlocked_2"), "80") << "all 80 reached";
    EXPECT_EQ(h.text("size_unlocked_3"), "12");
    h.forget();
    tapNode("size_" + std::to_string(w));
    EXPECT_TRUE(h.played("music/menu.mp3"));
    settle();
    EXPECT_EQ(whichGame, w);
    ASSERT_TRUE(layer<FlowSelectLevelLayer>());
    EXPECT_TRUE(h.find("Text_" + std::to_string(w + 1))) << "the title of the size";
  }
}

TEST_F(Screens, SizeScreenBackButtonAsksForANativeAdBackKeyDoesNot) {
  enterFromHub(*this);
  h.forget();
  tapNode("flow_back");
  h.frame();
  EXPECT_TRUE(onScreen("mallowHallScene"));
  EXPECT_EQ(hostCallCount("showNativeStatic"), 1);
  tapNode("lianxian");
  h.frame();
  h.forget();
  h.back();
  h.frame();
  EXPECT_TRUE(onScreen("mallowHallScene"));
  // Only what the hall asks for as it opens; the size screen asks for nothing.
  EXPECT_EQ(hostCallCount("showNativeStatic"), 0);
  const std::vector<std::string> hallOnly = h.hostCalls();
  h.forget();
  h.run(screens::make(screens::kHub));
  EXPECT_EQ(h.hostCalls(), hallOnly);
}

TEST_F(Screens, InfoButtonAddsAPanelThatCloses) {
  h.run(screens::make(screens::kFlowEntry));
  tapNode("flow_info");
  ASSERT_TRUE(h.find("jieshao_panel"));
  // The panel takes the touches of the size buttons below it.
  h.tap(eng::Vec2(270, 480 + 300 * 0.75f));
  h.advance(2.0);
  EXPECT_TRUE(layer<CFlowSelectSectionLayer>());
  tapNode("jieshao_close");
  EXPECT_FALSE(h.find("jieshao_panel"));
}

TEST_F(Screens, LevelScreenLocksLevelsAboveTheUnlockedOne) {
  struct Case {
    int stored;
    int open;      // levels that open
    bool newMark;  // the highest open level carries the mark
  };
  const Case cases[] = {{1, 1, true}, {17, 17, true}, {81, 80, false}};
  for (const Case& c : cases) {
    h.settings().setInt("flow_six_max_level", c.stored);
    whichGame = 1;
    CFlowManagement::shared().goSectionSelectLayer();
    settle();
    int open = 0, locked = 0;
    for (int n = 1; n <= 80; ++n) {
      if (h.findAny("level_" + std::to_string(n))) ++open;
      if (h.findAny("level_locked_" + std::to_string(n))) ++locked;
    }
    EXPECT_EQ(open, c.open) << c.stored;
    EXPECT_EQ(locked, 80 - c.open) << c.stored;
    EXPECT_EQ(h.findAny("level_new") != nullptr, c.newMark) << c.stored;
  }
}

TEST_F(Screens, ChoosingALevelOpensItsBoardAndBackReturnsToTheSizes) {
  install();
  h.settings().setInt("flow_nine_max_level", 30);
  whichGame = 4;
  CFlowManagement::shared().goSectionSelectLayer();
  settle();
  // Level 21 is in the fifth row of the grid; its button is reached by scrolling.
  auto* view = dynamic_cast<eng::ScrollView*>(h.findAny("ScrollView_1"));
  ASSERT_TRUE(view);
  view->jumpToPercentVertical(30);
  h.frame();
  tapNode("level_21");
  settle();
  ASSERT_TRUE(game());
  EXPECT_EQ(persentLevel, 21);
  EXPECT_EQ(kindIndex, 1);
  EXPECT_EQ(sectionIndex, 81);
  EXPECT_EQ(game()->side(), 9);
  h.back();
  settle();
  ASSERT_TRUE(layer<FlowSelectLevelLayer>());
  h.settings().setBool("isSoundOn", true);
  h.back();
  EXPECT_TRUE(h.played("music/menu.mp3"));
  settle();
  EXPECT_TRUE(layer<CFlowSelectSectionLayer>());
}

TEST_F(Screens, LevelScreenBackButtonLeadsWhereTheBackKeyDoes) {
  h.settings().setBool("isSoundOn", true);
  whichGame = 2;
  CFlowManagement::shared().goSectionSelectLayer();
  settle();
  h.forget();
  tapNode("flow_level_back");
  EXPECT_TRUE(h.played("music/menu.mp3"));
  settle();
  EXPECT_TRUE(layer<CFlowSelectSectionLayer>());
  EXPECT_FALSE(layer<FlowSelectLevelLayer>());
  EXPECT_EQ(whichGame, 2);
}

TEST_F(Screens, LevelButtonsScrolledOutOfViewAreNotHit) {
  h.settings().setInt("flow_five_max_level", 81);
  whichGame = 0;
  CFlowManagement::shared().goSectionSelectLayer();
  settle();
  // The last row lies below the view until the list is scrolled.
  eng::Node* last = h.findAny("level_80");
  ASSERT_TRUE(last);
  h.tap(last->worldPosition());
  settle();
  EXPECT_FALSE(game());
  // A drag that starts on a button scrolls the list instead of pressing it.
  eng::Node* first = h.findAny("level_3");
  const float before = first->worldPosition().y;
  h.drag(first->worldPosition(), first->worldPosition() + eng::Vec2(0, 200), 8);
  EXPECT_GT(first->worldPosition().y, before + 100);
  settle();
  EXPECT_FALSE(game());
}

TEST_F(Screens, OneManagerServesEverySwitch) {
  // Once every switch made a new manager and none was freed.
  enterFromHub(*this);
  tapNode("size_0");
  settle();
  tapNode("level_1");
  settle();
  h.back();
  settle();
  h.back();
  settle();
  tapNode("size_3");
  settle();
  EXPECT_EQ(CFlowManagement::made(), 1);
  EXPECT_EQ(CFlowManagement::shared().levelScene(), eng::Stage::get().scene());
  auto* levels = layer<FlowSelectLevelLayer>();
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->m_manager, &CFlowManagement::shared());
}

}  // namespace
}  // namespace flowtest
