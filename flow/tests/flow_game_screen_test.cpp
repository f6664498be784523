// The game screen: its bar and board, drawing the paths with pieces, the touch band,
// the clock, the pause dialog, the back key and the solved-board sequence.
#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/sprite.h"
#include "flow/flow_global.h"
#include "flow/flow_lose_layer.h"
#include "flow/flow_management.h"
#include "flow/flow_select_level_layer.h"
#include "flow/flow_win_layer.h"
#include "flow/tests/flow_screen_fixture.h"

namespace flowtest {
namespace {

using GameScreen = FlowScreenTest;

int ballCount(const CFlowGameLayer* g) {
  int n = 0;
  for (const auto& child : g->childList())
    if (child->name() == "ball") ++n;
  return n;
}

// A 5 x 5 board solved by two pairs: colour 0 along the top two rows, colour 1 the rest.
const char* kTwoPairs = "0,5;10,24";
const std::vector<int> kFirst = {0, 1, 2, 3, 4, 9, 8, 7, 6, 5};
const std::vector<int> kSecond = {10, 11, 12, 13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24};

TEST_F(GameScreen, EachSizeShowsItsBadgeGridLevelAndBalls) {
  struct Case {
    int sizeIndex, n;
    const char* badge;
    const char* grid;
    float gridScale, ballScale;
  };
  const Case cases[] = {
      {0, 5, "gamemenulayer/sign1.png", "game_online/grid_5.png", 0.82f, 1.0f},
      {1, 6, "gamemenulayer/sign2.png", "game_online/grid_6.png", 0.688f, 0.83334f},
      {2, 7, "gamemenulayer/sign3.png", "game_online/grid_7.png", 0.68f, 0.71429f},
      {3, 8, "gamemenulayer/sign4.png", "game_online/grid_8.png", 0.68f, 0.625f},
      {4, 9, "gamemenulayer/sign5.png", "game_online/grid_9.png", 0.71f, 0.55556f},
  };
  for (const Case& c : cases) {
    CFlowGameLayer* g = play(c.sizeIndex, 21);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->side(), c.n);
    bool badge = false;
    eng::Stage::get().visit([&](eng::Node* n, int) { badge = badge || n->shownPicture() == c.badge; });
    EXPECT_TRUE(badge) << c.badge;
    eng::Node* grid = h.find("grid");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->shownPicture(), c.grid);
    EXPECT_FLOAT_EQ(grid->scale(), c.gridScale);
    EXPECT_EQ(h.text("level_number"), "21");
    EXPECT_EQ(ballCount(g), 2 * g->pairCount());
    EXPECT_GT(g->pairCount(), 2);
    const int first = g->pairCell(0, 0);
    for (const auto& child : g->childList()) {
      if (child->name() != "ball" || child->shownPicture() != "game_online/ball0.png") continue;
      EXPECT_FLOAT_EQ(child->scale(), c.ballScale);
      EXPECT_EQ(child->z(), CFlowGameLayer::kBallZ);
    }
    EXPECT_EQ(g->board().cell(first).ballColour, 0);
  }
  EXPECT_EQ(h.text("coverage"), "0");
  EXPECT_EQ(h.text("clock"), "00:00");
  EXPECT_EQ(hostCallCount("showBannerStatic"), 5);
}

TEST_F(GameScreen, APathIsDrawnWithSquaresAndTurnedPieces) {
  h.settings().setBool("isSoundOn", true);
  CFlowGameLayer* g = playPairs("0,2;20,24");
  // 0 -> 5 (down) -> 6 (right) -> 1 (up) -> 2 (right, the partner).
  dragCells({0, 5, 6, 1, 2});
  struct Piece {
    int cell;
    const char* picture;
    float rotation;
  };
  const Piece pieces[] = {
      {0, "game_online/line0_2.png", 0},   {5, "game_online/line0_1.png", 0},
      {6, "game_online/line0_1.png", -90}, {1, "game_online/line0_1.png", 90},
      {2, "game_online/line0_2.png", 90},
  };
  for (const Piece& p : pieces) {
    eng::Sprite* piece = g->pieceSprite(p.cell);
    ASSERT_TRUE(piece) << p.cell;
    EXPECT_EQ(piece->picture(), p.picture) << p.cell;
    EXPECT_EQ(piece->rotation(), p.rotation) << p.cell;
    EXPECT_EQ(piece->tag(), p.cell + 100);
    ASSERT_TRUE(g->squareSprite(p.cell));
    EXPECT_EQ(g->squareSprite(p.cell)->picture(), "game_online/rect0.png");
    EXPECT_EQ(g->squareSprite(p.cell)->tag(), p.cell);
  }
  EXPECT_TRUE(h.played("music/connect.wav"));
  EXPECT_EQ(h.text("coverage"), "20");
  EXPECT_EQ(g->checkDrawing(), "");
  // Touching a ball of the joined path takes all of it off the board.
  h.tap(g->centreOf(2));
  for (int c : {0, 5, 6, 1, 2}) {
    EXPECT_FALSE(g->pieceSprite(c)) << c;
    EXPECT_FALSE(g->squareSprite(c)) << c;
  }
  EXPECT_EQ(h.text("coverage"), "0");
  EXPECT_EQ(g->checkDrawing(), "");
  // The screen's own check sees a square that piles up on another of its tag.
  g->add(eng::Sprite::make("game_online/rect0.png"), 0, 7);
  g->add(eng::Sprite::make("game_online/rect0.png"), 0, 7);
  EXPECT_EQ(g->checkDrawing(), "two sprites with the tag 7");
}

