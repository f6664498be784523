// The board node in play: the spawn, the fall loop and its landing delay,
// pausing, the locks and what they tell the screen, top-outs, and a board
// without a falling piece.
#include "elsfk/tests/board_fixture.h"
#include "engine/invariants.h"
#include "engine/stage.h"

namespace elsfktest {
namespace {

ElsfkLayout column(int rows, const char* row) { return ElsfkLayout(static_cast<size_t>(rows), row); }

TEST_F(BoardTest, ANewPieceStartsAboveTheGridAtItsRightEdgeAndStepsToRow20) {
  makeBoard({I, T, L});
  ElsfkTetromino* p = board->currentPiece();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->type(), I);
  EXPECT_EQ(p->row(), 21);
  EXPECT_EQ(p->col(), 0);
  EXPECT_EQ(p->pieceNode()->position(), eng::Vec2(0, 420));
  EXPECT_EQ(p->pieceNode()->z(), kElsfkPieceZ);
  EXPECT_EQ(p->targetRow(), 0);  // the shadow lies on the floor
  ASSERT_NE(p->targetNode(), nullptr);
  EXPECT_EQ(p->targetNode()->childList()[0]->shownPicture(), "gray.png");
  // Each block covers one cell of 20 units.
  EXPECT_NEAR(p->blocks()[0]->bounds().size.width, 20, 1e-3);
  EXPECT_NEAR(p->blocks()[0]->bounds().size.height, 20, 1e-3);
  EXPECT_EQ(spawns, 1);
  EXPECT_EQ(board->upcomingTypes()[0], T);  // the list moved on
  EXPECT_EQ(board->upcomingTypes()[1], L);

