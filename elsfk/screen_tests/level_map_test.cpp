// The level map: which buttons respond, the player's figure, the dim stars,
// the scroll limits, the task popup and the all-levels-done popup.
#include "elsfk/elsfk_finish_tips_layer.h"
#include "engine/menu.h"
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

class LevelMapTest : public ScreenTest {
 protected:
  // Returns null when the screen on show is not the map. The glide has to end first, because taps
  // and positions depend on where the map has come to rest.
  ElsfkLevel* openMap() {
    h.run(ElsfkLevel::createScene());
    h.advance(1.1);  // the map glides to the highest playable level
    return dynamic_cast<ElsfkLevel*>(screen());
  }
  // Gives null for a level without a button, and also for a node of that name that is no menu
  // item.
  eng::MenuItem* button(int level) { return dynamic_cast<eng::MenuItem*>(h.findAny("level_" + std::to_string(level))); }
  // All stars share one name, so finding a single node is not enough; this walks the whole stage
  // and counts exact matches.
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
  // The figure stands at 120 times the level plus 40, here 160.
  EXPECT_EQ(h.findAny("level_player")->position().y, 120 + 40);
  EXPECT_EQ(countNamed("level_star"), 0u);
  EXPECT_EQ(dynamic_cast<eng::Sprite*>(h.findAny("level_player"))->picture(), "picture/level/man.png");
}

TEST_F(LevelMapTest, ButtonsFollowTheirGroupsOfFour) {
  const float w = 540;
  struct Case {
    int level;
    float x;
  };
  // With a width of 540 the two columns are at 300 and 165. Levels 1 and 2 form a short first
  // group, then the side changes after every four: 3 to 6 at 165, 7 to 10 at 300. The height grows
  // by 120 a level, from 70 at level 1.
  for (Case c : {Case{1, w / 2 + 30}, Case{2, w / 2 + 30}, Case{3, w / 4 + 30}, Case{6, w / 4 + 30},
                 Case{7, w / 2 + 30}, Case{10, w / 2 + 30}, Case{11, w / 4 + 30}}) {
    EXPECT_EQ(ElsfkLevel::buttonPosition(c.level, w), eng::Vec2(c.x, 120.0f * c.level - 50)) << c.level;
  }
}

TEST_F(LevelMapTest, ProgressShowsStarsBelowTheHighestLevelAndTheStoredFigure) {
  h.settings().setInt("max_level", 5);
  h.settings().setBool("role", false);
  openMap();
  EXPECT_EQ(countNamed("level_star"), 12u);  // levels 1..4, three each
  EXPECT_TRUE(button(5)->enabled());
  EXPECT_FALSE(button(6)->enabled());
  EXPECT_EQ(dynamic_cast<eng::Sprite*>(h.findAny("level_player"))->picture(), "picture/level/wuman.png");
}

TEST_F(LevelMapTest, LevelEightyOneShowsTheFinishPopupAndLaterButtonsStayInert) {
  h.settings().setInt("max_level", 81);
  ElsfkLevel* map = openMap();
  // 81 is one past the last playable level and means that all 80 are done. It opens the popup and
  // must not be stored as the level to play, hence the -1 below.
  map->enterGame(button(81), 81);
  ASSERT_TRUE(visible("finish_panel"));
  EXPECT_EQ(h.settings().getInt("Elsfk_at_present_level", -1), -1);
  EXPECT_FALSE(button(82)->enabled());
  // The popup takes every touch until its button closes it.
  h.tap(h.centreOf("finish_yes"));
  h.advance(0.1);
  EXPECT_FALSE(visible("finish_panel"));
}

TEST_F(LevelMapTest, StoredMaxLevelOutOfRangeIsClampedWithOneLogLine) {
  for (const char* stored : {"0", "-7", "999999", "lots"}) {
    SCOPED_TRACE(stored);
    h.forget();
    h.settings().setString("max_level", stored);
    ElsfkLevel* map = openMap();
    // The valid range is 1 to 81, with 81 for a finished game. Text that is no number ends at 1,
    // like the values that are too low.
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
  // Forty drags of 840 add up to 33600, well past the limit of 19 * 960 = 18240, so the map is
  // pushed against its end. The second bound shows that it really travelled and did not just stay
  // near 0.
  for (int i = 0; i < 40; ++i) h.drag({270, 900}, {270, 60}, 4);
  h.advance(2.5);
  EXPECT_GE(map->mapContainer()->y(), -19 * h960);
  EXPECT_LT(map->mapContainer()->y(), -10 * h960);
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
    // Opening the task already stores the chosen level, before the game is started; the game reads
    // it from there.
    map->enterGame(button(c.level), c.level);
    EXPECT_EQ(h.settings().getInt("Elsfk_at_present_level", 0), c.level);
    EXPECT_EQ(h.text("levels"), std::to_string(c.level));
    EXPECT_EQ(h.text("countDele"), std::to_string(c.goal));
    EXPECT_EQ(visible("hang"), c.rows);
    EXPECT_EQ(visible("specicalBlock"), !c.rows);
    ASSERT_TRUE(tapVisible("back"));
    EXPECT_FALSE(visible("task_popup"));
  }
  // The map was opened without the hall, which normally sets the mode, so the test sets it before
  // starting the game.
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
  // The task popup is still open here, yet one press of back leaves the map for the hall.
  h.back();
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkHallScene");
}

}  // namespace
}  // namespace elsfk_test
