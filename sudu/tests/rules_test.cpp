// Which cells conflict, per kind: the box shapes (six boxes are three grid rows
// by two grid columns) and the X diagonals.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "sudu/sudu_kind.h"
#include "sudu/sudu_rules.h"

namespace {

using sudu::KindId;

struct PairCase {
  KindId kind;
  int r1, c1, r2, c2;
  bool conflicts;
};

void PrintTo(const PairCase& p, std::ostream* out) {
  *out << sudu::kind(p.kind).name << " (" << p.r1 << "," << p.c1 << ") (" << p.r2 << "," << p.c2
       << ")";
}

class ConflictRules : public testing::TestWithParam<PairCase> {};

// Two cells holding the same digit on an otherwise empty board.
TEST_P(ConflictRules, SameDigitInTwoCells) {
  const PairCase& p = GetParam();
  const sudu::Kind& k = sudu::kind(p.kind);
  std::vector<int> values(k.cells(), 0);
  values[p.r1 * k.n + p.c1] = 1;
  values[p.r2 * k.n + p.c2] = 1;
  EXPECT_EQ(sudu::isIllegal(k, values, p.r1, p.c1), p.conflicts);
  EXPECT_EQ(sudu::isIllegal(k, values, p.r2, p.c2), p.conflicts);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ConflictRules,
    testing::Values(
        PairCase{KindId::Four, 0, 0, 0, 3, true},   // row
        PairCase{KindId::Four, 0, 2, 3, 2, true},   // column
        PairCase{KindId::Four, 0, 0, 1, 1, true},   // box
        PairCase{KindId::Four, 1, 1, 2, 2, false},  // neighbouring boxes
        PairCase{KindId::Four, 0, 0, 3, 3, false},  // no diagonal rule
        PairCase{KindId::Six, 0, 0, 2, 1, true},    // a box spans three rows ...
        PairCase{KindId::Six, 0, 1, 1, 2, false},   // ... and two columns
        PairCase{KindId::Six, 2, 0, 3, 1, false},   // rows 3-5 form the next box
        PairCase{KindId::Six, 3, 4, 5, 5, true},
        PairCase{KindId::Nine, 0, 0, 2, 2, true},
        PairCase{KindId::Nine, 2, 2, 3, 3, false},
        PairCase{KindId::Nine, 0, 8, 8, 0, false},  // no diagonal rule on nine
        PairCase{KindId::X, 0, 8, 8, 0, true},      // anti-diagonal, no shared row/column/box
        PairCase{KindId::X, 1, 1, 7, 7, true},      // main diagonal
        PairCase{KindId::X, 4, 4, 0, 8, true},      // centre lies on both
        PairCase{KindId::X, 0, 0, 4, 5, false}      // (4,5) lies on neither diagonal
        ));

TEST(ConflictRules, EmptyAndOffBoardCellsNeverConflict) {
  const sudu::Kind& k = sudu::kind(KindId::Nine);
  std::vector<int> values(k.cells(), 0);
  values[1] = 5;
  EXPECT_FALSE(sudu::isIllegal(k, values, 0, 0));
  EXPECT_FALSE(sudu::isIllegal(k, values, -1, 0));
  EXPECT_FALSE(sudu::isIllegal(k, values, 0, 9));
  std::vector<int> tooShort(10, 5);
  EXPECT_FALSE(sudu::isIllegal(k, tooShort, 1, 0));
}

TEST(CompleteSolution, AcceptsOnlyFullGridsKeepingEveryHouse) {
  const sudu::Kind& four = sudu::kind(KindId::Four);
  const std::vector<int> good = {1, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1};
  EXPECT_TRUE(sudu::isCompleteSolution(four, good));

  std::vector<int> hole = good;
  hole[5] = 0;
  EXPECT_FALSE(sudu::isCompleteSolution(four, hole));
  std::vector<int> outOfRange = good;
  outOfRange[5] = 5;
  EXPECT_FALSE(sudu::isCompleteSolution(four, outOfRange));
  // Rows and columns hold, boxes do not.
  const std::vector<int> latinSquare = {1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3};
  EXPECT_FALSE(sudu::isCompleteSolution(four, latinSquare));
  EXPECT_FALSE(sudu::isCompleteSolution(four, std::vector<int>(good.begin(), good.end() - 1)));
}

TEST(CompleteSolution, XNeedsBothDiagonals) {
  // A nine solution whose diagonals repeat digits is no X solution.
  const std::vector<int> nine = {
      6, 8, 1, 5, 4, 2, 9, 3, 7, 4, 3, 9, 7, 8, 1, 2, 5, 6, 7, 2, 5, 6, 3, 9, 8, 4, 1,
      8, 4, 7, 3, 2, 5, 1, 6, 9, 1, 9, 6, 8, 7, 4, 5, 2, 3, 3, 5, 2, 1, 9, 6, 7, 8, 4,
      2, 7, 4, 9, 5, 3, 6, 1, 8, 5, 6, 8, 4, 1, 7, 3, 9, 2, 9, 1, 3, 2, 6, 8, 4, 7, 5};
  EXPECT_TRUE(sudu::isCompleteSolution(sudu::kind(KindId::Nine), nine));
  EXPECT_FALSE(sudu::diagonalsHoldAllDigits(9, nine));
  EXPECT_FALSE(sudu::isCompleteSolution(sudu::kind(KindId::X), nine));
}

}  // namespace
