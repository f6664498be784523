// The undo button with and without items, the preview around an undo, the
// pause popup and the rules panel with its music switch.
#include <algorithm>

#include "engine/menu.h"
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

class UndoPause : public ScreenTest {
 protected:
  eng::Button* undoButton() { return dynamic_cast<eng::Button*>(h.findAny("back")); }
  // Plays pieces until one locks without removing rows.
  void lockWithoutRows(ElsfkGamesScence* g) {
    for (int i = 0; i < 8; ++i) {
      place(i % 9);
      if (!isClear && g->board()->canUndo()) return;
    }
    FAIL() << "no plain lock";
  }
};

TEST_F(UndoPause, TheUndoButtonWakesAfterALockWithoutRowsAndSpendsAnItem) {
  h.settings().setInt("fhdj", 2);
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  EXPECT_EQ(h.text("backStepNum"), "2");
  EXPECT_FALSE(undoButton()->bright());
  EXPECT_FALSE(undoButton()->touchEnabled());
  h.advance(1.0);
  lockWithoutRows(g);
  ASSERT_TRUE(undoButton()->bright());
  int locks = g->board()->model().locks();
  undoButton()->performClick();
  EXPECT_EQ(stored("fhdj"), 1);
  EXPECT_EQ(h.text("backStepNum"), "1");
  EXPECT_FALSE(undoButton()->bright());  // dim until the next plain lock
  EXPECT_LT(g->board()->model().locks(), locks + 1);
  EXPECT_EQ(g->board()->checkDrawn(), "");
}

// The store holds up to 9999 undo items; four digits ran out of the badge.
TEST_F(UndoPause, EveryStoredCountFitsInsideTheUndoBadge) {
  const struct {
    int stored;
    const char* shown;
  } cases[] = {{3, "3"}, {99, "99"}, {100, "99+"}, {9999, "99+"}};
  for (int mode : {kElsfkClassic, kElsfkEndgame}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(mode) + ": " + std::to_string(c.stored));
      h.settings().setInt("fhdj", c.stored);
      openGame(mode);
      EXPECT_EQ(h.text("backStepNum"), c.shown);
      eng::Node* count = h.findAny("backStepNum");
      eng::Node* badge = h.findAny("backStep_badge");
      ASSERT_TRUE(count && badge);
      EXPECT_LE(count->size().width * count->scaleX(), badge->size().width);
    }
  }
}

TEST_F(UndoPause, WithoutItemsTheFreePathStillUndoesAndKeepsTheCount) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  lockWithoutRows(g);
  elsfk::Grid before = g->board()->model().rows();
  undoButton()->performClick();
  ASSERT_TRUE(visible("lingqu"));
  EXPECT_TRUE(g->board()->dropPaused());
  ASSERT_TRUE(tapVisible("lingqu"));
  ASSERT_TRUE(tapVisible("continue"));
  EXPECT_NE(g->board()->model().rows(), before);
  EXPECT_EQ(stored("fhdj"), -12345);  // never written
  EXPECT_FALSE(g->board()->dropPaused());
  // Closing the offer resumes the fall without an undo.
  lockWithoutRows(g);
  undoButton()->performClick();
  ASSERT_TRUE(tapVisible("close"));
  EXPECT_FALSE(g->board()->dropPaused());
}

TEST_F(UndoPause, ThePreviewShowsTheUpcomingTypesAfterAnUndo) {
  h.settings().setInt("fhdj", 5);
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  for (int round = 0; round < 3; ++round) {
    lockWithoutRows(g);
    undoButton()->performClick();
    for (int i = 0; i < 2; ++i) {  // the spawn that keeps the types, then a plain one
      place(2 * i + 3);
      const auto& types = g->board()->upcomingTypes();
      ASSERT_EQ(g->previews().size(), 3u);
      EXPECT_EQ(g->previews()[0]->type(), types[0]);
      EXPECT_EQ(g->previews()[0]->picture(), blockPictures[g->board()->upcomingColour(0)][types[0]]);
    }
  }
}

