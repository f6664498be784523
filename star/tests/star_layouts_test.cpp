// The popup layouts hold every node the game looks up, of the kind it uses,
// with the panels hidden until the game shows one.
#include <gtest/gtest.h>

#include "app/ui_utils.h"
#include "engine/layout.h"
#include "engine/testing/harness.h"
#include "engine/widgets.h"

namespace {

// Both panels have an over_back and an aim_grade_2, so every lookup inside them starts from the
// panel. Searching from the root could find the other panel's node and hide a missing one.
TEST(StarLayouts, TheLevelEndPopupHoldsBothPanels) {
  eng::Harness h;
  eng::Ref<eng::Node> root(eng::loadLayout("over/overNode.csb"));
  ASSERT_TRUE(root);
  const struct {
    const char* panel;
    const char* second;
  } panels[] = {{"Panel_1", "over_next"}, {"Panel_2", "over_again"}};
  for (const auto& p : panels) {
    eng::Node* panel = UIUtils::seekNodeByName(root.get(), p.panel);
    ASSERT_NE(panel, nullptr) << p.panel;
    EXPECT_FALSE(panel->visible()) << p.panel;
    // The cast gives null both for a missing node and for a node of another kind, so one check
    // covers both.
    for (const char* button : {"over_back", p.second})
      EXPECT_NE(dynamic_cast<eng::Button*>(UIUtils::seekNodeByName(panel, button)), nullptr) << button;
    // The two number labels are looked up below this node and not below the panel, so moving them
    // out of it in the layout fails the test.
    eng::Node* scores = UIUtils::seekNodeByName(panel, "aim_grade_2");
    ASSERT_NE(scores, nullptr);
    for (const char* atlas : {"aim_grade", "grade"})
      EXPECT_NE(dynamic_cast<eng::TextAtlas*>(UIUtils::seekNodeByName(scores, atlas)), nullptr) << atlas;
  }
}

// Button_1 is the button that gives three more props and Button_2 the one that closes without
// giving any, as the prop tests play them.
TEST(StarLayouts, ThePropPopupHoldsItsTwoButtons) {
  eng::Harness h;
  eng::Ref<eng::Node> root(eng::loadLayout("star/popup/propNode.csb"));
  ASSERT_TRUE(root);
  eng::Node* panel = UIUtils::seekNodeByName(root.get(), "Panel_1");
  ASSERT_NE(panel, nullptr);
  for (const char* button : {"Button_1", "Button_2"})
    EXPECT_NE(dynamic_cast<eng::Button*>(UIUtils::seekNodeByName(panel, button)), nullptr) << button;
}

}  // namespace