TEST_F(GameScreen, ConnectSoundOnlyWithSoundOn) {
  h.settings().setBool("isSoundOn", false);
  playPairs("0,1;20,24");
  dragCells({0, 1});
  EXPECT_TRUE(game()->board().connected());
  EXPECT_FALSE(h.played("music/connect.wav"));
}

TEST_F(GameScreen, ATouchBesideTheBoardStartsNothingEvenRightAfterADrag) {
  CFlowGameLayer* g = playPairs("0,4;20,24");
  dragCells({0, 1, 2});
  const eng::Vec2 onCell1 = g->centreOf(1);
  for (eng::Vec2 start : {eng::Vec2(onCell1.x, 697.5f), eng::Vec2(20, 600)}) {
    h.down(start);
    h.move(g->centreOf(1));
    h.move(g->centreOf(6));
    h.up(g->centreOf(6));
    h.frame();
    EXPECT_EQ(g->board().pathThrough(0), (std::vector<int>{0, 1, 2})) << start.x << "," << start.y;
    EXPECT_FALSE(g->board().cell(6).covered);
  }
  // Just inside the band the top row still answers.
  h.down(eng::Vec2(onCell1.x, 697.4f));
  h.up(eng::Vec2(onCell1.x, 697.4f));
  h.frame();
  EXPECT_EQ(g->board().pathThrough(0), (std::vector<int>{0, 1}));
}

TEST_F(GameScreen, ASecondFingerLeavesTheDragOfTheFirstAlone) {
  CFlowGameLayer* g = playPairs("0,4;20,24");
  eng::Stage& stage = eng::Stage::get();
  stage.touchDown(0, g->centreOf(0));
  stage.touchMove(0, g->centreOf(0));
  stage.touchMove(0, g->centreOf(1));
  stage.touchDown(1, g->centreOf(20));  // not claimed: its moves draw nothing
  stage.touchMove(1, g->centreOf(21));
  stage.touchUp(1, g->centreOf(21));
  stage.touchMove(0, g->centreOf(2));
  stage.touchUp(0, g->centreOf(2));
  h.frame();
  EXPECT_EQ(g->board().pathThrough(0), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(g->board().cell(20).covered);
  // Once the first is up the next touch is the board's again.
  dragCells({20, 21});
  EXPECT_TRUE(g->board().cell(21).covered);
}

TEST_F(GameScreen, ClockCountsWholeSecondsPastNinetyNineMinutes) {
  CFlowGameLayer* g = playPairs("0,4");
  h.advance(65.0);
  EXPECT_EQ(h.text("clock"), "01:05");
  for (int i = 65; i < 6000; ++i) g->updataTime(1);
  EXPECT_EQ(h.text("clock"), "100:00");
}

TEST_F(GameScreen, PauseStopsTheClockAndContinueRunsItOn) {
  h.settings().setBool("isSoundOn", true);
  CFlowGameLayer* g = playPairs(kTwoPairs);
  h.advance(10.0);
  tapNode("zanting");
  EXPECT_TRUE(h.played("music/failure.mp3"));
  ASSERT_TRUE(layer<CFlowLoseLayer>());
  h.advance(20.0);
  EXPECT_EQ(g->elapsedSeconds(), 10);
  // The dialog takes every touch: a drag on the board changes nothing.
  h.drag(g->centreOf(0), g->centreOf(1), 4);
  h.drag(g->centreOf(10), g->centreOf(11), 4);
  EXPECT_EQ(g->board().coveredCount(), 0);
  tapNode("continue");
  EXPECT_FALSE(layer<CFlowLoseLayer>());
  h.advance(5.0);
  EXPECT_EQ(g->elapsedSeconds(), 15);
  // Solved after the pause: the win counts the time before and after it.
  dragCells(kFirst);
  dragCells(kSecond);
  waitForWinPopup();
  ASSERT_TRUE(layer<CFlowWinLayer>());
  EXPECT_EQ(g->elapsedSeconds(), 15);
}

TEST_F(GameScreen, PauseDialogAgainAndBack) {
  playPairs("0,1;20,24");
  dragCells({0, 1});
  tapNode("zanting");
  tapNode("again");
  h.frame();
  CFlowGameLayer* fresh = game();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->board().coveredCount(), 0);
  EXPECT_FALSE(layer<CFlowLoseLayer>());
  tapNode("zanting");
  tapNode("back");
  settle();
  EXPECT_TRUE(layer<FlowSelectLevelLayer>());
}