  h.advance(0.7);
  EXPECT_EQ(p->row(), 21);
  h.advance(0.1);
  EXPECT_EQ(p->row(), 20);
  EXPECT_EQ(p->pieceNode()->y(), 400);
  EXPECT_EQ(board->checkDrawn(), "");
}

TEST_F(BoardTest, ARestingPieceLocksAfterTheLandingDelayAndTellsTheScreen) {
  board = makeBoard({O, T, T}, false);
  board->dropInterval = 0.05f;
  board->start();
  // 21 steps to the floor at 0.05 s, one more that finds it resting, then 0.43 s.
  h.advance(1.10 + 0.40);
  EXPECT_TRUE(cleared.empty());
  h.advance(0.06);
  EXPECT_EQ(cleared, std::vector<int>{0});  // told also when nothing went
  EXPECT_EQ(backSteps, 1);
  EXPECT_EQ(board->model().rowAt(0), 3);
  EXPECT_EQ(board->model().rowAt(1), 3);
  ASSERT_NE(board->rowNode(0), nullptr);
  EXPECT_EQ(board->rowNode(0)->childCount(), 2u);
  EXPECT_EQ(board->lastLockedBlocks().size(), 4u);
  EXPECT_EQ(board->currentPiece()->type(), T);
  EXPECT_EQ(spawns, 2);
  EXPECT_EQ(parsentMaxRow, 2);
  EXPECT_FALSE(isClear);
  EXPECT_TRUE(board->canUndo());
  EXPECT_EQ(board->checkDrawn(), "");
}

TEST_F(BoardTest, APieceMovedOffItsLedgeDuringTheLandingDelayFallsOn) {
  board = makeBoard({O, O, O}, false);
  board->dropInterval = 0.05f;
  board->start();
  board->setLayoutRows({"0000000011"});
  // It rests on the ledge at row 1 (20 steps), is found resting at the next step.
  h.advance(1.05 + 0.1);
  ASSERT_EQ(board->currentPiece()->row(), 1);
  EXPECT_TRUE(board->left());
  EXPECT_TRUE(board->left());
  EXPECT_TRUE(untilLock());
  EXPECT_EQ(board->model().rowAt(0), 0b0000001111);  // it went down to the floor
  EXPECT_EQ(board->model().rowAt(1), 0b0000001100);
}

TEST_F(BoardTest, PausingTheDropHoldsThePieceUntilItContinues) {
  makeBoard();
  board->pasueDrop();
  EXPECT_TRUE(board->dropPaused());
  h.advance(3);
  EXPECT_EQ(board->currentPiece()->row(), 21);
  EXPECT_TRUE(h.logged("##pauseDrop"));
  board->continueDrop();
  EXPECT_FALSE(board->dropPaused());
  h.advance(0.76);
  EXPECT_EQ(board->currentPiece()->row(), 20);
}

TEST_F(BoardTest, TheFastDropRestartsTheLoopAtTheNewSpeed) {
  makeBoard();
  h.advance(0.1);
  board->stopAllActions();
  board->dropInterval = 0.005f;
  board->tetrominoMove();
  EXPECT_EQ(board->currentPiece()->row(), 20);
  h.advance(0.5);  // about one row a frame
  EXPECT_EQ(board->currentPiece()->row(), 0);
}

TEST_F(BoardTest, ControlsMoveThePieceAndItsShadow) {
  makeBoard({I, O, O});
  board->setLayoutRows({"0000000000", "1111110000"});  // row 1 holds bits 4..9
  EXPECT_FALSE(board->right());  // the right wall
  EXPECT_TRUE(board->roration());  // flat, kicked back to col 0
  EXPECT_EQ(board->currentPiece()->col(), 0);
  EXPECT_EQ(board->currentPiece()->targetRow(), 0);  // bits 0..3 fall to the floor
  EXPECT_TRUE(board->left());
  EXPECT_EQ(board->currentPiece()->targetRow(), 2);  // bits 1..4 rest on row 1
  EXPECT_EQ(board->checkDrawn(), "");
  EXPECT_TRUE(board->gotoTargetPos());
  EXPECT_EQ(board->currentPiece()->row(), 2);
  EXPECT_FALSE(board->gotoTargetPos());  // already there
  EXPECT_FALSE(board->dowm());
  EXPECT_EQ(board->checkDrawn(), "");
}

TEST_F(BoardTest, APieceRestingWithItsBoxAt20OrHigherEndsTheGameAndStays) {
  makeBoard({O, O, O});
  board->setLayoutRows(column(19, "0000000011"));  // rows 0..18: the O rests at 19
  // Two steps down, a third that finds it resting, then the landing delay.
  h.advance(3 * 0.75 + 0.40);
  EXPECT_EQ(gameOvers, 0);
  h.advance(0.06);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(backSteps, 0);
  EXPECT_TRUE(board->ended());
  // Refused before anything changed: the piece is where it rested, the grid as it was.
  ASSERT_NE(board->currentPiece(), nullptr);
  EXPECT_EQ(board->currentPiece()->row(), 19);
  EXPECT_EQ(board->model().rowAt(19), 0);
  EXPECT_EQ(board->rowNode(19), nullptr);
  EXPECT_EQ(board->checkDrawn(), "");
  // Nothing moves or falls any more.
  EXPECT_FALSE(board->left());
  EXPECT_FALSE(board->deleBlack());
  board->tetrominoMove();
  h.advance(5);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(spawns, 1);
}

TEST_F(BoardTest, TheChallengeEndsWhenAPieceRestsWithItsBoxAt14) {
  struct Case {
    int stack;  // rows 0..stack-1 hold the ledge; the O rests on it
    bool ends;
  };
  for (const Case c : {Case{13, false}, Case{14, true}}) {
    SCOPED_TRACE(c.stack);
    cleared.clear();
    gameOvers = 0;
    selectGameType = 3;
    makeBoard({O, O, O});
    board->setLayoutRows(column(c.stack, "0000000011"));
    board->dropInterval = 0.05f;
    untilLock(3);
    EXPECT_EQ(gameOvers, c.ends ? 1 : 0);
    EXPECT_EQ(cleared.size(), c.ends ? 0u : 1u);
    board->removeFromParent();
  }
}

// A lock whose box reaches above the grid with only empty lines there is a
// whole lock: its rows are counted, the screen is told, and no undo is offered.
TEST_F(BoardTest, ALockAtRow18FinishesEveryStep) {
  ElsfkLayout rows = column(18, "0000000011");
  rows.push_back("1111111100");
  rows.push_back("1111111100");
  makeBoard({O, T, T});
  board->setLayoutRows(rows);
  board->dropInterval = 0.05f;
  ASSERT_TRUE(untilLock());
  EXPECT_EQ(cleared, std::vector<int>{2});
  EXPECT_EQ(backSteps, 1);
  EXPECT_TRUE(isClear);
  EXPECT_EQ(board->lastClearCount(), 2);
  EXPECT_FALSE(board->canUndo());
  EXPECT_FALSE(board->deleBlack());
  EXPECT_EQ(board->rowNode(18), nullptr);
  EXPECT_EQ(board->rowNode(19), nullptr);
  EXPECT_EQ(board->model().rowAt(18), 0);
  EXPECT_EQ(parsentMaxRow, 20);  // every row held a block when it was measured
  EXPECT_EQ(board->currentPiece()->type(), T);
  EXPECT_EQ(board->checkDrawn(), "");
}

TEST_F(BoardTest, WithoutAFallingPieceTheBoardDoesNothing) {
  makeBoard();
  board->setLayoutRows({"1000000000"});
  board->dropInterval = 0.05f;
  ASSERT_TRUE(untilLock());
  ASSERT_TRUE(board->canUndo());  // an undo would be allowed with a piece
  board->delMemory();
  ASSERT_EQ(board->currentPiece(), nullptr);
  cleared.clear();
  const elsfk::Grid before = board->model().rows();
  EXPECT_FALSE(board->left());
  EXPECT_FALSE(board->right());
  EXPECT_FALSE(board->roration());
  EXPECT_FALSE(board->dowm());
  EXPECT_FALSE(board->gotoTargetPos());
  EXPECT_FALSE(board->addToBg());
  EXPECT_FALSE(board->deleBlack());
  board->tetrominoMove();
  board->setNextTetromino();
  board->pasueDrop();
  EXPECT_FALSE(board->dropPaused());
  board->continueDrop();
  h.advance(3);
  EXPECT_EQ(board->model().rows(), before);
  EXPECT_TRUE(cleared.empty());
  EXPECT_EQ(spawns, 2);
  EXPECT_EQ(gameOvers, 0);
}

TEST_F(BoardTest, FourRowsGoAtOnceAndTheRowsAboveSlideDown) {
  selectGameType = 1;
  makeBoard({I, O, O});
  board->setLayoutRows({"2111111110", "1111111110", "1111111110", "1112111110", "0000000000", "1000000010"});
  board->dropInterval = 0.05f;
  ASSERT_TRUE(untilLock());
  EXPECT_EQ(cleared, std::vector<int>{4});
  EXPECT_EQ(NowSpecicalBlocks, 2);
  EXPECT_TRUE(h.played(kElsfkCleanSound));
  // The old row 5 moves from y 100 to row 1 in 0.2 s.
  eng::Node* moved = board->rowNode(1);
  ASSERT_NE(moved, nullptr);
  EXPECT_GT(moved->y(), 20);
  h.advance(0.21);
  EXPECT_EQ(moved->y(), 20);
  EXPECT_EQ(board->rowNode(0), nullptr);
  EXPECT_EQ(board->checkDrawn(), "");
}

TEST_F(BoardTest, SoundsFollowTheSwitchAndTheHeldButton) {
  struct Case {
    bool sound, held;
    bool clean, down;
  };
  const Case cases[] = {{true, false, true, false}, {true, true, true, true}, {false, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sound << c.held);
    h.forget();
    g_isSetSound = c.sound;
    makeBoard({O, O, O});
    board->setLayoutRows({"1111111100"});
    board->dropInterval = 0.05f;
    isLongTounch = c.held;
    ASSERT_TRUE(untilLock());
    EXPECT_EQ(h.played(kElsfkCleanSound), c.clean);
    EXPECT_EQ(h.played(kElsfkDownSound), c.down);
    board->removeFromParent();
    isLongTounch = false;
  }
}

TEST_F(BoardTest, TheMonkeysCheckSeesADrawnCellThatTheGridLacks) {
  makeBoard();
  board->setLayoutRows({"1100000000"});
  for (const std::string& f : eng::checkInvariants()) EXPECT_EQ(f.find("elsfk board"), std::string::npos) << f;
  board->rowNode(0)->childList()[0]->removeFromParent();
  bool seen = false;
  for (const std::string& f : eng::checkInvariants()) seen |= f.find("elsfk board") != std::string::npos;
  EXPECT_TRUE(seen);
  board->removeFromParent();
  for (const std::string& f : eng::checkInvariants()) EXPECT_EQ(f.find("elsfk board"), std::string::npos) << f;
}

TEST_F(BoardTest, AFixedClockDealsTheSamePiecesAndColours) {
  auto deal = [this] {
    auto* b = ElsfkBackgroundBoard::create(20);
    scene->add(b);
    g_array.clear();
    b->start();
    std::vector<int> seen(b->upcomingTypes().begin(), b->upcomingTypes().end());
    seen.push_back(b->currentPiece()->type());
    seen.insert(seen.end(), g_array.begin(), g_array.end());
    b->removeFromParent();
    return seen;
  };
  h.clock("2026-12-24T09:00:00");
  const std::vector<int> first = deal();
  h.clock("2026-12-24T09:00:00");
  EXPECT_EQ(deal(), first);
}

}  // namespace
}  // namespace elsfktest
