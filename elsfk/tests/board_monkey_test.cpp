// Random play on the bare board in every mode: moves, turns, hard drops,
// fast falls, undos and pauses at random frames, a new game after each end,
// with the drawn cells, the grid and the piece checked after every frame.
#include <random>

#include "elsfk/tests/board_fixture.h"

namespace elsfktest {
namespace {

TEST_F(BoardTest, RandomPlayKeepsTheDrawingAndTheGridInStep) {
  for (int mode = 0; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    selectGameType = mode;
    canju_level = 7;
    manda_level = 2;
    withPreview = true;
    preview.clear();
    std::mt19937 chance(static_cast<unsigned>(40 + mode));
    makeBoard({I, T, L});
    int games = 1, undos = 0, locks = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
      if (board->ended()) {
        ++games;
        preview.clear();
        board->start();
      }
      switch (chance() % 24) {
        case 0: board->left(); break;
        case 1: board->right(); break;
        case 2: board->roration(); break;
        case 3: board->dowm(); break;
        case 4:
          if (chance() % 8 == 0) board->gotoTargetPos();
          break;
        case 5:
          if (board->canUndo() && chance() % 4 == 0 && board->deleBlack()) {
            isFH = true;
            ++undos;
          }
          break;
        case 6:
          board->stopAllActions();
          board->dropInterval = chance() % 2 ? 0.005f : 0.1f;
          board->tetrominoMove();
          break;
        case 7:
          if (chance() % 6 == 0) board->pasueDrop();
          break;
        default:
          if (board->dropPaused()) board->continueDrop();
          break;
      }
      const size_t before = cleared.size();
      h.frame();
      locks += static_cast<int>(cleared.size() - before);
      ASSERT_EQ(board->checkDrawn(), "") << "frame " << frame;
      if (board->currentPiece() && !board->ended() && preview.pieces.size() == 3) {
        ASSERT_EQ(preview.pieces[0]->type(), board->upcomingTypes()[0]) << "frame " << frame;
      }
      ASSERT_GE(NowSpecicalBlocks, 0);
    }
    EXPECT_GT(locks, 50);
    EXPECT_GT(undos, 0);
    EXPECT_GT(games, 1);
    board->removeFromParent();
  }
}

}  // namespace
}  // namespace elsfktest
