// The game's two layouts hold every node the game looks up, of the kind it
// expects, and the popup layout starts with every panel hidden.
#include <gtest/gtest.h>

#include "app/ui_utils.h"
#include "engine/layout.h"
#include "engine/testing/harness.h"
#include "engine/widgets.h"

namespace {

// Any asks only that the node exists; Text and Button also check its widget class.
enum class Kind { Text, Button, Any };

struct Expected {
  const char* name;
  Kind kind;
};

// The casts accept subclasses of the two widget classes too. Kind::Any returns true without
// looking at the pointer, even a null one, so the caller has to rule out a missing node first.
bool isKind(eng::Node* n, Kind kind) {
  if (kind == Kind::Text) return dynamic_cast<eng::Text*>(n) != nullptr;
  if (kind == Kind::Button) return dynamic_cast<eng::Button*>(n) != nullptr;
  return true;
}

// Looks up each name below root and checks its kind. A missing node ends the list there, since its
// class can't be asked; a wrong kind is only recorded, so one run reports every mismatch up to the
// first missing name.
void expectNodes(eng::Node* root, std::initializer_list<Expected> names) {
  for (const Expected& e : names) {
    eng::Node* n = UIUtils::seekNodeByName(root, e.name);
    ASSERT_NE(n, nullptr) << e.name;
    EXPECT_TRUE(isKind(n, e.kind)) << e.name << " is a " << n->className();
  }
}

TEST(Layouts, TheGameLayoutHoldsTheTopBarAndTheProps) {
  eng::Harness h;
  // Declared after the harness, so the layout tree is let go before the harness is torn down.
  eng::Ref<eng::Node> root(eng::loadLayout("mallowBlock/game/gameNode.csb"));
  ASSERT_TRUE(root);
  expectNodes(root.get(), {{"level", Kind::Text}, {"aim", Kind::Text}, {"jewel", Kind::Text},
                           {"get_jewel", Kind::Button}, {"prop1_num", Kind::Text}, {"prop2_num", Kind::Text},
                           {"prop3_num", Kind::Text}, {"prop1_add", Kind::Any}, {"prop2_add", Kind::Any},
                           {"prop3_add", Kind::Any}, {"prop_1", Kind::Button}, {"prop_2", Kind::Button},
                           {"prop_3", Kind::Button}, {"stop", Kind::Button}});
  // The props' buttons stand where their flights start (design = layout x 0.75).
  const float starts[3][2] = {{237, 186.75f}, {325.5f, 188.25f}, {416.25f, 188.25f}};
  // Names count from 1 and the table from 0, so prop_1 is compared with starts[0].
  for (int i = 0; i < 3; ++i) {
    eng::Node* b = UIUtils::seekNodeByName(root.get(), "prop_" + std::to_string(i + 1));
    // The tolerance is in design units, so 1.5 allows 2 layout units either way: for prop_1, 237 /
    // 0.75 = 316, and a layout x from about 314 to 318 passes.
    EXPECT_NEAR(b->x() * 0.75f, starts[i][0], 1.5f);
    EXPECT_NEAR(b->y() * 0.75f, starts[i][1], 1.5f);
  }
}

TEST(Layouts, ThePopupLayoutHoldsEveryPanelHidden) {
  eng::Harness h;
  eng::Ref<eng::Node> root(eng::loadLayout("mallowBlock/popup/gamePopNode.csb"));
  ASSERT_TRUE(root);
  expectNodes(root.get(),
              {{"stop_close", Kind::Button}, {"stop_continue", Kind::Button}, {"stop_back", Kind::Button},
               {"stop_new", Kind::Button}, {"music_on", Kind::Button}, {"music_off", Kind::Button},
               {"sound_on", Kind::Button}, {"sound_off", Kind::Button}, {"pass_aim", Kind::Text},
               {"pass_score", Kind::Text}, {"pass2_aim", Kind::Text}, {"pass2_score", Kind::Text},
               {"pass2_close", Kind::Button}, {"pass2_next", Kind::Button}, {"pass2_back", Kind::Button},
               {"over_aim", Kind::Text}, {"over_score", Kind::Text}, {"over_jewel", Kind::Text},
               {"over_back", Kind::Button}, {"over_again", Kind::Button}, {"flash_text", Kind::Any},
               {"flash_close", Kind::Button}, {"flash_use", Kind::Button}, {"color_text", Kind::Any},
               {"color_close", Kind::Button}, {"color_use", Kind::Button}, {"hammer_text", Kind::Any},
               {"hammer_close", Kind::Button}, {"hammer_use", Kind::Button}, {"revive_text", Kind::Any},
               {"revive_close", Kind::Button}, {"revive_use", Kind::Button}, {"revive_shiping", Kind::Button}});
  // The panels are not in the list above, so each is looked up here and must exist before its
  // visibility is read. A panel left visible is only recorded, and the loop goes on to the others.
  for (const char* panel : {"stop", "pass_1", "pass_2", "over", "flash", "color", "hammer", "revive"}) {
    eng::Node* n = UIUtils::seekNodeByName(root.get(), panel);
    ASSERT_NE(n, nullptr) << panel;
    EXPECT_FALSE(n->visible()) << panel;
  }
  // Floating notices wait hidden until a purchase falls short.
  for (const char* notice : {"flash_text", "color_text", "hammer_text", "revive_text", "music_off", "sound_off"})
    EXPECT_FALSE(UIUtils::seekNodeByName(root.get(), notice)->visible()) << notice;
}

}  // namespace
