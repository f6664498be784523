// The hall's four panels open from their buttons, close from their own, and
// keep the hub below from answering while they are up.
#include <gtest/gtest.h>

#include "mallow/hall/tests/hall_test_support.h"

namespace hall_test {
namespace {

TEST_F(HallTest, EachPanelOpensAndClosesAndCoversTheHub) {
  const struct {
    const char *open, *panel, *close;
  } panels[] = {
      {"jieshao", "Panel_jieshao", "jieshao_back"},
      {"pifu", "Panel_pifu", "pifu_back"},
      {"set", "Panel_music", "music_back"},
      {"get", "Panel_lingqu", "lingqu_back"},
  };
  returningPlayer();
  openHall();
  for (const auto& p : panels) {
    SCOPED_TRACE(p.panel);
    ASSERT_EQ(h.find(p.panel), nullptr);
    ASSERT_TRUE(tapVisible(p.open));
    EXPECT_NE(h.find(p.panel), nullptr);
    // The start button lies under every panel's dimmed backdrop, out of reach.
    h.tap(h.centreOf("start"));
    h.frame();
    EXPECT_EQ(screenName(), "mallowHallScene");
    ASSERT_TRUE(tapVisible(p.close));
    EXPECT_EQ(h.find(p.panel), nullptr);
    EXPECT_NE(h.find("start"), nullptr);
  }
}

TEST_F(HallTest, TheMainGameCanShowTheRewardPanelOnItsOwn) {
  // The game borrows this layout: without "Panel_1" the reward panel is all there is.
  returningPlayer();
  openHall();
  eng::Node* hub = h.findAny("Panel_1");
  eng::Node* reward = h.findAny("Panel_lingqu");
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(reward, nullptr);
  EXPECT_NE(reward->parent(), hub);
  hub->setVisible(false);
  reward->setVisible(true);
  for (const char* name : {"lingqu", "lingqu_back", "lingqu_box"}) EXPECT_NE(h.find(name), nullptr) << name;
  EXPECT_EQ(h.find("Text_1"), nullptr);
}

}  // namespace
}  // namespace hall_test
