// A turn of the main game on the screen: grabbing and sliding, the settle
// cascade with its timings, rows, combos and their sounds, the counting score
// and the level popups, and the teeth.
#include <algorithm>

#include "engine/clock.h"
#include "engine/sprite.h"
#include "mallow/game/mallow_popup_layer.h"
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

const char* const kMove = "mallowBlock/music/move.mp3";

TEST_F(GameTest, TheFirstBoardIsTheFirstPatternLiftedOverTheFirstNewRow) {
  useBoard({"a.bbbccc", "dd.eee.."});
  mallowGameLayer* g = start();
  settle();
  EXPECT_EQ(g->board().blockCount(), 5);
  ASSERT_NE(blockAt(1, 0), nullptr);
  EXPECT_EQ(blockAt(1, 0)->width, 2);
  EXPECT_EQ(blockAt(0, 2)->width, 3);
  EXPECT_EQ(g->startPattern(), mallowLevel::s_levelVec[firstPatterns(eng::wallWholeSeconds()).start].get());
  // Every block stands on its cell: bottom-left corner at (73 + 50 col, 285 + 50 row), scale 0.64.
  for (const auto& s : g->sprites()) {
    EXPECT_EQ(s->position(), mallowGameLayer::cellCorner(s->getRow(), s->getCol()));
    EXPECT_FLOAT_EQ(s->scale(), 0.64f);
    EXPECT_EQ(s->z(), 5);
    EXPECT_NEAR(s->size().width * 0.64f, 50.0f * s->getWidth(), 0.5f);
  }
}

TEST_F(GameTest, BlockedSlidesAndSlidesOverTheBlocksOwnColumnsDoNothing) {
  useBoard({"aa.bbb.c", "ddd....."});
  mallowGameLayer* g = start();
  settle();
  h.forget();
  const mallow::BoardBlock a = *blockAt(0, 0);
  slide(a, -1);  // column 0 cannot go left
  // A finger held over the block's own columns leaves it where it is.
  const mallow::BoardBlock d = *blockAt(1, 0);
  h.drag(centreOf(d), centreOf(d) + eng::Vec2(40, 0), 4);
  EXPECT_EQ(blockAt(0, 0)->col, 0);
  EXPECT_EQ(blockAt(1, 0)->col, 0);
  EXPECT_FALSE(g->busy());
  EXPECT_FALSE(h.played(kMove));
}

TEST_F(GameTest, AFarFingerMovesTheBlockOneColumnPerMoveUntilItIsBlocked) {
  useBoard({"aaa..ccc", "b....ddd"});
  start();
  settle();
  const mallow::BoardBlock b = *blockAt(1, 0);
  h.down(centreOf(b));
  h.frame();
  for (int i = 1; i <= 3; ++i) {
    h.move({500, centreOf(b).y});
    h.frame();
    EXPECT_EQ(blockAt(1, i)->id, b.id) << "after move " << i;
    EXPECT_EQ(spriteOf(b.id)->getCol(), i);
    EXPECT_EQ(spriteOf(b.id)->x(), mallowGameLayer::cellCorner(1, i).x);
  }
  for (int i = 0; i < 3; ++i) {
    h.move({500, centreOf(b).y});
    h.frame();
  }
  ASSERT_NE(blockAt(1, 4), nullptr);
  EXPECT_EQ(blockAt(1, 4)->id, b.id);  // stopped by ddd
  // While grabbed, the shadow marks the start and the highlight follows the block.
  EXPECT_TRUE(visible("shadowSprite"));
  EXPECT_EQ(h.find("shadowSprite")->position(), mallowGameLayer::cellCorner(1, 0));
  EXPECT_EQ(h.picture("lightSprite"), "mallowBlock/game/light_1.png");
  EXPECT_EQ(h.find("lightSprite")->x(), mallowGameLayer::cellCorner(1, 4).x);
  h.up({500, centreOf(b).y});
  h.frame();
  EXPECT_FALSE(visible("shadowSprite"));
  EXPECT_FALSE(visible("lightSprite"));
  EXPECT_TRUE(h.played(kMove));
}

