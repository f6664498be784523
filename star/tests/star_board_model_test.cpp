/*
 * Checks the board model without any screen: how groups are found, how the board settles after a
 * removal, when a tap is refused and how a faulty board is recognised. Boards are drawn as text
 * with the top row first, while cells are named column first with row 0 at the bottom, so the last
 * string of a picture is row 0. The settling cases compare drawings before and after one tap; the
 * others compare cells, moves or yes-or-no answers.
 */
#include "star/star_board_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "star/tests/star_board_pictures.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(StarFloodFill, TakesOrthogonalNeighboursOfTheSameColourOnly) {
  // The 1s at the bottom left form a group of six winding right, up and left;
  // the 1 touching them only at a corner stays out.
  const StarBoardModel board = boardFromPicture({
      "11.1......",
      "21221.....",
      "11121.....",
  });
  // ElementsAre also checks the order: a group comes back sorted by column, then by row from the
  // bottom, not in the order the fill reached its cells.
  EXPECT_THAT(board.groupAt(0, 0), ElementsAre(StarCell{0, 0}, StarCell{0, 2}, StarCell{1, 0}, StarCell{1, 1},
                                               StarCell{1, 2}, StarCell{2, 0}));
  // Starting from another star of the group must give the same list in the same order.
  EXPECT_THAT(board.groupAt(1, 2), ElementsAreArray(board.groupAt(0, 0)));
  EXPECT_THAT(board.groupAt(3, 2), ElementsAre(StarCell{3, 2}));  // joined to the 1s by a corner only
  EXPECT_THAT(board.groupAt(2, 1), ElementsAre(StarCell{2, 1}, StarCell{3, 0}, StarCell{3, 1}));
  EXPECT_THAT(board.groupAt(4, 0), ElementsAre(StarCell{4, 0}, StarCell{4, 1}));
  // An empty cell and a column off the board both give an empty group, so a caller can pass a cell
  // without checking it first.
  EXPECT_TRUE(board.groupAt(5, 0).empty());
  EXPECT_TRUE(board.groupAt(-1, 0).empty());
}

// With one colour everywhere, nothing but the board's edges can stop the fill, and starting from
// two opposite corners makes it cross the whole board both ways.
TEST(StarFloodFill, StaysInsideTheBoardAtItsEdges) {
  StarBoardModel board;
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) board.setStar(c, r, 4);
  }
  EXPECT_EQ(board.groupAt(0, 0).size(), 100u);
  EXPECT_EQ(board.groupAt(9, 9).size(), 100u);
  const StarGroups groups = board.findGroups();
  EXPECT_EQ(groups.count, 1);
  EXPECT_EQ(groups.size[0], 100);
}

// Two searches are compared: findGroups labels the whole board at once, groupAt fills from one
// cell. Each star's label must lead to the size that its own fill finds.
TEST(StarFloodFill, FindGroupsAgreesWithTheFillFromEveryStar) {
  const StarBoardModel board = boardFromPicture({
      "0.........",
      "01.2......",
      "0112233...",
      "1122334440",
  });
  const StarGroups groups = board.findGroups();
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      const int label = groups.label[StarBoardModel::indexOf(c, r)];
      if (!board.hasStar(c, r)) {
        EXPECT_EQ(label, StarBoardModel::kNoStar);
        continue;
      }
      // This has to stop the test on failure, because the label is used as an index into the sizes
      // on the next line.
      ASSERT_GE(label, 0);
      EXPECT_EQ(groups.size[label], static_cast<int>(board.groupAt(c, r).size())) << c << "," << r;
    }
  }
  // A group is named by its first cell in column-then-row order. The five here have 5, 3, 5, 4 and
  // 3 stars; the single 0 at the right end of the bottom row is left out.
  EXPECT_THAT(board.groupsOfAtLeast(3),
              ElementsAre(StarCell{0, 0}, StarCell{0, 1}, StarCell{2, 0}, StarCell{4, 0}, StarCell{6, 0}));
}

// One tap on a drawn board. The tap's row counts from the bottom, so {0, 1} means the second
// string from the end. The after picture may not leave out a row that still holds stars, except at
// the top, where missing rows are not compared.
struct SettleCase {
  const char* name;
  std::vector<std::string> before;
  StarCell tap;
  std::vector<std::string> after;
};

