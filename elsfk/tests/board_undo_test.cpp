// The one-step undo on the board node, the colour queue the pieces and the
// preview share, and the per-game state a new game starts from.
#include "elsfk/tests/board_fixture.h"

namespace elsfktest {
namespace {

TEST_F(BoardTest, AnUndoTakesBackOnlyWhatItsLockAdded) {
  makeBoard({O, T, S});
  board->setLayoutRows({"1000000000"});
  board->dropInterval = 0.05f;
  EXPECT_FALSE(board->deleBlack());  // nothing locked yet
  ASSERT_TRUE(untilLock());
  ASSERT_EQ(board->rowNode(0)->childCount(), 3u);  // the layout's block and two of the O
  ASSERT_NE(board->rowNode(1), nullptr);
  const int before = spawns;

  EXPECT_TRUE(board->deleBlack());
  EXPECT_EQ(board->model().rowAt(0), 0b1000000000);
  EXPECT_EQ(board->model().rowAt(1), 0);
  ASSERT_NE(board->rowNode(0), nullptr);
  ASSERT_EQ(board->rowNode(0)->childCount(), 1u);
  EXPECT_EQ(board->rowNode(0)->childList()[0]->shownPicture(), kElsfkLayoutBlockPicture);
  EXPECT_EQ(board->rowNode(1), nullptr);
  // The row the lock started is gone from the board too: only row 0, the
  // piece and its shadow are left.
  EXPECT_EQ(board->childCount(), 3u);
  EXPECT_TRUE(board->lastLockedBlocks().empty());
  // The piece that was falling gives way to the next one.
  EXPECT_EQ(spawns, before + 1);
  EXPECT_EQ(board->currentPiece()->type(), S);
  EXPECT_EQ(board->currentPiece()->row(), 21);
  EXPECT_EQ(board->checkDrawn(), "");
  EXPECT_FALSE(board->deleBlack());  // one step only
}

TEST_F(BoardTest, TheSpawnAfterAnUndoLeavesTheUpcomingTypesAlone) {
  makeBoard({O, O, O});
  board->dropInterval = 0.05f;
  ASSERT_TRUE(untilLock());
  ASSERT_TRUE(board->deleBlack());
  EXPECT_TRUE(board->spawnAdvanced());  // the undo's own spawn moves the list on
  isFH = true;  // what the screen sets after the undo
  const auto types = board->upcomingTypes();
  ASSERT_TRUE(untilLock());
  EXPECT_FALSE(board->spawnAdvanced());
  EXPECT_FALSE(isFH);
  EXPECT_EQ(board->upcomingTypes(), types);
  EXPECT_EQ(board->currentPiece()->type(), types[0]);
}

// The classic mode takes no new snapshot for the lock right after an undo;
// undoing that lock must still leave the board as it was before it.
TEST_F(BoardTest, UndoAfterUndoInTheClassicModeRestoresTheRightRows) {
  makeBoard({O, O, O});
  board->setLayoutRows({"1000000000"});
  board->dropInterval = 0.05f;
  ASSERT_TRUE(untilLock());
  ASSERT_TRUE(board->deleBlack());
  board->setUpcomingTypes({O, O, O});
  ASSERT_TRUE(board->left());
  ASSERT_TRUE(board->left());
  ASSERT_TRUE(untilLock());  // an O at col 2: rows 0 and 1
  ASSERT_EQ(board->model().rowAt(1), 0b1100);
  ASSERT_TRUE(board->deleBlack());
  EXPECT_EQ(board->model().rowAt(0), 0b1000000000);
  EXPECT_EQ(board->model().rowAt(1), 0);
  EXPECT_EQ(board->rowNode(0)->childCount(), 1u);
  EXPECT_EQ(board->rowNode(1), nullptr);
  EXPECT_EQ(board->checkDrawn(), "");
}

// What the preview promises is what falls next: type and colour, through
// locks, an undo, the spawn after it, and a second game on the same run.
class PreviewTest : public BoardTest {
 protected:
  void checkAtSpawn() {
    ElsfkTetromino* falling = board->currentPiece();
    ASSERT_NE(falling, nullptr);
    ASSERT_GE(g_array.size(), 4u);
    EXPECT_LE(g_array.size(), 8u);  // the queue does not grow with the game
    EXPECT_EQ(falling->picture(), blockPictures[g_array[0]][falling->type()]);
    if (promisedType >= 0) {
      EXPECT_EQ(falling->type(), promisedType);
      EXPECT_EQ(falling->picture(), promisedPicture);
    }
    ASSERT_EQ(preview.pieces.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(preview.pieces[k]->type(), board->upcomingTypes()[k]);
      EXPECT_EQ(preview.pieces[k]->picture(), blockPictures[g_array[k + 1]][0]);
    }
    promisedType = preview.pieces[0]->type();
    promisedPicture = preview.pieces[0]->picture();
  }
  void newGame() {
    preview.clear();  // a new screen starts with no preview
    promisedType = -1;
    board->start();
  }
  int promisedType = -1;
  std::string promisedPicture;
};

TEST_F(PreviewTest, ThePreviewShowsWhatFallsNextAcrossAnUndoAndANewGame) {
  withPreview = true;
  board = makeBoard({O, T, I}, false);
  board->dropInterval = 0.05f;
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    newGame();
    checkAtSpawn();
    for (int lock = 0; lock < 3; ++lock) {
      for (int n = 0; n < 2 * lock + 2; ++n) board->left();  // spread the pieces out
      ASSERT_TRUE(untilLock());
      checkAtSpawn();
    }
    ASSERT_TRUE(board->canUndo());
    ASSERT_TRUE(board->deleBlack());
    checkAtSpawn();
    isFH = true;
    ASSERT_TRUE(untilLock());
    ASSERT_FALSE(board->spawnAdvanced());
    checkAtSpawn();
    ASSERT_TRUE(untilLock());
    checkAtSpawn();
  }
}

TEST_F(BoardTest, ResetClearsThePerGameFlagsAndTheSpecialBlockCount) {
  isFH = isWin = isClear = isLongTounch = true;
  NowSpecicalBlocks = 7;
  elsfkResetRound();
  EXPECT_FALSE(isFH || isWin || isClear || isLongTounch);
  EXPECT_EQ(NowSpecicalBlocks, 0);
}

TEST_F(BoardTest, ANewGameIsNotFrozenByTheLastOnesWin) {
  isWin = true;
  NowSpecicalBlocks = 5;
  makeBoard();
  EXPECT_FALSE(board->paused());
  EXPECT_EQ(NowSpecicalBlocks, 0);
  h.advance(0.8);
  EXPECT_EQ(board->currentPiece()->row(), 20);

  // Within a game a reached goal holds the next piece where it appears.
  board->dropInterval = 0.05f;
  isWin = true;
  ASSERT_TRUE(untilLock());
  EXPECT_TRUE(board->paused());
  h.advance(1);
  EXPECT_EQ(board->currentPiece()->row(), 21);
}

}  // namespace
}  // namespace elsfktest
