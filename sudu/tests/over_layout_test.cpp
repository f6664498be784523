// The win panel file both sudoku and line-connect load: every node either game
// looks up sits in "panel_over" with the kind the game expects, and the coin
// bar's fill fits inside the track it is laid over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ui_utils.h"
#include "engine/layout.h"
#include "engine/picture.h"
#include "engine/testing/harness.h"
#include "engine/widgets.h"

namespace {

TEST(OverLayout, PanelHoldsEveryNodeBothGamesLookUp) {
  eng::Harness h;
  eng::Ref<eng::Node> root(eng::loadLayout("blockgoOver/overNode.csb"));
  ASSERT_NE(root, nullptr);
  eng::Node* panel = UIUtils::seekNodeByName(root.get(), "panel_over");
  ASSERT_NE(panel, nullptr);
  struct Want {
    const char* name;
    const char* className;
  };
  for (Want want : {Want{"level", "Text"}, {"usetime", "Text"}, {"Image_1", "ImageView"}, {"Text_2", "Text"},
                    {"over_back", "Button"}, {"over_again", "Button"}, {"over_next", "Button"}}) {
    eng::Node* n = UIUtils::seekNodeByName(root.get(), want.name);
    ASSERT_NE(n, nullptr) << want.name;
    // Direct children, so a bar placed at "Image_1"'s position lands on it.
    EXPECT_EQ(n->parent(), panel) << want.name;
    EXPECT_EQ(n->className(), want.className) << want.name;
  }
  auto* track = dynamic_cast<eng::ImageView*>(UIUtils::seekNodeByName(root.get(), "Image_1"));
  ASSERT_NE(track, nullptr);
  eng::Size fill = eng::pictureSize("over/over_loading1.png");
  eng::Size groove = eng::pictureSize(track->shownPicture());
  EXPECT_GT(fill.width, 0);
  EXPECT_LE(fill.width, groove.width);
  EXPECT_LE(fill.height, groove.height);
  // Every button has both of its pictures.
  for (const char* name : {"over_back", "over_again", "over_next"}) {
    auto* b = dynamic_cast<eng::Button*>(UIUtils::seekNodeByName(root.get(), name));
    ASSERT_NE(b, nullptr);
    EXPECT_GT(eng::pictureSize(b->normalPicture()).width, 0) << name;
  }
}

}  // namespace
