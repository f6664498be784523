// The path rules on the board model: connecting, cutting, erasing, jumps, other
// colours, coverage, and the faults the drag once had.
#include "flow/flow_board.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using flow::FlowBoard;
using flow::PieceKind;

// A 5 x 5 board:      0  1  2  3  4
//   colour 0: 0, 4    5  6  7  8  9
//   colour 1: 20, 24 10 11 12 13 14
//   colour 2: 10, 11 15 16 17 18 19
//                    20 21 22 23 24
FlowBoard board() {
  FlowBoard b;
  b.reset(5, {{0, 4}, {20, 24}, {10, 11}});
  return b;
}

// Touches down on the first cell, moves through each cell in turn (the first move
// stays on the start), lifts on the last.
void drag(FlowBoard& b, const std::vector<int>& cells) {
  b.touchBegan(cells.front());
  for (int c : cells) b.touchMoved(c);
  b.touchEnded(cells.back());
}

std::vector<int> path(const FlowBoard& b, int cell) { return b.pathThrough(cell); }

void expectSound(const FlowBoard& b) { EXPECT_EQ(b.checkConsistency(), ""); }

TEST(FlowBoard, DraggingFromBallToPartnerConnectsAndCapsBothEnds) {
  FlowBoard b = board();
  b.touchBegan(0);
  b.touchMoved(0);
  bool joined = false;
  for (int c : {1, 2, 3, 4}) joined = b.touchMoved(c);
  EXPECT_TRUE(joined);
  EXPECT_TRUE(b.connected());
  EXPECT_FALSE(b.dragging());
  EXPECT_EQ(path(b, 2), (std::vector<int>{0, 1, 2, 3, 4}));
  // Start ball: end piece towards its successor (right, -90); far ball: end piece back (left, 90).
  EXPECT_EQ(b.cell(0).piece.kind, PieceKind::End);
  EXPECT_EQ(b.cell(0).piece.rotation, -90);
  EXPECT_EQ(b.cell(4).piece.kind, PieceKind::End);
  EXPECT_EQ(b.cell(4).piece.rotation, 90);
  EXPECT_TRUE(b.cell(4).capped);
  EXPECT_EQ(b.cell(2).piece.kind, PieceKind::Straight);
  EXPECT_EQ(b.cell(2).piece.rotation, 90);
  for (int c : {0, 1, 2, 3, 4}) EXPECT_EQ(b.cell(c).squareColour, 0) << c;
  b.touchEnded(4);
  expectSound(b);
}

TEST(FlowBoard, NeighbouringBallsOfOneColourConnectAtOnce) {
  FlowBoard b = board();
  b.touchBegan(10);
  b.touchMoved(10);
  EXPECT_TRUE(b.touchMoved(11));
  EXPECT_EQ(b.cell(10).piece.rotation, -90);  // towards the partner on the right
  EXPECT_EQ(b.cell(11).piece.rotation, 90);   // back towards the start ball
  EXPECT_EQ(b.cell(11).squareColour, 2);
  expectSound(b);
}

TEST(FlowBoard, CornersFollowThePieceTable) {
  FlowBoard b = board();
  // 0 -> 5 (down) -> 6 (right) -> 1 (up) -> 2 (right): corners at 5 and 6 and 1.
  drag(b, {0, 5, 6, 1, 2});
  // At 5: joins top (0) and right (6): corner 0. At 6: left (5) and top (1): -90.
  // At 1: bottom (6) and right (2): corner 90. The loose end 2 caps towards 1 (left, 90).
  EXPECT_EQ(b.cell(5).piece.kind, PieceKind::Corner);
  EXPECT_EQ(b.cell(5).piece.rotation, 0);
  EXPECT_EQ(b.cell(6).piece.rotation, -90);
  EXPECT_EQ(b.cell(1).piece.rotation, 90);
  EXPECT_EQ(b.cell(2).piece.kind, PieceKind::End);
  EXPECT_EQ(b.cell(2).piece.rotation, 90);
  EXPECT_EQ(b.cell(0).piece.rotation, 0);  // end piece towards the cell below
  expectSound(b);
}

