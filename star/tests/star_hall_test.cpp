// The pop-star hall, the tip popup and the level map.
#include "app/screens.h"
#include "engine/audio.h"
#include "engine/widgets.h"
#include "star/star_hall_scene.h"
#include "star/star_level.h"
#include "star/star_level_table.h"
#include "star/star_run.h"
#include "star/star_store.h"
#include "star/tests/star_screen_fixture.h"

namespace startest {
namespace {

using Hall = StarScreenTest;

// The hall gives the props when kNewPlayer is still unset and sets the flag in the same opening.
// The second opening below finds the flag and must leave the counts alone.
TEST_F(Hall, TheFirstOpeningGivesThreeOfEachPropOnce) {
  h.run(StarHallScene::createScene());
  for (const char* key : {starkey::kBoom, starkey::kOneExch, starkey::kAllExch}) EXPECT_EQ(stored(key), 3) << key;
  EXPECT_TRUE(h.settings().getBool(starkey::kNewPlayer, false));
  EXPECT_EQ(stored(starkey::kMaxLevel), 1);
  EXPECT_EQ(h.text("max_level"), "1");
  EXPECT_EQ(h.text("max_total"), "75");
  // A count spent down to zero tells a gift made once from a top-up: a second gift would bring it
  // back to 3.
  h.settings().setInt(starkey::kBoom, 0);
  h.run(StarHallScene::createScene());
  EXPECT_EQ(stored(starkey::kBoom), 0);
  EXPECT_EQ(h.audio().preloaded.size() >= 8, true);
}

// The same press is tried twice. First it slides 250 to the side before lifting, which must change
// nothing; then it is a plain tap, which drops the save and opens the endless game.
TEST_F(Hall, StartClearsTheSaveOnlyWhenTheTouchEndsOnItAndStartsANewRun) {
  h.settings().setBool(starkey::kArchive, true);
  h.run(StarHallScene::createScene());
  const eng::Vec2 start = h.centreOf("startGame");
  h.down(start);
  h.frame();
  h.move(start + eng::Vec2(250, 0));
  h.frame();
  h.up(start + eng::Vec2(250, 0));
  h.frame();
  EXPECT_TRUE(h.settings().getBool(starkey::kArchive, false)) << "a press that slid off keeps the save";
  EXPECT_EQ(screenName(), "StarHallScene");
  // Leftovers of an earlier run are put into the globals, which outlive a scene. Without them, a
  // start that forgot to reset level, grade or revives could still pass.
  star::level = 7;
  star::grade = 90000;
  star::starReviveNum = 0;
  tapNode("startGame");
  h.advance(0.1);
  ASSERT_NE(endless(), nullptr);
  EXPECT_FALSE(h.settings().getBool(starkey::kArchive, true));
  EXPECT_EQ(star::level, 1);
  EXPECT_EQ(star::grade, 0);
  EXPECT_EQ(star::starReviveNum, 3);
  EXPECT_EQ(h.text("level_num"), "1");
}

TEST_F(Hall, ContinueWithoutASaveShowsTheNoSaveTip) {
  h.run(StarHallScene::createScene());
  EXPECT_FALSE(visible("cundan"));
  tapNode("continueGame");
  ASSERT_TRUE(visible("tips_text"));
  EXPECT_EQ(h.text("tips_text"), "您暂时还没有存档,\n来一局新游戏吧");
  // kTips tells the popup which text to show: 0 for the missing save here, 1 for the locked level
  // on the map.
  EXPECT_EQ(stored(starkey::kTips), 0);
  tapNode("startGame");
  EXPECT_EQ(screenName(), "StarHallScene") << "the tip takes every touch";
  tapNode("tips_yes");
  EXPECT_FALSE(visible("tips_text"));
}

// In the hall the back key leaves at once, tip or no tip. The level map differs: there the first
// back only closes the tip.
TEST_F(Hall, TheBackKeyReturnsToTheHubEvenWithTheTipUp) {
  h.run(StarHallScene::createScene());
  tapNode("continueGame");
  h.back();
  h.frame();
  EXPECT_EQ(screenName(), "mallowHallScene");
}

// The hall and the level map have a back button that does what the back key does.
TEST_F(Hall, TheBackButtonsLeadWhereTheBackKeyLeads) {
  const struct {
    bool map;
    const char* button;
    const char* to;
  } cases[] = {{false, "hall_back", "mallowHallScene"}, {true, "map_back", "StarHallScene"}};
  for (const auto& c : cases) {
    for (const bool key : {true, false}) {
      SCOPED_TRACE(std::string(c.button) + (key ? " (the key)" : ""));
      h.run(c.map ? StarLevel::createScene() : StarHallScene::createScene());
      // The map climbs to the highest unlocked level after it opens, so the wait lets that
      // movement end before a button is looked up and tapped.
      h.advance(1.1);
      ASSERT_TRUE(visible(c.button));
      if (key) {
        h.back();
      } else {
        tapNode(c.button);
      }
      h.frame();
      EXPECT_EQ(screenName(), c.to);
    }
  }
}

TEST_F(Hall, TheHubsStarButtonOpensTheHall) {
  h.settings().setBool("mallow_newPlayer", true);  // no first-visit intro over the hub
  ASSERT_TRUE(screens::open(screens::kHub));
  h.frame();
  ASSERT_EQ(screenName(), "mallowHallScene");
  tapNode("star");
  h.frame();
  EXPECT_EQ(screenName(), "StarHallScene");
}

// The last string is row 0, so the two 2s lie on row 1. Taking them leaves only alternating 0s and
// 1s, with no pair, and with no revives left the run ends. The save made by pausing must not
// outlive that loss.
TEST_F(Hall, AfterContinuingFromPauseAndLosingContinueShowsTheTip) {
  star::starReviveNum = 0;
  saveBoard({"22........", "0101010101"});
  h.run(StarHallScene::createScene());
  tapNode("continueGame");
  h.advance(0.1);
  h.back();
  tapNode("continuGame");
  tapCell(0, 1);
  h.advance(6);
  tapNode("over_back");
  h.advance(0.1);
  ASSERT_EQ(screenName(), "StarHallScene");
  tapNode("continueGame");
  EXPECT_TRUE(visible("tips_text"));
}

// With level 3 the highest unlocked, 1 and 2 show their stored scores, 3 is open but has no score
// label yet, and 4 is the first locked one.
TEST_F(Hall, TheLevelMapOpensUnlockedLevelsAndTipsLockedOnes) {
  h.settings().setInt(starkey::kMaxLevel, 3);
  h.settings().setInt(starkey::levelGradeKey(1), 1234);
  h.settings().setInt(starkey::levelGradeKey(2), 555);
  h.run(StarHallScene::createScene());
  tapNode("chuangGuan");
  h.advance(1.2);
  ASSERT_EQ(screenName(), "StarLevel");
  EXPECT_TRUE(visible("level_3"));
  EXPECT_EQ(h.text("level_grade_1"), "1234");
  EXPECT_EQ(h.text("level_grade_2"), "555");
  EXPECT_FALSE(visible("level_grade_3"));
  EXPECT_EQ(h.picture("level_avatar"), "star/level/man.png");
  tapNode("level_4");
  ASSERT_TRUE(visible("tips_text"));
  EXPECT_EQ(h.text("tips_text"), "您需要完成前面关卡\n才能玩本关哦");
  EXPECT_EQ(stored(starkey::kTips), 1);
  h.back();
  EXPECT_FALSE(visible("tips_text")) << "the back key closes the tip first";
  EXPECT_EQ(screenName(), "StarLevel");
  // The chosen level travels through the store: the map writes kPresentLevel and the level game
  // reads it when its scene is created.
  tapNode("level_2");
  h.frame();
  ASSERT_NE(levelGame(), nullptr);
  EXPECT_EQ(stored(starkey::kPresentLevel), 2);
  EXPECT_EQ(levelGame()->currentLevel(), 2);
}

// The pin and the avatar of the highest unlocked level keep clear of the buttons
// around it and stay on the screen, wherever the path turns.
TEST_F(Hall, TheMapsPinAndAvatarTouchNoOtherButton) {
  for (int top : {1, 3, 4, 6, 7, 40, 74, 75}) {
    SCOPED_TRACE(top);
    h.settings().setInt(starkey::kMaxLevel, top);
    h.run(StarLevel::createScene());
    h.advance(1.1);
    for (const char* mark : {"level_marker", "level_avatar"}) {
      const eng::Rect at = h.find(mark)->worldBounds();
      EXPECT_GE(at.minX(), 0) << mark;
      EXPECT_LE(at.maxX(), 540) << mark;
      // Only the direct neighbours on the path are compared. At the ends one is missing: top 1
      // would ask for level 0 and top 75 for level 76, so those are skipped.
      for (int other : {top - 1, top + 1}) {
        if (other < 1 || other > kStarLevelCount) continue;
        EXPECT_FALSE(at.intersects(h.findAny("level_" + std::to_string(other))->worldBounds())) << mark << " and "
                                                                                                 << other;
      }
    }
  }
}

TEST_F(Hall, TheMapClimbsToTheHighestUnlockedLevelAndScrollsWithTheFinger) {
  h.settings().setInt(starkey::kMaxLevel, 40);
  h.run(StarLevel::createScene());
  // This relies on the StarLevel layer being the first child of the scene that createScene()
  // builds.
  auto* map = dynamic_cast<StarLevel*>(eng::Stage::get().scene()->childList().front().get());
  ASSERT_NE(map, nullptr);
  h.advance(1.1);
  const eng::Node* inner = map->map()->container();
  // The container is shifted so that the button of level 40 lands at screen height 480, which the
  // button's own centre confirms below.
  EXPECT_NEAR(inner->y(), 480 - StarLevel::buttonPosition(40).y, 0.5);
  const eng::Vec2 top = h.centreOf("level_40");
  EXPECT_NEAR(top.y, 480, 1);
  const float before = inner->y();
  // The finger travels 400 upwards in ten steps. The check asks for more than 300, leaving room
  // for a drag that starts to scroll late.
  h.drag({270, 300}, {270, 700}, 10);
  EXPECT_GT(inner->y(), before + 300);
  h.advance(2.1);
  // Above 0 the container would lift the foot of the map off the foot of the screen, so the glide
  // has to end at 0 or below.
  EXPECT_LE(inner->y(), 0) << "the glide stops at the foot of the map";
  h.back();
  h.frame();
  EXPECT_EQ(screenName(), "StarHallScene");
}

}  // namespace
}  // namespace startest
