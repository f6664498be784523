// The level map: which buttons respond, the player's figure, the dim stars,
// the scroll limits, the task popup and the all-levels-done popup.
#include <cmath>

#include "elsfk/elsfk_finish_tips_layer.h"
#include "engine/menu.h"
#include "engine/text_catalog.h"
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

class LevelMapTest : public ScreenTest {
 protected:
  ElsfkLevel* openMap() {
    h.run(ElsfkLevel::createScene());
    h.advance(1.1);  // the map glides to the highest playable level
    return dynamic_cast<ElsfkLevel*>(screen());
  }
  eng::MenuItem* button(int level) { return dynamic_cast<eng::MenuItem*>(h.findAny("level_" + std::to_string(level))); }
  size_t countNamed(const std::string& name) {
    size_t n = 0;
    eng::Stage::get().visit([&](eng::Node* node, int) {
      if (node->name() == name) ++n;
    });
    return n;
  }
};

TEST_F(LevelMapTest, AFreshInstallOffersLevelOneOnly) {
  ElsfkLevel* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->maxLevel(), 1);
  ASSERT_NE(button(1), nullptr);
  EXPECT_TRUE(button(1)->enabled());
  EXPECT_FALSE(button(2)->enabled());
  EXPECT_EQ(h.findAny("level_player")->position(), ElsfkLevel::figurePosition(1, 540));
  EXPECT_EQ(countNamed("level_star"), 0u);
  EXPECT_EQ(dynamic_cast<eng::Sprite*>(h.findAny("level_player"))->picture(), "picture/level/man.png");
}

TEST_F(LevelMapTest, ButtonsFollowTheirGroupsOfFour) {
  const float w = 540;
  struct Case {
    int level;
    float x;
  };
  for (Case c : {Case{1, w / 2 + 30}, Case{2, w / 2 + 30}, Case{3, w / 4 + 30}, Case{6, w / 4 + 30},
                 Case{7, w / 2 + 30}, Case{10, w / 2 + 30}, Case{11, w / 4 + 30}}) {
    EXPECT_EQ(ElsfkLevel::buttonPosition(c.level, w), eng::Vec2(c.x, 120.0f * c.level - 50)) << c.level;
  }
}

TEST_F(LevelMapTest, OpenLockedAndWonLevelsAreToldApartWithTheStarsEarned) {
  // Once every button looked open, won levels showed three grey stars whatever they
  // earned, and the figure stood on the next level's number.
  h.settings().setInt("max_level", 5);
  h.settings().setBool("role", false);
  h.settings().setInt("Elsfk_level_stars_1", 3);
  h.settings().setInt("Elsfk_level_stars_2", 1);
  h.settings().setString("Elsfk_level_stars_3", "7");  // out of range: clamped, logged
  openMap();
  size_t lit = 0, dim = 0;
  eng::Stage::get().visit([&](eng::Node* n, int) {
    if (n->name() != "level_star") return;
    (n->shownPicture() == "picture/level/star.png" ? lit : dim) += 1;
  });
  EXPECT_EQ(lit, 3u + 1u + 3u);       // levels 1, 2 and the clamped 3
  EXPECT_EQ(dim, 2u + 3u);            // the rest of level 2, and level 4 (no stars stored)
  EXPECT_EQ(logsContaining("Elsfk_level_stars_3"), 1u);
  EXPECT_TRUE(button(5)->enabled());
  EXPECT_EQ(button(5)->shownPicture(), "picture/level/button1.png");
  EXPECT_FALSE(button(6)->enabled());
  EXPECT_EQ(button(6)->shownPicture(), "picture/level/button_lock.png");
  EXPECT_EQ(dynamic_cast<eng::Sprite*>(h.findAny("level_player"))->picture(), "picture/level/wuman.png");
  // The figure stands beside its level: clear of its own number and of the next one.
  const eng::Vec2 figure = h.findAny("level_player")->position();
  for (int level : {5, 6}) {
    const eng::Vec2 number = h.findAny("level_num_" + std::to_string(level))->position();
    EXPECT_GT(std::abs(figure.x - number.x), 40.0f) << level;
  }
}

