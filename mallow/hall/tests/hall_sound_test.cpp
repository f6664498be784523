// The sound switches of the hall's sound panel.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "mallow/hall/tests/hall_test_support.h"

namespace hall_test {
namespace {

class SoundTest : public HallTest {
 protected:
  // The switches are static and outlive a hall, so a test sets them before this call to choose the
  // state the hall is built with.
  void openSound() {
    returningPlayer();
    openHall();
    ASSERT_TRUE(tapVisible("set"));
  }
};

TEST_F(SoundTest, TheSwitchesShowTheStateTheHallWasBuiltWith) {
  for (bool music : {true, false}) {
    for (bool sound : {true, false}) {
      SCOPED_TRACE(std::string("music ") + (music ? "on" : "off") + ", effects " + (sound ? "on" : "off"));
      mallowMusic::m_music = music;
      mallowMusic::m_sound = sound;
      openSound();
      // Of each on/off pair exactly one button can be found, whichever way the switch stands.
      EXPECT_EQ(h.find("bg_on") != nullptr, music);
      EXPECT_EQ(h.find("bg_off") != nullptr, !music);
      EXPECT_EQ(h.find("yinxiao_on") != nullptr, sound);
      EXPECT_EQ(h.find("yinxiao_off") != nullptr, !sound);
    }
  }
}

TEST_F(SoundTest, TheMusicSwitchPausesAndResumesTheHallMusic) {
  openSound();
  ASSERT_TRUE(tapVisible("bg_on"));
  EXPECT_FALSE(mallowMusic::m_music);
  EXPECT_TRUE(h.audio().musicPaused);
  EXPECT_EQ(h.find("bg_on"), nullptr);
  ASSERT_TRUE(tapVisible("bg_off"));
  EXPECT_TRUE(mallowMusic::m_music);
  EXPECT_FALSE(h.audio().musicPaused);
  EXPECT_EQ(h.audio().music, "mallowBlock/music/bg.mp3");
  EXPECT_EQ(h.find("bg_off"), nullptr);
}

TEST_F(SoundTest, MusicTurnedOnInAHallBuiltSilentWaitsForTheNextHall) {
  // Set before the hall is built, so that it starts without music; turning the switch on then
  // changes the flag at once but starts nothing.
  mallowMusic::m_music = false;
  openSound();
  ASSERT_TRUE(tapVisible("bg_off"));
  EXPECT_TRUE(mallowMusic::m_music);
  EXPECT_FALSE(eng::Audio::get().musicPlaying());
  openHall();
  EXPECT_TRUE(eng::Audio::get().musicPlaying());
  EXPECT_EQ(h.audio().music, "mallowBlock/music/bg.mp3");
}

TEST_F(SoundTest, MusicPausedInAnEarlierHallStaysSilentWhenTurnedOnInAHallBuiltSilent) {
  openSound();
  ASSERT_TRUE(tapVisible("bg_on"));  // paused in this hall
  // The tap above left m_music false, and nothing sets it back between the two halls.
  openSound();                       // the next hall is built silent
  ASSERT_TRUE(tapVisible("bg_off"));
  EXPECT_FALSE(eng::Audio::get().musicPlaying());
  openHall();
  EXPECT_TRUE(eng::Audio::get().musicPlaying());
}

TEST_F(SoundTest, TheEffectsSwitchSilencesEveryEffectAtOnce) {
  openSound();
  ASSERT_TRUE(tapVisible("yinxiao_on"));
  EXPECT_FALSE(mallowMusic::m_sound);
  // Plays through the shared mallowMusic object instead of a hall button, so the switch is shown
  // to work for callers outside the panel.
  mallowMusic::getInstance()->sound("mallowBlock/music/move.mp3");
  // Must be checked before the second call below, which plays the same file and would hide a leak
  // here.
  EXPECT_FALSE(h.played("mallowBlock/music/move.mp3"));
  ASSERT_TRUE(tapVisible("yinxiao_off"));
  EXPECT_TRUE(mallowMusic::m_sound);
  mallowMusic::getInstance()->sound("mallowBlock/music/move.mp3");
  EXPECT_TRUE(h.played("mallowBlock/music/move.mp3"));
  // The music switch is left alone.
  EXPECT_TRUE(mallowMusic::m_music);
  EXPECT_NE(h.find("bg_on"), nullptr);
}

}  // namespace
}  // namespace hall_test