// GoogleTest finds this by the argument's type and prints the case name in failures instead of the
// raw bytes; it has to stay in the same namespace as SettleCase.
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class StarSettle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(StarSettle, TapLeavesTheBoardDrawn) {
  const SettleCase& c = GetParam();
  StarBoardModel board = boardFromPicture(c.before);
  // The minimum of 2 lets pairs go too, and the assertion makes sure a group was really removed
  // before the pictures are compared.
  ASSERT_TRUE(board.popGroup(c.tap.column, c.tap.row, 2));
  EXPECT_THAT(pictureOf(board, static_cast<int>(c.after.size())), ElementsAreArray(c.after));
  EXPECT_FALSE(board.hasFloatingStar());
  EXPECT_FALSE(board.hasInnerEmptyColumn());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. In TwoEmptiedColumnsCloseKeepingOrder the 1s fill columns 0 and 2 but only the
// bottom of column 1, so the 2 there falls and columns 1, 3 and 4 become 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarSettle,
    ::testing::Values(
        SettleCase{"StarsAboveFallInOrder",
                   {"3.........", "2.........", "1.........", "1.........", "4........."},
                   {0, 1},
                   {"..........", "..........", "3.........", "2.........", "4........."}},
        SettleCase{"GapsInSeveralColumnsAllClose",
                   {"23........", "11........", "11........", "45........"},
                   {0, 1},
                   {"..........", "..........", "23........", "45........"}},
        SettleCase{"EmptiedMiddleColumnClosesFromTheRight",
                   {".1.7......", "31.6......", "2145......"},
                   {1, 0},
                   {"..7.......", "3.6.......", "245......."}},
        SettleCase{"TwoEmptiedColumnsCloseKeepingOrder",
                   {"1213......", "11134....."},
                   {0, 0},
                   {".3........", "234......."}},
        SettleCase{"EmptyLeftEdgeColumnsCloseAtTheFirstTap",
                   {"...1......", "..22.4....", "..33344..."},
                   {2, 0},
                   {"..........", ".14.......", "2244......"}},
        SettleCase{"EmptiedRightmostColumnLeavesTheRestInPlace",
                   {".........3", ".........3", "1212121213"},
                   {9, 0},
                   {"..........", "..........", "121212121."}},
        SettleCase{"FullBoardLosesItsBottomRow",
                   {"5555555555", "1111111111"},
                   {0, 0},
                   {"..........", "5555555555"}}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

TEST(StarSettle, ReportsEveryMoveInTheOrderItHappens) {
  // Tapping the 1s empties column 1 and drops the 2 above the 1 in column 2,
  // which then moves left into column 1: two moves for that star.
  StarBoardModel board = boardFromPicture({
      "..2.......",
      ".11.......",
      "3114......",
  });
  const auto removal = board.popGroup(1, 0, 3);
  ASSERT_TRUE(removal);
  EXPECT_THAT(removal->removed, ElementsAre(StarCell{1, 0}, StarCell{1, 1}, StarCell{2, 0}, StarCell{2, 1}));
  // Falls come before column shifts, and shifts run from left to right: the 4 can enter (2, 0)
  // only because the 2 has already left it. Code that replays the list must keep this order.
  EXPECT_THAT(removal->moves, ElementsAre(StarMove{{2, 2}, {2, 0}}, StarMove{{2, 0}, {1, 0}},
                                          StarMove{{3, 0}, {2, 0}}));
  EXPECT_THAT(pictureOf(board, 1), ElementsAre("324......."));
}

TEST(StarTap, GroupBelowTheMinimumChangesNothing) {
  const StarBoardModel start = boardFromPicture({
      "1.........",
      "12........",
      "22........",
  });
  struct Case {
    StarCell tap;
    int minGroup;
    bool taken;
  };
  // The 1s in column 0 are a pair and the 2s are a group of three, so the same cell can be taken
  // or refused depending on the minimum alone. The empty cell is refused even with a minimum of 1.
  const Case cases[] = {
      {{0, 1}, 3, false},  // a pair in level mode
      {{0, 1}, 2, true},   // the same pair in the endless game
      {{0, 0}, 3, true},   // three 2s
      {{1, 0}, 4, false},
      {{5, 5}, 1, false},  // an empty cell is never a group
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tap.column << "," << c.tap.row << " min " << c.minGroup);
    // Each case starts from its own copy, so a removal in one does not change the board of the
    // next.
    StarBoardModel board = start;
    EXPECT_EQ(board.popGroup(c.tap.column, c.tap.row, c.minGroup).has_value(), c.taken);
    // A refused tap must leave the board equal to the start, not merely report nothing.
    EXPECT_EQ(board == start, !c.taken);
  }
}

TEST(StarTap, LevelEndsWhenNoGroupOfThreeIsLeft) {
  // Column 0 holds two 1s above a 2 and column 1 two 2s above a 1, so the largest group is a pair:
  // over for a minimum of three, still playable for a minimum of two.
  const StarBoardModel pairs = boardFromPicture({
      "12........",
      "12........",
      "21........",
  });
  EXPECT_FALSE(pairs.hasGroupOfAtLeast(3));
  EXPECT_TRUE(pairs.hasGroupOfAtLeast(2));
  EXPECT_FALSE(StarBoardModel().hasGroupOfAtLeast(1));
  EXPECT_TRUE(boardFromPicture({"1.........", "1.........", "1........."}).hasGroupOfAtLeast(3));
}

TEST(StarBoardFaults, FloatingStarsAndInnerEmptyColumns) {
  struct Case {
    std::vector<std::string> picture;
    bool floating;
    bool innerEmptyColumn;
  };
  // A star floats when a cell below it in its column is empty. An empty column counts as a fault
  // only with stars on both sides of it, as columns 4 to 7 have in the fifth picture; columns 0
  // and 1 there do not count.
  const Case cases[] = {
      {{"1.........", "2........."}, false, false},
      {{"1.........", ".........."}, true, false},
      {{".1........", "21........", ".1........"}, true, false},
      {{"1.1.......", "1.1......."}, false, true},
      {{"..11....2.", "..11....2."}, false, true},
      {{"...1......", "...1......"}, false, false},  // empty columns at both edges
  };
  for (const Case& c : cases) {
    const StarBoardModel board = boardFromPicture(c.picture);
    SCOPED_TRACE(c.picture.front());
    EXPECT_EQ(board.hasFloatingStar(), c.floating);
    EXPECT_EQ(board.hasInnerEmptyColumn(), c.innerEmptyColumn);
  }
}

}  // namespace