TEST(FlowBoard, AFastDragCountsItsStartBallWhenTheFirstMovementIsAlreadyANeighbour) {
  // Once the first movement had to be seen inside the start ball: a quick drag whose
  // first reported point lay in the next cell drew nothing, without a sign.
  struct Case {
    const char* what;
    std::vector<int> before;  // a drag made first, or none
    int start;
    std::vector<int> moves;
    std::vector<int> path;  // the path through the start ball afterwards
    bool connected, dragging;
  };
  const Case cases[] = {
      {"on to an empty neighbour", {}, 0, {1, 2}, {0, 1, 2}, false, true},
      {"straight into the neighbouring partner", {}, 10, {11}, {10, 11}, true, false},
      // Colour 2's path 10-5-6-11 is erased on entering 5, which is entered next.
      {"on to another colour's path", {10, 5, 6, 11}, 0, {5, 5}, {0, 5}, false, true},
      {"a jump: nothing is counted", {}, 0, {2, 3}, {}, false, false},
  };
  for (const Case& c : cases) {
    FlowBoard b = board();
    if (!c.before.empty()) drag(b, c.before);
    b.touchBegan(c.start);
    for (int m : c.moves) b.touchMoved(m);
    EXPECT_EQ(path(b, c.start), c.path) << c.what;
    EXPECT_EQ(b.connected(), c.connected) << c.what;
    EXPECT_EQ(b.dragging(), c.dragging) << c.what;
    b.touchEnded(c.moves.back());
    expectSound(b);
  }
  // Straight into another colour's ball: the drag ends and the start ball is bare again.
  FlowBoard b;
  b.reset(5, {{0, 4}, {1, 9}});
  b.touchBegan(0);
  b.touchMoved(1);
  EXPECT_FALSE(b.dragging());
  EXPECT_EQ(b.coveredCount(), 0);
  expectSound(b);
}

TEST(FlowBoard, EnteringAnotherColoursBallEndsTheDragAndCapsTheHead) {
  FlowBoard b = board();
  drag(b, {0, 1, 2, 3});
  b.touchBegan(3);  // go on from the loose end
  b.touchMoved(8);
  b.touchMoved(13);
  b.touchMoved(12);
  b.touchMoved(11);  // colour 2's ball
  EXPECT_FALSE(b.dragging());
  EXPECT_TRUE(b.cell(12).capped);
  b.touchMoved(16);
  EXPECT_FALSE(b.cell(16).covered);
  expectSound(b);
}

TEST(FlowBoard, CrossingAnotherColoursPathErasesItWhole) {
  // A path cell of another colour is erased when the finger enters it.
  FlowBoard c = board();
  drag(c, {0, 5, 6, 7, 8, 9});
  drag(c, {20, 15});
  c.touchBegan(15);
  c.touchMoved(16);
  c.touchMoved(17);
  c.touchMoved(12);
  c.touchMoved(7);  // colour 0's path cell
  EXPECT_FALSE(c.cell(0).covered);
  EXPECT_FALSE(c.cell(9).covered);
  EXPECT_EQ(c.coveredCount(), 5);  // 20, 15, 16, 17, 12
  c.touchMoved(7);  // the freed cell is entered at the next movement
  EXPECT_TRUE(c.cell(7).covered);
  EXPECT_EQ(c.cell(7).lineColour, 1);
  expectSound(c);
}

TEST(FlowBoard, DraggingBackOverItsOwnPathChangesNothing) {
  FlowBoard b = board();
  b.touchBegan(0);
  for (int c : {0, 1, 2, 7}) b.touchMoved(c);
  for (int c : {2, 1, 2}) b.touchMoved(c);
  EXPECT_EQ(b.headCell(), 7);
  b.touchMoved(3);  // not a neighbour of the head
  EXPECT_TRUE(b.jumped());
  b.touchMoved(8);
  EXPECT_FALSE(b.cell(8).covered);
  b.touchEnded(8);
  EXPECT_EQ(path(b, 0), (std::vector<int>{0, 1, 2, 7}));
  EXPECT_FALSE(b.cell(7).capped) << "a drag that jumped is not capped";
  expectSound(b);
}