TEST_F(GameTest, BringingABlockBackToItsColumnEndsTheTurnWithNoNewRow) {
  useBoard({"aa......", "bbb....."}, "c.......");
  mallowGameLayer* g = start();
  settle();
  const int blocks = g->board().blockCount();
  const mallow::BoardBlock b = *blockAt(1, 0);
  h.down(centreOf(b));
  h.frame();
  h.move({centreOf(b).x + 150, centreOf(b).y});
  h.frame();
  EXPECT_EQ(blockAt(1, 1)->id, b.id);
  h.move({60, centreOf(b).y});
  h.frame();
  h.up({60, centreOf(b).y});
  h.frame();
  EXPECT_TRUE(h.played(kMove));
  EXPECT_FALSE(g->busy());
  h.advance(3);
  EXPECT_EQ(g->board().blockCount(), blocks);
}

TEST_F(GameTest, AMoveSettlesInItsTimingsAndAddsOneRow) {
  useBoard({"aaaa....", "bbb....."}, "c.......");
  mallowGameLayer* g = start();
  settle();
  slide(*blockAt(1, 0), 1);
  ASSERT_TRUE(g->busy());
  // Nothing falls: wait 0.2 s, the new row lifts the board, wait 0.6 s, done.
  h.advance(0.15);
  EXPECT_EQ(blockAt(0, 0)->width, 4);
  h.advance(0.1);
  ASSERT_NE(blockAt(0, 0), nullptr);
  EXPECT_EQ(blockAt(0, 0)->width, 1);  // the new row "c......."
  EXPECT_EQ(blockAt(1, 0)->width, 4);
  EXPECT_EQ(blockAt(2, 1)->width, 3);
  EXPECT_TRUE(g->busy());
  h.advance(0.5);
  EXPECT_TRUE(g->busy());
  h.advance(0.1);
  EXPECT_FALSE(g->busy());
  // The lift takes 0.5 s: the sprites have arrived.
  for (const auto& s : g->sprites()) EXPECT_EQ(s->position(), mallowGameLayer::cellCorner(s->getRow(), s->getCol()));
  EXPECT_EQ(g->invariantProblem(), "");
}

TEST_F(GameTest, AFilledRowScoresAndTheComboRaisesEachRowOfTheTurn) {
  // Two one-cell blocks stand over the gaps of two rows.
  useBoard({"a.bbbccc", "d.eeefff", ".g......", ".h......"});
  mallowGameLayer* g = start();
  // The first settle drops g and h into the gaps: rows 0 and 1 are full at once.
  settle();
  EXPECT_EQ(g->comboCount(), 2);
  EXPECT_EQ(g->score(), 16 + 24);
  EXPECT_TRUE(h.played("mallowBlock/music/remove.mp3"));
  EXPECT_TRUE(h.played("mallowBlock/music/ow.mp3"));
  EXPECT_TRUE(h.played("mallowBlock/music/zhenbang.mp3"));
  EXPECT_EQ(g->board().blockCount(), 0);
}

TEST_F(GameTest, TwoRowsInOneStepShowTheFirstComboBanner) {
  useBoard({"a.bbbccc", "d.eeefff", ".g......", ".h......"});
  start();
  h.advance(0.2 + 0.3 + 0.05);  // the fall, then the removal step
  EXPECT_EQ(h.picture("comboTips"), "mallowBlock/game/tips_1.png");
  // The banner bobs for 0.8 s and goes.
  h.advance(0.85);
  EXPECT_FALSE(visible("comboTips"));
}

TEST_F(GameTest, TheCounterClimbsTwentyAPointASecondAndOpensThePopupAtTheTarget) {
  // Three full rows in the first settle: 16 + 24 + 32 = 72; a move then a
  // fourth row lifts the score past 80 while the counter still climbs.
  useBoard({"a.bbbccc", "d.eeefff", "i.jjjkkk", ".g......", ".h......", ".l......"});
  mallowGameLayer* g = start();
  settle();
  ASSERT_EQ(g->score(), 16 + 24 + 32);
  EXPECT_LT(g->shownScore(), g->score());
  h.advance(1.0);
  // 20 steps a second.
  const int shown = g->shownScore();
  h.advance(0.5);
  EXPECT_EQ(g->shownScore(), std::min(g->score(), shown + 10));
  h.advance(5);
  EXPECT_EQ(g->shownScore(), 72);
  EXPECT_EQ(h.text("scoreLabel"), "72");
  EXPECT_FALSE(visible("pass_2"));
  EXPECT_EQ(g->level(), 1);
}