TEST_F(UndoPause, ThePreviewStandsInTheMiddleOfItsBoxInEveryMode) {
  // Once placed from fixed tables: top left of the box in classic, on its bottom border
  // in the endgame and the challenge.
  for (int mode : {kElsfkClassic, kElsfkLevels, kElsfkEndgame, kElsfkChallenge}) {
    SCOPED_TRACE(mode);
    h.settings().setInt("max_level", 80);
    h.settings().setInt("Elsfk_at_present_level", 30);  // a big level: room for pieces
    ElsfkGamesScence* g = openGame(mode);
    h.advance(mode == kElsfkChallenge ? 34.0 : 1.0);
    const eng::Rect box = h.findAny("nextBlack")->worldBounds();
    for (int spawn = 0; spawn < 4; ++spawn) {
      if (spawn > 0) place(spawn * 2);
      h.advance(0.4);  // the next preview has moved into the box
      ASSERT_FALSE(g->previews().empty());
      // The blocks on screen, all four together.
      float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
      for (const auto& block : g->previews()[0]->pieceNode()->childList()) {
        const eng::Rect r = block->worldBounds();
        minX = std::min(minX, r.minX()), maxX = std::max(maxX, r.maxX());
        minY = std::min(minY, r.minY()), maxY = std::max(maxY, r.maxY());
      }
      const eng::Rect piece(minX, minY, maxX - minX, maxY - minY);
      EXPECT_NEAR(piece.midX(), box.midX(), 1.0f) << "spawn " << spawn;
      EXPECT_NEAR(piece.midY(), box.midY(), 1.0f) << "spawn " << spawn;
      EXPECT_TRUE(g->previews()[0]->pieceNode()->visible());
    }
  }
}

TEST_F(UndoPause, PauseContinueResumesAndRestartIsANewGame) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  g->back();
  EXPECT_TRUE(eng::Stage::get().allPaused());
  EXPECT_EQ(h.text("pause_prompt"), "请选择你的操作~");
  EXPECT_TRUE(g->board()->dropPaused());
  ASSERT_TRUE(tapVisible("no"));
  EXPECT_FALSE(eng::Stage::get().allPaused());
  EXPECT_FALSE(g->board()->dropPaused());

  // A restart starts clean: the flags of the old game do not carry over.
  NowSpecicalBlocks = 3;
  isWin = true;
  g->back();
  ASSERT_TRUE(tapVisible("rect"));
  h.advance(0.1);
  ASSERT_NE(game(), g);
  EXPECT_EQ(NowSpecicalBlocks, 0);
  EXPECT_FALSE(isWin);
  h.advance(2.2);
  EXPECT_LT(piece()->row(), 20);  // the new board falls
}

TEST_F(UndoPause, TheNewScreensUndoListenerSurvivesTheOldScreensExit) {
  h.settings().setInt("fhdj", 3);
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  g->back();
  ASSERT_TRUE(tapVisible("rect"));
  h.advance(0.1);
  ElsfkGamesScence* fresh = game();
  ASSERT_NE(fresh, g);
  h.advance(1.0);
  lockWithoutRows(fresh);
  EXPECT_TRUE(undoButton()->bright());
}

TEST_F(UndoPause, PauseBackGoesToTheMapInLevelModeAndToTheHallOtherwise) {
  for (int mode : {kElsfkClassic, kElsfkLevels, kElsfkEndgame}) {
    SCOPED_TRACE(mode);
    h.forget();
    ElsfkGamesScence* g = openGame(mode);
    h.advance(1.0);
    g->back();
    ASSERT_TRUE(tapVisible("back"));
    h.advance(0.1);
    EXPECT_EQ(screenName(), mode == kElsfkLevels ? "ElsfkLevel" : "ElsfkHallScene");
    EXPECT_FALSE(eng::Stage::get().allPaused());
    EXPECT_TRUE(h.logged("###3"));
    EXPECT_EQ(h.hostCalls().back(), "showNativeStatic");
  }
}

TEST_F(UndoPause, RulesPanelPausesAndItsSwitchStoresTheMusicSetting) {
  ElsfkGamesScence* g = openGame(kElsfkEndgame);
  ASSERT_TRUE(tapVisible("canju_rule"));
  EXPECT_TRUE(eng::Stage::get().allPaused());
  auto* toggle = dynamic_cast<eng::MenuToggle*>(h.findAny("rule_music"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->selectedIndex(), 0u);  // "setmusic" absent reads as on
  h.tap(toggle->worldPosition());
  EXPECT_EQ(stored("setmusic"), 0);
  ASSERT_TRUE(tapVisible("canju_continue"));
  EXPECT_FALSE(eng::Stage::get().allPaused());
  EXPECT_FALSE(visible("Panel_2"));
  g->ruleClickBack();
  EXPECT_EQ(toggle->selectedIndex(), 1u);
  ASSERT_TRUE(tapVisible("canju_back"));
  h.advance(0.1);
  EXPECT_EQ(screenName(), "ElsfkHallScene");
  EXPECT_FALSE(eng::Stage::get().allPaused());
}

TEST_F(UndoPause, TheBannerIsUpWhileTheGameIsOnStage) {
  openGame(kElsfkClassic);
  EXPECT_EQ(h.hostCalls().back(), "showBannerStatic");
  eng::Stage::get().replace(ElsfkHallScene::create());
  h.advance(0.1);
  EXPECT_EQ(h.hostCalls().back(), "closeBannerStatic");
}

}  // namespace
}  // namespace elsfk_test
