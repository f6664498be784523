// The playfield rules without a scene: collision, the shape table, moves,
// rotation with its kicks, the landing row, locking, removal of full rows,
// the undo and the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "elsfk/elsfk_board_model.h"

namespace {

using elsfk::BoardModel;
using elsfk::Grid;
using elsfk::PieceState;

enum Type { O, T, I, L, J, Z, S };

// A grid from rows written as the screen shows them, top row first.
Grid gridOf(std::initializer_list<const char*> topFirst) {
  Grid g{};
  int r = static_cast<int>(topFirst.size()) - 1;
  for (const char* row : topFirst) g[r--] = BoardModel::startBlock(row);
  return g;
}

BoardModel modelOf(std::initializer_list<const char*> topFirst) {
  BoardModel m;
  const Grid g = gridOf(topFirst);
  for (int r = 0; r < elsfk::kGridRows; ++r) m.setRow(r, g[r]);
  return m;
}

TEST(ElsfkShapes, EveryShapeHasFourCellsOnTheBoxFloorAndRightEdge) {
  for (int type = 0; type < elsfk::kPieceTypes; ++type) {
    for (int rot = 0; rot < 4; ++rot) {
      SCOPED_TRACE(testing::Message() << "type " << type << " rotation " << rot);
      int cells = 0, used = 0;
      for (int i = 0; i < 4; ++i) {
        cells += __builtin_popcount(elsfk::tetrominoShapes[type][rot][i]);
        used |= elsfk::tetrominoShapes[type][rot][i];
      }
      EXPECT_EQ(cells, 4);
      EXPECT_NE(elsfk::tetrominoShapes[type][rot][0], 0);  // the floor: row >= 0
      EXPECT_TRUE(used & 1);                               // the right wall: col >= 0
    }
  }
}

// On screen bit k of line i is at x = -k, y = i. A quarter turn clockwise
// maps (x, y) to (y, -x); the next rotation must be that shape, moved.
TEST(ElsfkShapes, EachRotationIsTheLastTurnedClockwiseOnScreen) {
  auto cellsOf = [](int type, int rot) {
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 4; ++k)
        if (elsfk::tetrominoShapes[type][rot][i] & (1 << k)) cells.insert({-k, i});
    return cells;
  };
  auto normalised = [](const std::set<std::pair<int, int>>& cells) {
    int minX = 99, minY = 99;
    for (auto [x, y] : cells) minX = std::min(minX, x), minY = std::min(minY, y);
    std::set<std::pair<int, int>> out;
    for (auto [x, y] : cells) out.insert({x - minX, y - minY});
    return out;
  };
  for (int type = 0; type < elsfk::kPieceTypes; ++type) {
    for (int rot = 0; rot < 4; ++rot) {
      SCOPED_TRACE(testing::Message() << "type " << type << " rotation " << rot);
      std::set<std::pair<int, int>> turned;
      for (auto [x, y] : cellsOf(type, rot)) turned.insert({y, -x});
      EXPECT_EQ(normalised(turned), normalised(cellsOf(type, (rot + 1) % 4)));
    }
  }
}

TEST(ElsfkShapes, SizeCountsTheLinesAndColumnsInUse) {
  EXPECT_EQ(elsfk::shapeSize(I, 0).lines, 4);
  EXPECT_EQ(elsfk::shapeSize(I, 0).columns, 1);
  EXPECT_EQ(elsfk::shapeSize(I, 1).lines, 1);
  EXPECT_EQ(elsfk::shapeSize(I, 1).columns, 4);
  EXPECT_EQ(elsfk::shapeSize(T, 1).lines, 3);
  EXPECT_EQ(elsfk::shapeSize(T, 1).columns, 2);
  EXPECT_EQ(elsfk::shapeSize(9, 0).lines, 0);
}

