// The solver and the grader that the catalogue proofs rest on.
#include <gtest/gtest.h>

#include <vector>

#include "sudu/sudu_kind.h"
#include "tools/sudu/sudu_grader.h"
#include "tools/sudu/sudu_solver.h"

namespace {

using sudu::KindId;

// Turns each character into one cell, so '0' becomes 0, an empty cell. Length and characters go
// unchecked: the text must hold digits only, 16 for a four board and 81 for a nine.
std::vector<int> digits(const char* text) {
  std::vector<int> v;
  for (const char* p = text; *p; ++p) v.push_back(*p - '0');
  return v;
}

const sudu::Kind& kindOf(KindId id) { return sudu::kind(id); }

constexpr const char* kFourAnswer = "1234341221434321";
constexpr const char* kNineQuestion =
    "681500000409700056020039001047320000106070003000096780200950010560007302000208470";
constexpr const char* kNineAnswer =
    "681542937439781256725639841847325169196874523352196784274953618568417392913268475";
// A well-known very hard nine puzzle with one solution.
constexpr const char* kHardNine =
    "800000000003600000070090200050007000000045700000100030001000068008500010090000400";

TEST(Solver, CountsEveryFourGrid) {
  // The limit of 1000 lies well above 288, so the count is the full total and not a cut-off.
  const sudu::SolveCount c =
      sudu::countSolutions(kindOf(KindId::Four), std::vector<int>(16, 0), 1000);
  EXPECT_EQ(c.solutions, 288);
}

TEST(Solver, FindsBothSolutionsOfASwappableRectangle) {
  // Cells (0,0) (0,2) (1,0) (1,2) hold 1 3 / 3 1: swapping them keeps every house.
  std::vector<int> q = digits(kFourAnswer);
  for (int cell : {0, 2, 4, 6}) q[cell] = 0;
  EXPECT_EQ(sudu::countSolutions(kindOf(KindId::Four), q, 2).solutions, 2);
  // The higher limit shows that two is the real total; the call above would also give 2 if it had
  // merely stopped at its limit.
  EXPECT_EQ(sudu::countSolutions(kindOf(KindId::Four), q, 10).solutions, 2);
}

TEST(Solver, ClashingGivensHaveNoSolution) {
  std::vector<int> q(16, 0);
  q[0] = 1;
  // Index 5 is row 1, column 1 (5 / 4 and 5 % 4), so it shares neither row nor column with cell 0.
  q[5] = 1;  // same box
  EXPECT_EQ(sudu::countSolutions(kindOf(KindId::Four), q, 2).solutions, 0);
}

TEST(Solver, SolvesUnderTheKindsOwnRules) {
  const sudu::SolveCount nine =
      sudu::countSolutions(kindOf(KindId::Nine), digits(kNineQuestion), 2);
  EXPECT_EQ(nine.solutions, 1);
  EXPECT_EQ(nine.first, digits(kNineAnswer));
  // Its only completion breaks the diagonals, so as an X puzzle it has none.
  EXPECT_EQ(sudu::countSolutions(kindOf(KindId::X), digits(kNineQuestion), 2).solutions, 0);
}

TEST(Grader, LastCellIsAFullHouse) {
  std::vector<int> q = digits(kNineAnswer);
  // Index 40 is the centre, row 4 and column 4. Its row, column and box each lack only the 7.
  q[40] = 0;
  const sudu::Grade g = sudu::gradePuzzle(kindOf(KindId::Nine), q);
  EXPECT_TRUE(g.unique);
  EXPECT_TRUE(g.sound);
  EXPECT_EQ(g.hardest, sudu::Technique::FullHouse);
  EXPECT_EQ(g.uses[static_cast<int>(sudu::Technique::FullHouse)], 1);
}

TEST(Grader, HardPuzzleNeedsMoreThanAnEasyOne) {
  const sudu::Grade easy = sudu::gradePuzzle(kindOf(KindId::Nine), digits(kNineQuestion));
  const sudu::Grade hard = sudu::gradePuzzle(kindOf(KindId::Nine), digits(kHardNine));
  // Stops here if either puzzle fails to be unique, since the comparisons below are meant for
  // graded puzzles.
  ASSERT_TRUE(easy.unique && hard.unique);
  EXPECT_TRUE(easy.sound);
  EXPECT_TRUE(hard.sound);
  // Relies on the order of the Technique values: harder techniques must come later.
  EXPECT_LE(easy.hardest, sudu::Technique::NakedSingle);
  EXPECT_EQ(hard.hardest, sudu::Technique::Trial);
  EXPECT_GT(hard.score, 2 * easy.score);
}

TEST(Grader, GradesOnlyPuzzlesWithOneSolution) {
  std::vector<int> q = digits(kFourAnswer);
  // Emptying the swappable rectangle leaves two solutions.
  for (int cell : {0, 2, 4, 6}) q[cell] = 0;
  EXPECT_FALSE(sudu::gradePuzzle(kindOf(KindId::Four), q).unique);
}

}  // namespace
