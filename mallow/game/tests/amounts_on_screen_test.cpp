// The largest amounts the store holds, on screen: the balance beside its "+"
// and each prop's count on its badge stay whole, legible and inside their frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/node.h"
#include "engine/picture.h"
#include "engine/widgets.h"
#include "mallow/game/amount_label.h"
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

// Digits smaller than this (design pixels, 540 x 960) are not legible.
constexpr float kLegible = 10;

// How wide the text of `label` is drawn, and at what size, in design pixels.
struct Drawn {
  float width, fontSize;
  eng::Rect box;  // the label's own frame
};

Drawn drawn(const eng::Node* node) {
  auto* label = dynamic_cast<const eng::Text*>(node);
  EXPECT_NE(label, nullptr);
  if (!label) return {};
  eng::Rect box = label->worldBounds();
  const float scale = box.size.width / label->size().width;  // the layout's scale
  return {eng::measureText(label->text(), label->font(), label->fontSize()).width * scale,
          label->fontSize() * scale, box};
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() &&
         b.minY() < a.maxY();
}

class AmountsOnScreen : public GameTest {};

TEST_F(AmountsOnScreen, EveryCountFromOneToTheLargestFitsItsFrame) {
  for (int amount : {1, 42, 999, 9999, 123456, 99999999}) {
    SCOPED_TRACE(amount);
    const std::string shown = std::to_string(amount);
    for (const char* key : {"mallow_zuanshi", "mallow_flash_num", "mallow_color_num", "mallow_hammer_num"}) {
      h.settings().setInt(key, amount);
    }
    start();

    EXPECT_EQ(h.text("jewel"), shown);
    const Drawn jewel = drawn(h.find("jewel"));
    EXPECT_LE(jewel.width, jewel.box.size.width);
    EXPECT_GE(jewel.fontSize, kLegible);
    EXPECT_FALSE(overlap(jewel.box, h.find("get_jewel")->worldBounds())) << "the balance slips under its \"+\"";

    for (int prop = 1; prop <= 3; ++prop) {
      SCOPED_TRACE("prop " + std::to_string(prop));
      const std::string name = "prop" + std::to_string(prop) + "_num";
      EXPECT_EQ(h.text(name), shown);
      const Drawn count = drawn(h.find(name));
      eng::Node* badge = h.find(name)->children().front().get();
      const eng::Rect round = badge->worldBounds();
      const eng::Rect button = h.find("prop_" + std::to_string(prop))->worldBounds();
      // The digits inside the badge's coloured middle, the badge over its own button.
      EXPECT_LE(count.width, round.size.width * mallow::AmountBadge::kTextShare + 0.01f);
      EXPECT_GE(count.fontSize, kLegible);
      EXPECT_GE(round.minX(), button.minX() - 1);
      EXPECT_LE(round.maxX(), button.maxX() + 8);
      EXPECT_NEAR(count.box.midX(), round.midX(), 0.01f);
    }
  }
}

}  // namespace
}  // namespace mallowtest
