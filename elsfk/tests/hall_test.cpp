// The hall: its way in from the hub and back, the mode buttons, the saved
// endgame run, the revive budget and the sound switches.
#include "engine/audio.h"
#include "engine/menu.h"
#include "engine/widgets.h"
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

class HallTest : public ScreenTest {
 protected:
  void openHall() { h.run(ElsfkHallScene::create()); }
};

TEST_F(HallTest, HubButtonOpensTheHallAndBackReturnsToTheHub) {
  h.settings().setBool("mallow_newPlayer", true);
  h.run(screens::make(screens::kHub));
  ASSERT_TRUE(tapVisible("elsfk"));
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkHallScene");
  h.back();
  h.advance(0.1);
  EXPECT_EQ(screenName(), "mallowHallScene");
}

// The hall and the level map have a back button in their top corner that
// does what the back key does there, also once the map has scrolled.
TEST_F(HallTest, TheBackButtonsLeadWhereTheBackKeyLeads) {
  h.settings().setBool("mallow_newPlayer", true);  // no first-visit intro over the hub
  h.settings().setInt("max_level", 30);  // the map glides up to level 30
  const struct {
    bool map;
    const char* button;
    const char* to;
  } cases[] = {{false, "hall_back", "mallowHallScene"}, {true, "map_back", "ElsfkHallScene"}};
  for (const auto& c : cases) {
    for (const bool key : {true, false}) {
      SCOPED_TRACE(std::string(c.button) + (key ? " (the key)" : ""));
      if (c.map) {
        h.run(ElsfkLevel::createScene());
      } else {
        openHall();
      }
      h.advance(1.1);
      ASSERT_TRUE(visible(c.button));
      const eng::Vec2 at = h.centreOf(c.button);
      const eng::Size win = eng::Stage::get().visibleSize();
      EXPECT_LT(at.x, win.width / 4);
      EXPECT_GT(at.y, win.height * 3 / 4);
      if (key) {
        h.back();
      } else {
        ASSERT_TRUE(tapVisible(c.button));
      }
      h.advance(0.1);
      EXPECT_EQ(screenName(), c.to);
    }
  }
}

TEST_F(HallTest, ModeButtonsChooseTheModeAndTheScreen) {
  struct Case {
    const char* panel;  // opened first, or null
    const char* button;
    int mode;
    const char* screen;
  };
  const Case cases[] = {
      {nullptr, "jingdian", kElsfkClassic, "ElsfkGamesScence"},
      {nullptr, "level", kElsfkLevels, "ElsfkLevel"},
      {"canju", "new_start", kElsfkEndgame, "ElsfkGamesScence"},
      {"manda", "but_3", kElsfkChallenge, "ElsfkGamesScence"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    selectGameType = -1;
    openHall();
    if (c.panel) {
      ASSERT_TRUE(tapVisible(c.panel));
    }
    ASSERT_TRUE(tapVisible(c.button));
    h.advance(0.1);
    EXPECT_EQ(selectGameType, c.mode);
    EXPECT_EQ(screenName(), c.screen);
  }
  EXPECT_EQ(manda_whGame, 3);
}

TEST_F(HallTest, ContinueNeedsASavedRunAndNewStartDiscardsIt) {
  openHall();
  EXPECT_FALSE(visible("cundan"));
  ASSERT_TRUE(tapVisible("canju"));
  // Nothing to continue: the button shows it is off and a tap does nothing.
  auto* resume = dynamic_cast<eng::Button*>(h.find("continue"));
  ASSERT_NE(resume, nullptr);
  EXPECT_EQ(resume->picture(), "elsHallScene/continue_off.png");
  ASSERT_TRUE(tapVisible("continue"));
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkHallScene");

  h.settings().setBool("canju_cundan", true);
  h.settings().setInt("canju_level", 4);
  openHall();
  EXPECT_TRUE(visible("cundan"));
  ASSERT_TRUE(tapVisible("canju"));
  EXPECT_EQ(dynamic_cast<eng::Button*>(h.find("continue"))->picture(), "elsHallScene/continue.png");
  ASSERT_TRUE(tapVisible("continue"));
  h.advance(0.1);
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(canju_level, 4);

  openHall();
  ASSERT_TRUE(tapVisible("canju"));
  ASSERT_TRUE(tapVisible("new_start"));
  h.advance(0.1);
  EXPECT_FALSE(h.settings().getBool("canju_cundan", true));
  EXPECT_EQ(canju_level, 1);
}

TEST_F(HallTest, PanelsOpenAndCloseAndTheOtherGamesStayHidden) {
  openHall();
  for (const char* hidden : {"star", "lianxian", "jfcz", "shudu"}) EXPECT_FALSE(visible(hidden)) << hidden;
  ASSERT_TRUE(tapVisible("manda"));
  EXPECT_TRUE(visible("Panel_3"));
  ASSERT_TRUE(tapVisible("manda_back"));
  EXPECT_FALSE(visible("Panel_3"));
  ASSERT_TRUE(tapVisible("canju"));
  ASSERT_TRUE(tapVisible("canju_back"));
  EXPECT_FALSE(visible("Panel_2"));
}

TEST_F(HallTest, EveryVisitRefillsTheReviveBudget) {
  reviveNum = 0;
  openHall();
  EXPECT_EQ(reviveNum, 2);
}

TEST_F(HallTest, TheFirstHallOfARunReadsTheSwitchesWithMusicOnByDefault) {
  struct Case {
    const char* music;  // stored "setmusic", or null for none
    const char* sound;
    bool musicOn, soundOn;
    size_t toggleIndex;
  };
  const Case cases[] = {
      {nullptr, nullptr, true, true, 0},
      {"0", "0", false, false, 1},
      {"1", "1", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.music ? c.music : "absent");
    h.settings().erase("setmusic");
    h.settings().erase("setsound");
    if (c.music) h.settings().setString("setmusic", c.music);
    if (c.sound) h.settings().setString("setsound", c.sound);
    ElsfkHallScene::isInitMusic = false;
    openHall();
    EXPECT_EQ(g_isSetMusic, c.musicOn);
    EXPECT_EQ(g_isSetSound, c.soundOn);
    auto* toggle = dynamic_cast<eng::MenuToggle*>(h.findAny("hall_music_menu")->childList()[0].get());
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->selectedIndex(), c.toggleIndex);
  }
  // Only the first hall of a run loads the sounds.
  const int loads = h.audio().preloads;
  openHall();
  EXPECT_EQ(h.audio().preloads, loads);
}

}  // namespace
}  // namespace elsfk_test
