// The board's rules without a screen: slides, falls, full rows and the combo
// score, the flash blast, the prop rules and the top of the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "mallow/game/mallow_board.h"
#include "mallow/game/mallow_level.h"
#include "mallow/game/mallow_role.h"
#include "mallow/game/tests/game_fixture.h"

namespace {

using mallow::Board;
using mallow::BoardBlock;
using mallow::RemoveCause;

// What the board reported, in order.
struct Recorder : mallow::BoardEvents {
  std::vector<std::string> events;
  void blockMoved(const BoardBlock& b, int d) override {
    events.push_back("move " + std::to_string(b.id) + " " + std::to_string(d));
  }
  void blockRemoved(const BoardBlock& b, RemoveCause cause) override {
    static const char* const kCause[] = {"cleared", "blast", "colour", "split", "eaten"};
    events.push_back(std::string(kCause[static_cast<int>(cause)]) + " " + std::to_string(b.row) + "," +
                     std::to_string(b.col));
  }
  void rowRemoved(int row, int combo) override {
    events.push_back("row " + std::to_string(row) + " combo " + std::to_string(combo));
  }
  void scored(const BoardBlock& b, int points) override {
    events.push_back("score " + std::to_string(b.row) + "," + std::to_string(b.col) + " +" +
                     std::to_string(points));
  }
  int count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }
};

class BoardRules : public ::testing::Test {
 protected:
  // Fills a row from a picture: runs of one letter are blocks, '.' is empty,
  // '*' a one-cell flash block. Colour = the letter's place in the alphabet mod 5.
  void row(int r, const std::string& picture) {
    size_t c = 0;
    while (c < picture.size()) {
      if (picture[c] == '.') {
        ++c;
        continue;
      }
      size_t end = c;
      while (end < picture.size() && picture[end] == picture[c]) ++end;
      const int width = static_cast<int>(end - c);
      const int colour = picture[c] == '*' ? mallow::kFlashColour : (picture[c] - 'a') % 5;
      ASSERT_NE(board.place(r, static_cast<int>(c), width, width, colour, width - 1), 0) << picture;
      c = end;
    }
  }
  std::string picture(int r) const {
    std::string s;
    for (int c = 0; c < mallow::kBoardCols; ++c) s += board.mapData[r][c] ? char('0' + board.widthMap[r][c]) : '.';
    return s;
  }
  int idAt(int r, int c) const {
    for (const BoardBlock& b : board.blocks())
      if (b.row == r && b.col <= c && c < b.col + b.width) return b.id;
    return 0;
  }

  eng::Harness h;  // catches the log lines of refused blocks
  Recorder rec;
  Board board{&rec};
};

TEST_F(BoardRules, SlidesStopAtTheEdgesAndAtOtherBlocks) {
  row(0, "a..bbbcc");
  row(1, "..ddd...");
  const int a = idAt(0, 0), b = idAt(0, 3), c = idAt(0, 6), d = idAt(1, 2);
  EXPECT_FALSE(board.isCanMove(a, true, false, 1));  // column 0 cannot go left
  EXPECT_TRUE(board.isCanMove(a, true, true, 1));
  EXPECT_FALSE(board.isCanMove(b, true, true, 1));   // c stands right of it
  EXPECT_TRUE(board.isCanMove(b, true, false, 1));
  EXPECT_FALSE(board.isCanMove(c, true, true, 1));   // the right edge
  EXPECT_FALSE(board.isCanMove(a, false, true, 1));  // the flag is false
  ASSERT_TRUE(board.slide(d, true));
  ASSERT_TRUE(board.slide(d, true));
  ASSERT_TRUE(board.slide(d, true));
  EXPECT_FALSE(board.isCanMove(d, true, true, 1));  // a three-cell block at column 5
  EXPECT_EQ(picture(1), ".....333");
  // A block of unknown kind never moves.
  const int odd = board.place(2, 3, 1, ROLE_UNKNOWN, 0, 0);
  EXPECT_FALSE(board.isCanMove(odd, true, true, 1));
  EXPECT_FALSE(board.isCanMove(odd, true, false, 1));
  EXPECT_EQ(board.checkConsistency(), "");
}

TEST_F(BoardRules, BlocksFallAsFarAsTheyCanInOneStep) {
  row(0, "aa..bbb.");
  row(3, ".cc.....");  // stops on a, in row 1
  row(5, "...d....");  // column 3 is empty all the way down: row 0
  row(6, "eeee....");  // stops on c, in row 2
  EXPECT_TRUE(board.is_moveRole());
  board.moveRoleByMapData();
  EXPECT_FALSE(board.is_moveRole());
  EXPECT_EQ(picture(0), "22.1333.");
  EXPECT_EQ(picture(1), ".22.....");
  EXPECT_EQ(picture(2), "4444....");
  EXPECT_EQ(rec.count("move"), 2 + 5 + 4);  // one report per row fallen
  EXPECT_EQ(board.checkConsistency(), "");
}

