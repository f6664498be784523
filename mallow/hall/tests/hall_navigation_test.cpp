// Leaving the hall: into the main game, the games still to be joined, the back key.
#include <gtest/gtest.h>

#include "mallow/game/mallow_profile.h"
#include "mallow/hall/tests/hall_test_support.h"

namespace hall_test {
namespace {

TEST_F(HallTest, BothStartButtonsOpenTheMainGameAtLevelOneWithoutATransition) {
  // "jieshao_start" is on the introduction, which is up on a first opening.
  for (const char* button : {"start", "jieshao_start"}) {
    SCOPED_TRACE(button);
    if (std::string(button) == "start")
      returningPlayer();
    else
      h.settings().erase("mallow_newPlayer");
    openHall();
    mallowProfile::getInstance()->setSeleLevelID(4);
    ASSERT_TRUE(tapVisible(button));
    EXPECT_FALSE(eng::Stage::get().inTransition());
    h.frame();
    EXPECT_EQ(screenName(), "mallowGameLayer");
    EXPECT_EQ(mallowProfile::getInstance()->getSeleLevelID(), 0);
  }
}

TEST_F(HallTest, GamesNotYetJoinedOnlyWriteOneLogLine) {
  returningPlayer();
  openHall();
  for (const char* game : {"elsfk", "star", "lianxian", "sudu"}) {
    SCOPED_TRACE(game);
    h.forget();
    ASSERT_TRUE(tapVisible(game));
    h.frame();
    EXPECT_EQ(logsContaining(game), 1u);
    EXPECT_EQ(h.logs().size(), 1u);
    EXPECT_TRUE(h.hostCalls().empty());
    EXPECT_EQ(screenName(), "mallowHallScene");
  }
}

TEST_F(HallTest, TheHiddenContinueButtonOnlyLogs) {
  returningPlayer();
  openHall();
  auto* cont = dynamic_cast<eng::Button*>(h.findAny("continue"));
  ASSERT_NE(cont, nullptr);
  h.forget();
  cont->performClick();
  EXPECT_EQ(h.logs(), std::vector<std::string>{"continue"});
}

TEST_F(HallTest, TheBackKeyIsHandedToTheHost) {
  returningPlayer();
  openHall();
  h.forget();
  h.back();
  EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"onPressBack"});
  // The desktop host ends the game at once; the hall itself stays as it was.
  EXPECT_TRUE(eng::endRequested());
  EXPECT_EQ(screenName(), "mallowHallScene");
  for (const char* panel : {"Panel_jieshao", "Panel_pifu", "Panel_lingqu", "Panel_music"})
    EXPECT_EQ(h.find(panel), nullptr) << panel;
}

}  // namespace
}  // namespace hall_test