TEST_F(GameScreen, BackKeyGoesToTheLevelScreenWithoutSavingAnything) {
  install();
  const auto before = h.settings().all();
  play(2, 5);
  dragCells({game()->pairCell(0, 0), game()->pairCell(0, 0)});
  h.back();
  settle();
  EXPECT_FALSE(game());
  ASSERT_TRUE(layer<FlowSelectLevelLayer>());
  EXPECT_EQ(whichGame, 2);
  EXPECT_EQ(h.settings().all(), before);
}

TEST_F(GameScreen, FirstWinRaisesTheLevelCountsTheWinAndLocksTheBoard) {
  h.settings().setBool("isSoundOn", true);
  h.settings().setInt("flow_five_max_level", 1);
  CFlowGameLayer* g = playPairs(kTwoPairs);
  h.advance(3.0);
  dragCells(kFirst);
  EXPECT_FALSE(layer<CFlowWinLayer>());
  dragCells(kSecond);
  // The solved board stays in view for a moment, already saved and locked.
  EXPECT_TRUE(g->inputLocked());
  EXPECT_EQ(stored("flow_five_max_level"), 2);
  EXPECT_EQ(stored("flow_game_cout"), 1);
  EXPECT_TRUE(h.played("music/victory.mp3"));
  h.advance(CFlowGameLayer::kWinPopupDelay - 0.1f);
  EXPECT_FALSE(layer<CFlowWinLayer>());
  EXPECT_FALSE(h.played("music/win.mp3"));
  waitForWinPopup();
  ASSERT_TRUE(layer<CFlowWinLayer>());
  EXPECT_EQ(h.text("usetime"), "00:03") << "the time of the win, not of the popup";
  EXPECT_TRUE(h.played("music/win.mp3"));
  // One interstitial from the popup as it opens, one from the board after the win.
  EXPECT_EQ(hostCallCount("showInsertStatic"), 2);
  h.advance(5.0);
  EXPECT_EQ(g->elapsedSeconds(), 3) << "the clock stopped at the win";
  // No touch is claimed on a solved board.
  h.tap(g->centreOf(0));
  EXPECT_EQ(g->board().coveredCount(), 25);
}

TEST_F(GameScreen, WinsBelowTheUnlockedLevelAndOnTheLastLevel) {
  struct Case {
    int level, stored, storedAfter, countAfter;
  };
  const Case cases[] = {
      {1, 7, 7, 4},    // a repeat: nothing counted, the level is rewritten as it was
      {80, 80, 81, 5}, // the last level: 81 unlocks all
      {3, 500, 81, 4}, // a stored value out of range is clamped
  };
  for (const Case& c : cases) {
    h.settings().setInt("flow_five_max_level", c.stored);
    h.settings().setInt("flow_game_cout", 4);
    playPairs(kTwoPairs);
    persentLevel = c.level;
    dragCells(kFirst);
    dragCells(kSecond);
    EXPECT_EQ(stored("flow_five_max_level"), c.storedAfter) << c.level;
    EXPECT_EQ(stored("flow_game_cout"), c.countAfter) << c.level;
  }
}

TEST_F(GameScreen, ASizeOutsideTheTableSavesNoProgress) {
  playPairs(kTwoPairs);
  whichGame = 7;
  dragCells(kFirst);
  dragCells(kSecond);
  waitForWinPopup();
  ASSERT_TRUE(layer<CFlowWinLayer>());
  EXPECT_FALSE(h.settings().has("flow_game_cout"));
}

TEST_F(GameScreen, AnEmptyLevelCannotBeDraggedOrSolved) {
  CFlowGameLayer* g = playPairs("");
  EXPECT_EQ(ballCount(g), 0);
  dragCells({0, 1, 2});
  EXPECT_EQ(g->board().coveredCount(), 0);
  EXPECT_FALSE(layer<CFlowWinLayer>());
}

}  // namespace
}  // namespace flowtest