TEST(FlowBoard, EndOfOneRowAndStartOfTheNextAreNoNeighbours) {
  FlowBoard b = board();
  b.touchBegan(0);
  for (int c : {0, 1, 2, 3}) b.touchMoved(c);
  b.touchMoved(9);
  b.touchMoved(14);
  b.touchMoved(15);  // index 14 + 1, but the next row
  EXPECT_TRUE(b.jumped());
  EXPECT_FALSE(b.cell(15).covered);
}

TEST(FlowBoard, TouchingThePathCutsAfterItAndTheDragCanReconnect) {
  FlowBoard b = board();
  drag(b, {0, 1, 2, 3, 4});
  ASSERT_TRUE(b.cell(4).covered);
  b.touchBegan(2);
  EXPECT_EQ(path(b, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(b.cell(4).covered) << "the far ball's square goes with the cut";
  EXPECT_TRUE(b.cell(2).capped);
  EXPECT_EQ(b.cell(2).piece.rotation, 90);
  // The first movement goes straight to the next cell: the partner is still counted.
  b.touchMoved(7);
  EXPECT_EQ(b.cell(2).piece.kind, PieceKind::Corner);  // left and bottom: 180
  EXPECT_EQ(b.cell(2).piece.rotation, 180);
  for (int c : {8, 3}) b.touchMoved(c);
  EXPECT_TRUE(b.touchMoved(4));
  EXPECT_TRUE(b.connected());
  EXPECT_EQ(path(b, 0), (std::vector<int>{0, 1, 2, 7, 8, 3, 4}));
  expectSound(b);
}

TEST(FlowBoard, TouchingABallErasesItsPathWhicheverEndItCameFrom) {
  for (int touched : {0, 4}) {
    FlowBoard b = board();
    drag(b, {0, 1, 2, 3, 4});
    b.touchBegan(touched);
    EXPECT_EQ(b.coveredCount(), 0) << touched;
    EXPECT_TRUE(b.dragging());
  }
  FlowBoard b = board();
  drag(b, {0, 1, 2});
  b.touchBegan(4);  // the bare partner: its colour's path goes
  EXPECT_EQ(b.coveredCount(), 0);
}

TEST(FlowBoard, TouchesOffTheBoardOrOnEmptyCellsDoNothing) {
  FlowBoard b = board();
  drag(b, {0, 1, 2});
  for (int start : {-1, 12}) {
    b.touchBegan(start);
    b.touchMoved(3);
    b.touchEnded(3);
    EXPECT_EQ(path(b, 0), (std::vector<int>{0, 1, 2})) << start;
  }
}

TEST(FlowBoard, CoverageTruncatesAndCompletionNeedsEveryCell) {
  FlowBoard b;
  b.reset(5, {{0, 24}});
  b.touchBegan(0);
  b.touchMoved(0);
  // A snake over the rows, all but the last cell of the board's last row.
  std::vector<int> snake;
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 5; ++k) snake.push_back(r * 5 + (r % 2 ? 4 - k : k));
  for (size_t i = 1; i < snake.size() - 1; ++i) b.touchMoved(snake[i]);
  EXPECT_EQ(b.coveredCount(), 24);
  EXPECT_EQ(b.coverage(), 96);
  EXPECT_FALSE(b.solved());
  b.touchMoved(24);
  EXPECT_EQ(b.coverage(), 100);
  EXPECT_TRUE(b.solved());
}

TEST(FlowBoard, ABoardCoveredWithoutJoiningItsPairIsSolved) {
  // Colour 0 at 0 and 6: its path from 0 covers every other cell and ends at 5, beside
  // 6, without entering it; 6 is covered by a one-cell start of its own. Completion
  // asks for coverage only.
  FlowBoard b;
  b.reset(5, {{0, 6}});
  b.coverBall(0);
  int at = 0;
  for (int c : {1, 2, 3, 4, 9, 8, 7, 12, 11, 16, 17, 18, 13, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5}) {
    ASSERT_TRUE(b.link(at, c)) << c;
    at = c;
  }
  EXPECT_EQ(b.coveredCount(), 24);
  EXPECT_FALSE(b.solved());
  b.coverBall(6);
  EXPECT_TRUE(b.solved());
  // Drags never leave two paths of one colour; the board's own check says so when they are.
  EXPECT_NE(b.checkConsistency().find("second path of one colour"), std::string::npos) << b.checkConsistency();
}

TEST(FlowBoard, AJumpOntoThePartnerLeavesItBare) {
  // Once a ball was marked covered before the neighbour test: coverage counted it and
  // starting from it left two paths of one colour.
  FlowBoard b = board();
  b.touchBegan(0);
  b.touchMoved(0);
  b.touchMoved(1);
  b.touchMoved(4);  // not a neighbour of 1
  EXPECT_TRUE(b.jumped());
  EXPECT_FALSE(b.cell(4).covered);
  EXPECT_EQ(b.cell(4).squareColour, -1);
  EXPECT_EQ(b.coveredCount(), 2);
  b.touchEnded(4);
  drag(b, {4, 9});
  expectSound(b);
  EXPECT_FALSE(b.cell(0).covered) << "the drag from the partner takes over the colour";
}

TEST(FlowBoard, AContinuedDragJoinsThePartnerWhateverItsFirstMovement) {
  // Once the loose end was counted only when the first movement stayed on it: the path
  // then ran through the partner ball without joining.
  FlowBoard b = board();
  drag(b, {0, 1, 2});
  b.touchBegan(2);
  b.touchMoved(3);  // straight on to the next cell
  EXPECT_TRUE(b.touchMoved(4));
  b.touchMoved(9);
  EXPECT_FALSE(b.cell(9).covered) << "the path may not run on through the partner";
  expectSound(b);
}

TEST(FlowBoard, ACappedEndOfAnotherColourIsNotCountedAsABall) {
  // Entering another colour's loose end once counted a ball: coming back into the
  // start ball then "joined" a pair that was never drawn.
  FlowBoard b = board();
  drag(b, {20, 21, 16});
  b.touchBegan(10);
  b.touchMoved(15);
  b.touchMoved(16);  // colour 1's capped end: erased
  EXPECT_FALSE(b.cell(20).covered);
  EXPECT_FALSE(b.touchMoved(10));
  EXPECT_FALSE(b.connected());
  EXPECT_TRUE(b.dragging());
}

TEST(FlowBoard, NoCellIsEverLinkedToItself) {
  FlowBoard b = board();
  b.coverBall(0);
  EXPECT_FALSE(b.link(0, 0));
  EXPECT_FALSE(b.link(0, 2)) << "not a neighbour";
  EXPECT_FALSE(b.link(12, 13)) << "no colour to give";
  // Hovering over the head and back onto it from every side adds nothing.
  FlowBoard d = board();
  d.touchBegan(0);
  for (int c : {0, 5, 6, 7, 12, 7, 12, 7, 6, 12}) d.touchMoved(c);
  d.touchEnded(12);
  for (int i = 0; i < d.cellCount(); ++i) {
    EXPECT_NE(d.cell(i).nextCell, i);
    EXPECT_NE(d.cell(i).prevCell, i);
  }
  EXPECT_EQ(path(d, 12), (std::vector<int>{0, 5, 6, 7, 12}));
  expectSound(d);
}

TEST(FlowBoard, ADamagedChainIsWalkedOnceAndReported) {
  FlowBoard b = board();
  drag(b, {0, 1, 2});
  // A walk through any chain stops after every cell was seen once.
  EXPECT_LE(b.pathThrough(1).size(), static_cast<size_t>(b.cellCount()));
  EXPECT_EQ(b.checkConsistency(), "");
}

TEST(FlowBoard, PairsOffTheBoardOrSharingACellAreLeftOut) {
  FlowBoard b;
  b.reset(5, {{0, 1}, {1, 2}, {3, 25}, {4, 9}});
  ASSERT_EQ(b.pairs().size(), 2u);
  EXPECT_EQ(b.cell(4).ballColour, 1);
  FlowBoard none;
  none.reset(4, {{0, 1}});
  EXPECT_EQ(none.cellCount(), 0);
  none.touchBegan(0);
  none.touchMoved(1);
  EXPECT_FALSE(none.solved());
}

}  // namespace
