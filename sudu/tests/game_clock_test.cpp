// The clock, the rule pause and the back key of the game screen.
#include "engine/input.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

using sudu::KindId;

TEST_F(SuduTest, TheClockRunsAcrossAMinute) {
  SuduGameScene* g = openGame(KindId::Six, 1);
  h.advance(59.01);
  EXPECT_EQ(h.text("sudu_minutes"), "00");
  EXPECT_EQ(h.text("sudu_seconds"), "59");
  h.advance(1.0);
  EXPECT_EQ(h.text("sudu_minutes"), "01");
  EXPECT_EQ(h.text("sudu_seconds"), "00");
  EXPECT_EQ(g->elapsed(), 60);
}

TEST_F(SuduTest, TheRulePauseStopsTheClockAndTakesNoBoardInput) {
  SuduGameScene* g = openGame(KindId::Four, 1);
  h.advance(3.01);
  h.tapNode("rule");
  EXPECT_TRUE(g->rulePaused());
  EXPECT_NE(h.find("sudu_rule_panel"), nullptr);
  h.advance(10);
  EXPECT_EQ(g->elapsed(), 3);
  // Neither touches, digit buttons, keys nor hints reach the board.
  g->fillGrid(0);  // (the selection stays where it was)
  const int before = g->selected();
  EXPECT_EQ(g->get_tag(cellAt(0, 0)), 0);
  h.tap(cellAt(0, 0));
  g->clickNum(g->childByTag(SuduGameScene::kNumButtonTag + 3));
  h.key(eng::Key::Digit3);
  g->useHint();
  EXPECT_EQ(g->selected(), before);
  EXPECT_EQ(cellDigit(15), "");
  EXPECT_EQ(g->hints(), 0);
  // Back puts the rules away and the clock runs on; a second back leaves and saves.
  h.back();
  EXPECT_FALSE(g->rulePaused());
  EXPECT_EQ(h.find("sudu_rule_panel"), nullptr);
  h.advance(2.0);
  EXPECT_EQ(g->elapsed(), 5);
  EXPECT_EQ(screenName(), "SuduGameScene");
  h.back();
  EXPECT_EQ(screenName(), "SuduSelectLevel");
  EXPECT_EQ(stored("four_1_level_time"), 5);
  EXPECT_EQ(stored("isContinue_1_level_1"), suduStore::kSavedGame);
}

TEST_F(SuduTest, TheRulesCloseButtonActsAsTheBackKey) {
  SuduGameScene* g = openGame(KindId::Four, 1);
  h.tapNode("rule");
  h.tapNode("sudu_rule_close");
  EXPECT_FALSE(g->rulePaused());
  h.advance(1.01);
  EXPECT_EQ(g->elapsed(), 1);
}

// The back key and the on-screen back button leave alike.
TEST_F(SuduTest, BackSavesEveryCellAndTheTimeThenOpensTheList) {
  for (const bool button : {false, true}) {
    SCOPED_TRACE(button ? "the back button" : "the back key");
    store().setInt("four_3_level_time", 0);
    openGame(KindId::Four, 3);
    const int cell = editableCells().front();
    enter(cell, 4);
    h.advance(7.01);
    if (button) {
      h.tapNode("sudu_back");
    } else {
      h.back();
    }
    EXPECT_EQ(screenName(), "SuduSelectLevel");
    EXPECT_EQ(stored("four_3_level_time"), 7);
    EXPECT_EQ(stored(suduStore::cellKey(sudu::kind(KindId::Four), cell / 4, cell % 4, 3)), 4);
    EXPECT_EQ(stored("isContinue_3_level_3"), suduStore::kSavedGame);
  }
}

TEST_F(SuduTest, TheScenesListenersGoWhenItLeaves) {
  openGame(KindId::Nine, 1);
  const size_t inGame = eng::Input::get().listenerCount();
  h.back();
  h.frame();
  EXPECT_LT(eng::Input::get().listenerCount(), inGame);
  // The falling-blocks board sends this after every lock: nothing of the sudoku
  // scene may answer it now (the sanitizers would catch a call into it).
  eng::Input::get().send("backStepL");
  eng::Input::get().send("ud_used_time");
  eng::Input::get().send("ud_continue_num");
  EXPECT_EQ(screenName(), "SuduSelectLevel");
}

TEST_F(SuduTest, TheCustomEventsReachTheScene) {
  SuduGameScene* g = openGame(KindId::Nine, 2);
  h.advance(4.01);
  eng::Input::get().send("ud_used_time");
  EXPECT_EQ(stored("nine_2_level_time"), 4);
  eng::Input::get().send("ud_continue_num");
  EXPECT_EQ(stored("nine_isContinue_2_level_2"), suduStore::kSavedGame);
  h.tapNode("rule");
  eng::Input::get().send("backStepL");  // restarts the clock
  h.advance(2.01);
  EXPECT_EQ(g->elapsed(), 6);
}

}  // namespace
}  // namespace sudu_test