TEST_F(BoardRules, ABlockWiderThanTheGapBelowStays) {
  row(0, "aa.bbbcc");
  row(1, ".dd.....");
  EXPECT_FALSE(board.is_moveRole());
  Board empty;
  EXPECT_FALSE(empty.is_moveRole());
}

TEST_F(BoardRules, FullRowsGoBottomFirstAndTheComboRaisesTheirWorth) {
  row(0, "aabbbbcc");
  row(1, "dddeeeef");
  row(2, "g.......");
  ASSERT_EQ(board.fullRows(), (std::vector<int>{0, 1}));
  board.removeRole();
  EXPECT_EQ(board.comboCount(), 2);
  EXPECT_EQ(board.score(), 16 + 24);  // width x (combo + 1): 8 x 2, then 8 x 3
  EXPECT_EQ(rec.events.front(), "row 0 combo 1");
  EXPECT_EQ(rec.count("row 1 combo 2"), 1);
  EXPECT_EQ(board.blockCount(), 1);
}

TEST_F(BoardRules, TheComboIsKeptUntilTheBoardIsToldOtherwise) {
  row(0, "aaaabbbb");
  board.removeRole();
  EXPECT_EQ(board.score(), 16);  // the first row after a move: 8 cells x (1 + 1)
  row(0, "cccc.ddd");
  row(0, "....e...");
  board.removeRole();
  EXPECT_EQ(board.comboCount(), 2);
  EXPECT_EQ(board.score(), 16 + 24);
  board.setComboCount(0);
  row(0, "ffffgggg");
  board.removeRole();
  EXPECT_EQ(board.score(), 16 + 24 + 16);
}

TEST_F(BoardRules, AFlashBlockInAFullRowBlastsAfterTheRestOfItsRow) {
  row(0, "aa.bbbcc");
  row(1, "dd*eeeff");
  row(2, "..gg.hh.");
  board.removeRole();  // only row 1 is full
  // The plain blocks of row 1 go first, then the flash block itself and what
  // touches it: below (row 0, column 2: empty), above (g), left and right (gone).
  ASSERT_EQ(rec.events[0], "row 1 combo 1");
  std::vector<std::string> order;
  for (const std::string& e : rec.events)
    if (e.rfind("row ", 0) != 0 && e.rfind("score", 0) != 0) order.push_back(e);
  EXPECT_EQ(order, (std::vector<std::string>{"cleared 1,0", "cleared 1,3", "cleared 1,6", "blast 1,2", "blast 2,2"}));
  EXPECT_EQ(board.score(), (2 + 3 + 2) * 2 + (1 + 2) * 2);
  EXPECT_EQ(picture(0), "22.33322");
  EXPECT_EQ(picture(2), ".....22.");
}

TEST_F(BoardRules, TheBlastReachesAboveBelowAndBothEndsOfEachWidth) {
  for (int width = 1; width <= 4; ++width) {
    SCOPED_TRACE("width " + std::to_string(width));
    Board b;
    for (int r = 3; r <= 5; ++r)
      for (int c = 0; c < 8; ++c)
        if (!(r == 4 && c >= 2 && c < 2 + width)) b.place(r, c, 1, ROLE_ONE_HOR, 0, 0);
    b.place(4, 2, width, width, mallow::kFlashColour, width - 1);
    b.lightningBlock(4, 2, width);
    std::vector<std::string> left;
    for (int r = 3; r <= 5; ++r) {
      std::string s;
      for (int c = 0; c < 8; ++c) s += b.mapData[r][c] ? '#' : '.';
      left.push_back(s);
    }
    const std::string gone(width, '.');
    const std::string below = "##" + gone + std::string(6 - width, '#');
    const std::string middle = "#." + gone + "." + std::string(5 - width, '#');
    EXPECT_EQ(left, (std::vector<std::string>{below, middle, below}));
    EXPECT_EQ(b.score(), width + 2 * width + 2);  // the flash block, its neighbours above and below, its two ends
  }
}

TEST_F(BoardRules, BlastsDoNotChainAndCellsOffTheBoardMatchNothing) {
  row(0, "*.......");
  row(1, "*b......");
  board.lightningBlock(0, 0, 1);
  // The flash block above is hit and removed like any other; its own blast does not happen.
  EXPECT_EQ(picture(1), ".1......");
  EXPECT_EQ(rec.count("blast"), 2);
  EXPECT_EQ(board.checkConsistency(), "");
}