TEST_F(LevelMapTest, AllEightyWonLeavesNoButtonPastTheLastAndTheFinishPopupComesFromItsResult) {
  h.settings().setInt("max_level", 81);
  ElsfkLevel* map = openMap();
  for (int level : {1, 80}) EXPECT_TRUE(button(level)->enabled()) << level;
  EXPECT_EQ(button(81), nullptr);
  EXPECT_EQ(h.findAny("level_player")->position(), ElsfkLevel::figurePosition(80, 540));
  EXPECT_FALSE(visible("finish_panel"));
  // A level past the last one, asked for anyway, shows the popup instead of a game.
  map->enterGame(nullptr, 81);
  ASSERT_TRUE(visible("finish_panel"));
  EXPECT_EQ(h.settings().getInt("Elsfk_at_present_level", -1), -1);
  // The popup takes every touch until its button closes it.
  h.tap(h.centreOf("finish_yes"));
  h.advance(0.1);
  EXPECT_FALSE(visible("finish_panel"));
  h.run(ElsfkLevel::createSceneWithFinishTip());
  EXPECT_TRUE(visible("finish_panel"));
}

TEST_F(LevelMapTest, TheFinishPopupSpeaksThePlayersLanguage) {
  for (const auto& [language, words] : {std::pair{"zh", ElsfkFinishTipsLayer::kText},
                                        std::pair{"en", "You have finished every level!\nMore levels are on the way..."}}) {
    ASSERT_TRUE(eng::setLanguage(language));
    h.run(ElsfkLevel::createSceneWithFinishTip());
    EXPECT_EQ(h.text("finish_text"), words) << language;
  }
  eng::setLanguage("zh");
}

TEST_F(LevelMapTest, StoredMaxLevelOutOfRangeIsClampedWithOneLogLine) {
  for (const char* stored : {"0", "-7", "999999", "lots"}) {
    SCOPED_TRACE(stored);
    h.forget();
    h.settings().setString("max_level", stored);
    ElsfkLevel* map = openMap();
    int want = std::string(stored) == "999999" ? 81 : 1;
    EXPECT_EQ(map->maxLevel(), want);
    EXPECT_EQ(logsContaining("max_level"), 1u);
  }
}

TEST_F(LevelMapTest, DraggingKeepsTheMapWithinItsLimits) {
  ElsfkLevel* map = openMap();
  const float h960 = 960;
  h.drag({270, 100}, {270, 900}, 10);  // pulling the map down past its start
  h.advance(2.5);
  EXPECT_LE(map->mapContainer()->y(), 0);
  for (int i = 0; i < 40; ++i) h.drag({270, 900}, {270, 60}, 4);
  h.advance(2.5);
  // The map ends just above the last level: no scrolling on into empty background.
  EXPECT_FLOAT_EQ(map->mapContainer()->y(), map->lowestY());
  const float lastButton = ElsfkLevel::buttonPosition(ElsfkLevel::kLevelCount, 540).y + map->mapContainer()->y();
  EXPECT_GT(lastButton, h960 - 200);
  EXPECT_LT(lastButton, h960);
}

TEST_F(LevelMapTest, TaskPopupShowsTheGoalAndStartsTheLevel) {
  h.settings().setInt("max_level", 80);
  struct Case {
    int level;
    bool rows;
    int goal;
  };
  for (Case c : {Case{1, true, 2}, Case{16, false, 10}}) {
    SCOPED_TRACE(c.level);
    ElsfkLevel* map = openMap();
    map->enterGame(button(c.level), c.level);
    EXPECT_EQ(h.settings().getInt("Elsfk_at_present_level", 0), c.level);
    EXPECT_EQ(h.text("levels"), std::to_string(c.level));
    EXPECT_EQ(h.text("countDele"), std::to_string(c.goal));
    EXPECT_EQ(visible("hang"), c.rows);
    EXPECT_EQ(visible("specicalBlock"), !c.rows);
    ASSERT_TRUE(tapVisible("back"));
    EXPECT_FALSE(visible("task_popup"));
  }
  selectGameType = kElsfkLevels;
  ElsfkLevel* map = openMap();
  map->enterGame(button(16), 16);
  ASSERT_TRUE(tapVisible("startGame"));
  h.advance(0.1);
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(h.text("guangNum"), "16");
}

TEST_F(LevelMapTest, TappingAPlayableButtonOpensItsTask) {
  openMap();
  h.tap(h.centreOf("level_1"));
  EXPECT_TRUE(visible("task_popup"));
  h.back();
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkHallScene");
}

}  // namespace
}  // namespace elsfk_test