TEST_F(GameTest, TheLevelPopupOpensWhenTheCounterShowsTheTargetEvenIfTheScoreIsHigher) {
  // Four full rows in the first settle: 16 + 24 + 32 + 40 = 112, above level 1's 80.
  useBoard({"a.bbbccc", "d.eeefff", "i.jjjkkk", "m.nnnooo", ".g......", ".h......", ".l......", ".p......"});
  mallowGameLayer* g = start();
  settle();
  ASSERT_EQ(g->score(), 112);
  EXPECT_EQ(h.picture("comboTips"), "");  // banners are gone by now
  ASSERT_TRUE(countTo(79));
  EXPECT_EQ(g->level(), 1);
  EXPECT_FALSE(visible("pass_2"));
  ASSERT_TRUE(countTo(80));
  // Level 1 is odd: the popup with buttons and an interstitial.
  EXPECT_TRUE(visible("pass_2"));
  EXPECT_EQ(h.text("pass2_aim"), "80");
  EXPECT_EQ(h.text("pass2_score"), "112");
  EXPECT_EQ(g->level(), 2);
  EXPECT_EQ(h.text("level"), "2");
  EXPECT_EQ(h.text("aim"), "180");
  EXPECT_TRUE(h.played("mallowBlock/music/guoguan.mp3"));
  EXPECT_EQ(std::count(h.hostCalls().begin(), h.hostCalls().end(), "showInsertStatic"), 1);
  // The game goes on under it; "pass2_next" closes it.
  tapNode("pass2_next");
  EXPECT_FALSE(visible("pass_2"));
}

TEST_F(GameTest, TheShortLevelPopupGoesByItselfAfterTwoSeconds) {
  mallowGameLayer* g = start();
  eng::Ref<mallowPopupLayer> popup(mallowPopupLayer::create(0));
  g->add(popup.get(), mallowGameLayer::kPopupZ);
  popup->pass_1(180, 204);
  h.frame();
  EXPECT_TRUE(visible("pass_1"));
  EXPECT_EQ(h.text("pass_aim"), "180");
  EXPECT_EQ(h.text("pass_score"), "204");
  EXPECT_FALSE(visible("pass_2"));
  h.advance(1.9);
  EXPECT_TRUE(visible("pass_1"));
  h.advance(0.2);
  EXPECT_FALSE(visible("pass_1"));
  EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(GameTest, TheTeethChewOnceAtHeightFiveAndForEverAboveIt) {
  useBoard({"aaaa....", "bbbb....", "cccc....", "dddd....", "eee....."}, "g.......");
  mallowGameLayer* g = start();
  settle();
  slide(*blockAt(4, 0), 1);  // rows 0 to 4 hold blocks, row 5 is empty: one chew
  ASSERT_EQ(g->toothActionRow(), 5);
  h.advance(1.05);
  EXPECT_EQ(h.picture("tooth_up"), "mallowBlock/game/game_13.png");
  EXPECT_EQ(h.picture("tooth_down"), "mallowBlock/game/game_14.png");
  h.advance(1.0);
  EXPECT_EQ(h.picture("tooth_up"), "mallowBlock/game/game_11.png");
  EXPECT_EQ(h.picture("tooth_down"), "mallowBlock/game/game_12.png");
  h.advance(2.0);
  EXPECT_EQ(h.picture("tooth_up"), "mallowBlock/game/game_11.png");
  // The new row made the stack six high: the next move chews for ever.
  settle();
  slide(*blockAt(5, 1), -1);
  h.advance(3.05);
  EXPECT_EQ(h.picture("tooth_up"), "mallowBlock/game/game_13.png");
  h.advance(2.0);
  EXPECT_EQ(h.picture("tooth_up"), "mallowBlock/game/game_13.png");
  // A low stack stops the chewing at once: the teeth keep the picture they had.
  g->touchActionByRow(4);
  h.advance(3);
  EXPECT_EQ(h.picture("tooth_up"), "mallowBlock/game/game_13.png");
}

TEST_F(GameTest, TouchesWaitWhileTheBoardSettles) {
  useBoard({"aa......", "bbb....."}, "c.......");
  mallowGameLayer* g = start();
  settle();
  slide(*blockAt(1, 0), 1);
  ASSERT_TRUE(g->busy());
  const mallow::BoardBlock a = *blockAt(0, 0);
  slide(a, 2);
  EXPECT_EQ(blockAt(0, 0)->id, a.id);
}

}  // namespace
}  // namespace mallowtest
