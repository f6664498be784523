// Building the hall: the first opening, later openings, the host's hall type,
// the music and the main game's data.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/files.h"
#include "mallow/game/mallow_data.h"
#include "mallow/hall/tests/hall_test_support.h"

namespace hall_test {
namespace {

TEST_F(HallTest, FirstOpeningShowsTheIntroductionAndGivesTwoOfEachProp) {
  // No returningPlayer() call, so the flag is absent and the hall takes the player for a new one.
  ASSERT_NE(openHall(), nullptr);
  EXPECT_NE(h.find("Panel_jieshao"), nullptr);
  EXPECT_TRUE(h.settings().getBool("mallow_newPlayer", false));
  for (const char* key : {"mallow_flash_num", "mallow_color_num", "mallow_hammer_num"}) EXPECT_EQ(stored(key), 2) << key;
  // The daily reward is there to be claimed.
  EXPECT_FALSE(h.settings().getBool("isCanget", true));
  EXPECT_EQ(h.text("Text_1"), "0");
  EXPECT_EQ(h.audio().music, "mallowBlock/music/bg.mp3");
  EXPECT_TRUE(h.audio().musicLoop);
  // "continue" is part of the layout but never offered.
  EXPECT_NE(h.findAny("continue"), nullptr);
  // The button exists but is hidden: find passes over hidden nodes, findAny does not.
  EXPECT_EQ(h.find("continue"), nullptr);
  for (const char* panel : {"Panel_pifu", "Panel_lingqu", "Panel_music"}) EXPECT_EQ(h.find(panel), nullptr) << panel;
}

TEST_F(HallTest, LaterOpeningsKeepThePropsAndStartWithEveryPanelClosed) {
  returningPlayer();
  // None of the three counts is 2, so a gift handed out by mistake would show in each of them.
  h.settings().setInt("mallow_flash_num", 7);
  h.settings().setInt("mallow_color_num", 0);
  h.settings().setInt("mallow_hammer_num", 1);
  h.settings().setInt("mallow_zuanshi", 345);
  openHall();
  EXPECT_EQ(stored("mallow_flash_num"), 7);
  EXPECT_EQ(stored("mallow_color_num"), 0);
  EXPECT_EQ(stored("mallow_hammer_num"), 1);
  EXPECT_EQ(h.text("Text_1"), "345");
  for (const char* panel : {"Panel_jieshao", "Panel_pifu", "Panel_lingqu", "Panel_music"})
    EXPECT_EQ(h.find(panel), nullptr) << panel;
  EXPECT_NE(h.find("start"), nullptr);
}

TEST_F(HallTest, TheMoreSpriteHidesOnlyForHallTypeTwo) {
  for (int type : {0, 1, 2, 3, -1}) {
    // The host is replaced before the hall opens, because the type is asked for while the hall is
    // built.
    eng::setJavaBridge(std::make_unique<HallTypeHost>(type));
    returningPlayer();
    h.forget();
    openHall();
    EXPECT_EQ(h.find("more") == nullptr, type == 2) << "hall type " << type;
    EXPECT_NE(h.find("start"), nullptr) << "hall type " << type;
    // forget() dropped the earlier calls, so this proves a single question per opening.
    EXPECT_EQ(std::count(h.hostCalls().begin(), h.hostCalls().end(), "getModuleFlag"), 1) << type;
  }
}

TEST_F(HallTest, WithoutAHostTheHallKeepsItsMoreSprite) {
  ASSERT_TRUE(selectHost("none"));
  returningPlayer();
  openHall();
  // The failed host call must not come back as 2, the one value that hides the sprite.
  EXPECT_NE(h.find("more"), nullptr);
  EXPECT_TRUE(h.logged("call_java_return_int can not call function:getModuleFlag"));
}

TEST_F(HallTest, MusicOffLeavesTheHallSilent) {
  // The switch is static and read during building, so it has to be off before the hall opens.
  mallowMusic::m_music = false;
  returningPlayer();
  openHall();
  EXPECT_EQ(h.audio().music, "");
  EXPECT_FALSE(h.played("mallowBlock/music/bg.mp3"));
}

TEST_F(HallTest, EveryOpeningReloadsTheMainGameData) {
  // The tables are torn down and another level is picked, so the results below must come from the
  // hall's own reload.
  mallowLevel::finalizeStatic();
  mallowRole::finalizeStatic();
  mallowProfile::getInstance()->setSeleLevelID(6);
  returningPlayer();
  openHall();
  EXPECT_EQ(mallowProfile::getInstance()->getSeleLevelID(), 0);
  EXPECT_GE(mallowLevel::s_levelVec.size(), 181u);
  EXPECT_FALSE(mallowRole::s_roleVec.empty());
}

TEST_F(HallTest, WithoutItsLayoutTheHallStillStandsAndHandsTheBackKeyOn) {
  const std::string assets = eng::assetRoot();
  // The asset root is shared by the whole process, so the last line puts it back. The checks in
  // between are EXPECTs, which let the test run on to that line; a failed ASSERT would skip it.
  eng::setAssetRoot(h.dataDir());  // holds no layout
  returningPlayer();
  h.settings().setInt("mallow_zuanshi", 77);
  EXPECT_NE(openHall(), nullptr);
  EXPECT_TRUE(h.logged("mallowBlock/mallowHall/hallNode.csb"));
  EXPECT_EQ(h.find("start"), nullptr);
  // The balance is still read and shown with no label to show it on, and the stored amount stays
  // untouched.
  EXPECT_EQ(stored("mallow_zuanshi"), 77);
  // The key handler belongs to the scene, not to the layout, so it works without one.
  h.back();
  EXPECT_TRUE(eng::endRequested());
  eng::setAssetRoot(assets);
}

}  // namespace
}  // namespace hall_test