TEST_F(BoardRules, WithoutScoreOnlyBlastRemovalsCount) {
  row(0, "aa.bbbcc");
  row(1, "*bbbcccc");
  row(2, "dd......");
  board.setNoScore(true);
  board.removeRoleSpriteVecByRow(1);
  board.setNoScore(false);
  // Plain blocks of the row give nothing; the flash block and the blasted blocks
  // above (dd) and below (aa) count at combo 0.
  EXPECT_EQ(board.score(), 1 + 2 + 2);
}

TEST_F(BoardRules, TheTeethWatchTheLowestEmptyRowAndTheTopEndsTheGame) {
  EXPECT_EQ(board.toothActionRow(), 0);
  for (int r = 0; r < 5; ++r) row(r, "a.......");
  EXPECT_EQ(board.toothActionRow(), 5);
  EXPECT_FALSE(board.isGameOver());
  for (int r = 5; r < 10; ++r) row(r, ".......a");
  EXPECT_EQ(board.toothActionRow(), 0);
  EXPECT_TRUE(board.isGameOver());
  EXPECT_FALSE(board.isRemoveAll());
  // A new row cannot lift a block out of the top row.
  EXPECT_FALSE(board.liftAll());
  EXPECT_EQ(board.checkConsistency(), "");
}

TEST_F(BoardRules, BlocksOutsideTheBoardOrOnTakenCellsAreRefused) {
  row(0, "aa......");
  EXPECT_EQ(board.place(0, 1, 1, 1, 0, 0), 0);
  EXPECT_EQ(board.place(0, 6, 3, 3, 0, 2), 0);
  EXPECT_EQ(board.place(10, 0, 1, 1, 0, 0), 0);
  EXPECT_EQ(board.place(-1, 0, 1, 1, 0, 0), 0);
  EXPECT_EQ(board.place(3, 0, 5, 4, 0, 3), 0);
  EXPECT_EQ(board.place(3, 0, 0, 1, 0, 0), 0);
  EXPECT_EQ(board.blockCount(), 1);
  EXPECT_TRUE(h.logged("block refused"));
}

TEST_F(BoardRules, TheColourPropTakesTheCommonestPlainColour) {
  // Three of colour 1, three of colour 2, four flash blocks: colour 1 wins the tie.
  row(0, "b.c.b.c.");
  row(1, "b.c.....");
  row(2, "*.*.*.*.");
  EXPECT_EQ(board.commonestColour(), 1);
  EXPECT_EQ(board.removeColour(1), 3);
  EXPECT_EQ(board.score(), 3);
  EXPECT_EQ(board.commonestColour(), 2);
  Board empty;
  EXPECT_EQ(empty.commonestColour(), 0);
}

TEST_F(BoardRules, TheConsistencyCheckNamesAMapThatDisagrees) {
  row(0, "aa.bbb..");
  EXPECT_EQ(board.checkConsistency(), "");
  board.mapData[0][6] = 1;
  EXPECT_EQ(board.checkConsistency(), "maps disagree with the blocks at row 0, column 6");
  board.updateMapData();
  board.widthMap[0][3] = 2;
  EXPECT_EQ(board.checkConsistency(), "maps disagree with the blocks at row 0, column 3");
}

class HammerRules : public BoardRules {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mallowRole::initStatic());
    ASSERT_TRUE(mallowLevel::initStatic());
  }
  void TearDown() override {
    mallowRole::finalizeStatic();
    mallowLevel::finalizeStatic();
  }
};

TEST_F(HammerRules, BreaksLongBlocksIntoPiecesOfTheirColour) {
  row(0, "aabbb.cc");
  board.hammerChangeBlock(*mallowLevel::s_levelVec[0], mallowRole::s_roleVec);
  EXPECT_EQ(picture(0), "11111.11");
  EXPECT_EQ(board.blockCount(), 7);
  EXPECT_EQ(board.splitRecords().size(), 3u);
  EXPECT_EQ(board.blocks()[0].colour, 0);  // a's pieces keep a's colour
  EXPECT_EQ(board.blocks()[2].colour, 1);
  EXPECT_EQ(board.checkConsistency(), "");
}

TEST_F(HammerRules, WithAFourCellBlockTwoCellBlocksStayWhole) {
  row(0, "aa.bbbb.");
  row(1, "ccc.....");
  board.hammerChangeBlock(*mallowLevel::s_levelVec[0], mallowRole::s_roleVec);
  EXPECT_EQ(picture(0), "22.1111.");
  EXPECT_EQ(picture(1), "111.....");
}

}  // namespace