TEST(ElsfkCollision, WallsFloorCellsAndTheRowsAboveTheGrid) {
  const Grid top = gridOf({"1111111111"});  // row 0 full
  Grid high{};
  high[19] = elsfk::kFullRow;
  struct Case {
    const char* what;
    int type, col, row, rot;
    const int* grid;
    bool hits;
  };
  const Case cases[] = {
      {"O in the bottom-right corner", O, 0, 0, 0, nullptr, false},
      {"past the right wall", O, -1, 0, 0, nullptr, true},
      {"below the floor", O, 0, -1, 0, nullptr, true},
      {"O against the left wall", O, 8, 0, 0, nullptr, false},
      {"O past the left wall", O, 9, 0, 0, nullptr, true},
      {"flat I against the left wall", I, 6, 0, 1, nullptr, false},
      {"flat I past the left wall", I, 7, 0, 1, nullptr, true},
      {"a shift far past the wall", O, 40, 0, 0, nullptr, true},
      {"on a full row", O, 4, 0, 0, top.data(), true},
      {"just above a full row", O, 4, 1, 0, top.data(), false},
      {"row 19 taken, the piece at 19", O, 0, 19, 0, high.data(), true},
      {"row 19 taken, the piece at 20: rows above 19 are never tested", O, 0, 20, 0, high.data(), false},
      {"no such type", 7, 0, 5, 0, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(elsfk::isCollision(c.type, c.col, c.row, c.rot, c.grid), c.hits);
  }
}

TEST(ElsfkPiece, ANewPieceStartsAboveTheGridAtItsRightEdgeAndFirstStepsToRow20) {
  Grid full{};
  full.fill(elsfk::kFullRow - 1);  // every row taken but its rightmost cell
  full[19] = elsfk::kFullRow;
  PieceState p;
  p.type = I;
  EXPECT_EQ(p.col, 0);
  EXPECT_EQ(p.row, 21);
  EXPECT_TRUE(p.drop(full.data()));
  EXPECT_EQ(p.row, 20);
  EXPECT_FALSE(p.drop(full.data()));  // row 19 is taken
}

TEST(ElsfkPiece, MovesAreRefusedAtWallsAndCellsAndChangeNothing) {
  const Grid g = gridOf({"0000001000", "0000001000"});
  PieceState p{O, 0, 0, 0};
  EXPECT_FALSE(p.move(false, g.data()));  // right: the wall
  EXPECT_TRUE(p.move(true, g.data()));    // left: col 1 is free
  EXPECT_EQ(p.col, 1);
  EXPECT_FALSE(p.move(true, g.data()));  // bit 2 of both rows is taken
  EXPECT_EQ(p.col, 1);
  EXPECT_FALSE(p.setRow(-1, g.data()));
  EXPECT_TRUE(p.setCol(5, g.data()));
  EXPECT_EQ(p.col, 5);
}

TEST(ElsfkPiece, TheLandingRowIsAboveTheFirstTakenRowStraightDown) {
  const Grid g = gridOf({"0000000010", "0000000000", "0000000011"});  // rows 2, 1, 0
  PieceState o{O, 0, 0, 15};
  EXPECT_EQ(o.landingRow(g.data()), 3);  // bit 1 of row 2
  PieceState i{I, 0, 0, 15};
  EXPECT_EQ(i.landingRow(g.data()), 1);  // bit 0 of row 0
  PieceState resting{O, 0, 0, 3};
  EXPECT_EQ(resting.landingRow(g.data()), 3);
}

TEST(ElsfkRotation, KicksTryTheShiftedColumnThenEachSideThenLift) {
  struct Case {
    const char* what;
    Grid grid;
    PieceState from;
    bool turns;
    PieceState to;
  };
  const Case cases[] = {
      // Turning a vertical I flat moves the box right; at the wall that is -1:
      // the kicks try -2 (no), then 0.
      {"I at the right wall", Grid{}, {I, 0, 0, 5}, true, {I, 1, 0, 5}},
      {"I flat turns back one column left", Grid{}, {I, 1, 6, 5}, true, {I, 2, 7, 5}},
      {"I vertical away from the wall", Grid{}, {I, 2, 4, 5}, true, {I, 3, 3, 5}},
      // T turning to its rotation 1 at col 2 needs bit 2 of row 0; it is taken,
      // bits 1 (one to the right) and 3 are free: right is tried first.
      {"T kicked right first", gridOf({"0000000100"}), {T, 0, 2, 0}, true, {T, 1, 1, 0}},
      {"T kicked left when right is taken", gridOf({"0000000110"}), {T, 0, 2, 0}, true, {T, 1, 3, 0}},
      // A flat I in a four-cell slot of the floor with those four cells taken
      // in the row above: no column works without a lift; lifted one row, the
      // first free candidate is two columns right of the shifted one.
      {"I lifted a row", gridOf({"0001111000", "1110000111"}), {I, 1, 3, 0}, true, {I, 2, 2, 1}},
      {"no room anywhere", gridOf({"1111111111", "1111111111", "1111111111", "1110000111"}),
       {I, 1, 3, 0}, false, {I, 1, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PieceState p = c.from;
    ASSERT_FALSE(p.overlaps(c.grid.data()));
    EXPECT_EQ(p.clockwiseRotate(c.grid.data()), c.turns);
    EXPECT_EQ(p.rotation, c.to.rotation);
    EXPECT_EQ(p.col, c.to.col);
    EXPECT_EQ(p.row, c.to.row);
    EXPECT_FALSE(p.overlaps(c.grid.data()));
  }
}

TEST(ElsfkRotation, TheOPieceTurnsInPlace) {
  PieceState p{O, 0, 4, 3};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_TRUE(p.clockwiseRotate(nullptr));
    EXPECT_EQ(p.rotation, n % 4);
    EXPECT_EQ(p.col, 4);
    EXPECT_EQ(p.row, 3);
  }
}

TEST(ElsfkLayoutRows, CharactersOtherThanZeroAreCellsAndOtherThanOneAreSpecial) {
  struct Case {
    const char* row;
    int bits, specials;
  };
  const Case cases[] = {
      {"0000000000", 0, 0},
      {"1111001111", 0b1111001111, 0},
      {"0002002000", 0b0001001000, 0b0001001000},
      {"1000000001", 0b1000000001, 0},
      {"0000000012", 3, 1},
      {"9000000000", 512, 512},
      {"10", 2, 0},  // a short row counts from the right edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(BoardModel::startBlock(c.row), c.bits);
    EXPECT_EQ(BoardModel::specialMask(c.row), c.specials);
  }
}

TEST(ElsfkLayoutRows, ALayoutFillsTheGridBottomRowFirst) {
  BoardModel m;
  m.setRow(7, 5);
  m.setLayout({"0000000000", "1111001111", "0000000000", "0002002000"});
  EXPECT_EQ(m.rowAt(0), 0);
  EXPECT_EQ(m.rowAt(1), 0b1111001111);
  EXPECT_EQ(m.rowAt(3), 0b0001001000);
  EXPECT_EQ(m.specialsAt(3), 0b0001001000);
  EXPECT_EQ(m.rowAt(7), 0);  // what stood before is gone
  EXPECT_EQ(m.lowestEmptyRow(), 0);
}

TEST(ElsfkLock, MergesTheCellsAndReportsThem) {
  BoardModel m;
  const PieceState t{T, 0, 3, 0};  // lines 2 and 7: bit 4 of row 0, bits 3..5 of row 1
  const elsfk::LockResult r = m.lock(t, elsfk::kLockLimit, true);
  ASSERT_TRUE(r.locked);
  EXPECT_EQ(m.rowAt(0), 1 << 4);
  EXPECT_EQ(m.rowAt(1), 7 << 3);
  EXPECT_EQ(r.added, (std::vector<elsfk::Cell>{{0, 4}, {1, 3}, {1, 4}, {1, 5}}));
  EXPECT_EQ(r.lowestEmptyRow, 2);
  EXPECT_EQ(r.removal.count, 0);
  EXPECT_EQ(m.lastClearCount(), 0);
}

// The box may reach above the grid as long as no cell does; a cell above
// row 19 or a box above the mode's limit refuses the lock with nothing changed.
TEST(ElsfkLock, TopOutRowsRefuseBeforeAnythingChanges) {
  struct Case {
    const char* what;
    PieceState piece;
    int limit;
    bool locks;
  };
  const Case cases[] = {
      {"O at 18: its empty lines lie above the grid", {O, 0, 0, 18}, elsfk::kLockLimit, true},
      {"O at 19: a cell in row 20", {O, 0, 0, 19}, elsfk::kLockLimit, false},
      {"box at row 20", {T, 0, 0, 20}, elsfk::kLockLimit, false},
      {"vertical I at 16 fills 16..19", {I, 0, 0, 16}, elsfk::kLockLimit, true},
      {"vertical I at 17: its top cell in row 20", {I, 0, 0, 17}, elsfk::kLockLimit, false},
      {"flat I at 19", {I, 1, 0, 19}, elsfk::kLockLimit, true},
      {"challenge: box at 13", {O, 0, 0, 13}, elsfk::kChallengeLockLimit, true},
      {"challenge: box at 14", {O, 0, 0, 14}, elsfk::kChallengeLockLimit, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoardModel m;
    m.setRow(5, 0b1010101010);
    const BoardModel before = m;
    EXPECT_EQ(m.canLock(c.piece, c.limit), c.locks);
    const elsfk::LockResult r = m.lock(c.piece, c.limit, true);
    EXPECT_EQ(r.locked, c.locks);
    if (!c.locks) {
      EXPECT_EQ(m.rows(), before.rows());
      EXPECT_TRUE(r.added.empty());
      EXPECT_EQ(m.locks(), 0);
    } else {
      EXPECT_EQ(r.added.size(), 4u);
    }
  }
}

TEST(ElsfkLock, ALockAtRow18CompletesTheTopRowsAndRemovesThem) {
  BoardModel high;
  high.setRow(17, 0b0000000011);
  high.setRow(18, 0b1111111100);
  high.setRow(19, 0b1111111100);
  const elsfk::LockResult r = high.lock({O, 0, 0, 18}, elsfk::kLockLimit, true);
  ASSERT_TRUE(r.locked);
  EXPECT_EQ(r.removal.from, 18);
  EXPECT_EQ(r.removal.count, 2);
  EXPECT_EQ(high.rowAt(18), 0);
  EXPECT_EQ(high.rowAt(19), 0);
  EXPECT_EQ(high.rowAt(17), 3);
  EXPECT_EQ(high.lastClearCount(), 2);
  EXPECT_FALSE(high.canUndo());
}

TEST(ElsfkRemoval, OnlyTheLowestRunOfFullRowsGoesAndTheRestFallsByItsHeight) {
  // A vertical I in column 0 fills rows 0, 2 and 3; row 1 keeps a hole.
  BoardModel m = modelOf({"1111111110", "1111111110", "1111111100", "1111111110"});
  m.setRow(4, 0b1000000000);  // something above, to watch it fall
  const elsfk::LockResult r = m.lock({I, 0, 0, 0}, elsfk::kLockLimit, true);
  ASSERT_TRUE(r.locked);
  EXPECT_EQ(r.removal.from, 0);
  EXPECT_EQ(r.removal.count, 1);
  EXPECT_EQ(m.rowAt(0), 0b1111111101);  // the old row 1
  EXPECT_EQ(m.rowAt(1), elsfk::kFullRow);  // the old row 2 stays full
  EXPECT_EQ(m.rowAt(2), elsfk::kFullRow);  // and the old row 3
  EXPECT_EQ(m.rowAt(3), 0b1000000000);
  EXPECT_EQ(m.checkConsistency(nullptr), "");

  // The next lock finds them lowest and takes the run of two.
  const elsfk::LockResult next = m.lock({O, 0, 5, 3}, elsfk::kLockLimit, true);
  EXPECT_EQ(next.removal.from, 1);
  EXPECT_EQ(next.removal.count, 2);
  EXPECT_EQ(m.rowAt(1), 0b1001100000);
  EXPECT_EQ(m.rowAt(2), 0b0001100000);
}

TEST(ElsfkRemoval, FourRowsAtOnceAndTheirSpecialCells) {
  BoardModel m;
  m.setLayout({"1111111110", "2111111110", "1121111110", "1111111110", "0000000000", "1000000001"});
  const elsfk::LockResult r = m.lock({I, 0, 0, 0}, elsfk::kLockLimit, true);
  EXPECT_EQ(r.removal.from, 0);
  EXPECT_EQ(r.removal.count, 4);
  EXPECT_EQ(r.removal.specials, 2);
  EXPECT_EQ(m.rowAt(1), 0b1000000001);
  EXPECT_EQ(m.rowAt(2), 0);
  EXPECT_EQ(r.lowestEmptyRow, 4);  // measured before the removal
}

TEST(ElsfkRemoval, AFullLayoutRowWaitsForTheFirstLock) {
  BoardModel m;
  m.setLayout({"1111111111", "1100000011"});
  EXPECT_EQ(m.checkConsistency(nullptr), "");  // no lock yet
  const elsfk::LockResult r = m.lock({O, 0, 4, 1}, elsfk::kLockLimit, true);
  EXPECT_EQ(r.removal.count, 1);
  EXPECT_EQ(m.rowAt(0), 0b1100110011);
}

TEST(ElsfkUndo, OneStepBackAfterALockThatRemovedNothing) {
  BoardModel m;
  m.setLayout({"1000000000"});
  EXPECT_FALSE(m.canUndo());  // nothing locked yet
  EXPECT_FALSE(m.undo());

  ASSERT_TRUE(m.lock({O, 0, 0, 0}, elsfk::kLockLimit, true).locked);
  EXPECT_TRUE(m.canUndo());
  EXPECT_FALSE(m.undoJustDone());
  EXPECT_TRUE(m.undo());
  EXPECT_EQ(m.rowAt(0), 0b1000000000);
  EXPECT_EQ(m.rowAt(1), 0);
  EXPECT_TRUE(m.undoJustDone());
  EXPECT_FALSE(m.undo());  // only one step

  // A lock made without a new snapshot (the classic mode right after an undo)
  // still goes back to the grid before it.
  ASSERT_TRUE(m.lock({T, 0, 3, 0}, elsfk::kLockLimit, false).locked);
  EXPECT_TRUE(m.undo());
  EXPECT_EQ(m.rowAt(0), 0b1000000000);
  EXPECT_EQ(m.rowAt(1), 0);
}

TEST(ElsfkUndo, NoUndoAfterALockThatRemovedRows) {
  BoardModel m;
  m.setLayout({"1111111100"});
  ASSERT_EQ(m.lock({O, 0, 0, 0}, elsfk::kLockLimit, true).removal.count, 1);
  EXPECT_FALSE(m.canUndo());
  EXPECT_FALSE(m.undo());
  EXPECT_EQ(m.rowAt(0), 3);
}

TEST(ElsfkUndo, ARefusedLockLeavesTheUndoAsItWas) {
  BoardModel m;
  ASSERT_TRUE(m.lock({O, 0, 0, 0}, elsfk::kLockLimit, true).locked);
  EXPECT_FALSE(m.lock({O, 0, 4, 19}, elsfk::kLockLimit, true).locked);
  EXPECT_TRUE(m.undo());
  EXPECT_EQ(m.rowAt(0), 0);
}

TEST(ElsfkUpcoming, TheTypesComeFromTheSeededGenerator) {
  BoardModel a, b;
  srand48(1234);
  a.refillUpcoming();
  a.advanceUpcoming();
  srand48(1234);
  b.refillUpcoming();
  b.advanceUpcoming();
  EXPECT_EQ(a.upcomingTypes(), b.upcomingTypes());
  for (int t : a.upcomingTypes()) EXPECT_TRUE(t >= 0 && t < elsfk::kPieceTypes);

  a.setUpcoming({1, 2, 9});
  EXPECT_EQ(a.upcomingTypes(), (std::array<int, 3>{1, 2, 2}));
  a.advanceUpcoming();
  EXPECT_EQ(a.upcomingTypes()[0], 2);
  EXPECT_EQ(a.upcomingTypes()[1], 2);
}

TEST(ElsfkConsistency, TheCheckNamesWhatIsWrong) {
  BoardModel m;
  m.setRow(0, 0b11);
  PieceState over{O, 0, 0, 0};
  EXPECT_NE(m.checkConsistency(&over).find("overlaps"), std::string::npos);
  PieceState outside{O, 0, 9, 5};
  EXPECT_NE(m.checkConsistency(&outside).find("walls"), std::string::npos);
  PieceState fine{O, 0, 0, 1};
  EXPECT_EQ(m.checkConsistency(&fine), "");

  // After a lock no full row may stand on full rows down to the floor.
  ASSERT_TRUE(m.lock(fine, elsfk::kLockLimit, true).locked);
  m.setRow(0, elsfk::kFullRow);
  EXPECT_NE(m.checkConsistency(nullptr).find("row 0 is full"), std::string::npos);
}

}  // namespace
