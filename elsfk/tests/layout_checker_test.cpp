// The checker the shipped layouts are proven with must itself catch what it claims to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/elsfk/layout_check.h"
#include "tools/elsfk/layout_proof.h"
#include "tools/elsfk/layout_solver.h"

namespace {
using namespace elsfk_tools;

// A well-formed file with one plain layout per entry.
std::string goodFile(const std::function<void(std::string& header, std::vector<std::string>& rows)>& edit = {}) {
  std::string text = "# checker fixture\n";
  for (Mode mode : allModes()) {
    const ModeRules& r = rulesOf(mode);
    for (int n = 1; n <= r.entries; ++n) {
      std::string header = std::string("[") + r.name + " " + std::to_string(n) + "]";
      std::vector<std::string> rows(static_cast<size_t>(r.minRows), "1100000000");
      if (edit) edit(header, rows);
      if (header.empty()) continue;
      text += "\n" + header + "\n";
      for (const std::string& row : rows) text += row + "\n";
    }
  }
  return text;
}

TEST(ElsfkLayoutChecker, AcceptsAWellFormedFile) {
  EXPECT_TRUE(checkLayoutFile(goodFile()).problems.empty());
}

TEST(ElsfkLayoutChecker, ReportsEachKindOfFormatFault) {
  struct Fault {
    const char* name;
    std::function<void(std::string&, std::vector<std::string>&)> edit;
    std::string extra;  // appended to the file
    const char* reported;
  };
  const std::vector<Fault> faults = {
      {"short row", [](std::string& h, auto& rows) { if (h == "[level 3]") rows[0] = "110000000"; }, "", "9 characters"},
      {"bad character", [](std::string& h, auto& rows) { if (h == "[level 4]") rows[1] = "11000a0000"; }, "", "holds 'a'"},
      {"special in endgame", [](std::string& h, auto& rows) { if (h == "[endgame 2]") rows[0] = "1200000000"; }, "", "holds '2'"},
      {"special in challenge", [](std::string& h, auto& rows) { if (h == "[challenge 7]") rows[0] = "1200000000"; }, "", "holds '2'"},
      {"missing section", [](std::string& h, auto&) { if (h == "[challenge 15]") h.clear(); }, "", "no [challenge 15]"},
      {"too many level rows", [](std::string& h, auto& rows) { if (h == "[level 5]") rows.resize(14, "1000000000"); }, "", "14 rows"},
      {"too few endgame rows", [](std::string& h, auto& rows) { if (h == "[endgame 9]") rows.resize(3); }, "", "3 rows"},
      {"too many challenge rows", [](std::string& h, auto& rows) { if (h == "[challenge 3]") rows.resize(7, "1000000000"); }, "", "7 rows"},
      {"number out of range", {}, "\n[level 81]\n1000000000\n1000000000\n", "outside 1..80"},
      {"repeated section", {}, "\n[endgame 4]\n1000000000\n1000000000\n1000000000\n1000000000\n", "repeats"},
      {"unknown header", {}, "\n[bonus 1]\n1000000000\n", "bad header"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    LayoutFileCheck check = checkLayoutFile(goodFile(f.edit) + f.extra);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_NE(check.problems[0].find(f.reported), std::string::npos) << check.problems[0];
  }
}

TEST(ElsfkLayoutChecker, PlayRulesRefuseFullRowsAndEmptyTops) {
  EXPECT_TRUE(playProblems(Mode::Level, 3, {"1111101111", "0000100000"}).empty());
  EXPECT_EQ(playProblems(Mode::Level, 3, {"1111111111", "0000100000"}).size(), 1u);
  EXPECT_EQ(playProblems(Mode::Endgame, 3, {"1111011111", "0000000000"}).size(), 1u);
  EXPECT_EQ(playProblems(Mode::Challenge, 3, {"0000000000", "0000000000"}).size(), 2u);
  // Challenge 2 opens with a full row as the game fixes it, and only as it fixes it.
  const Rows* two = fixedLayout(Mode::Challenge, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(playProblems(Mode::Challenge, 2, *two).empty());
  EXPECT_EQ(playProblems(Mode::Challenge, 3, *two).size(), 1u);
  Rows changed = *two;
  changed[1] = "1110000011";
  EXPECT_EQ(playProblems(Mode::Challenge, 2, changed).size(), 1u);
}

TEST(ElsfkLayoutChecker, MeasuresCoveredSealedAndWellCells) {
  struct Case {
    const char* name;
    Rows rows;
    LayoutMeasure expected;  // rows, blocks, specials, covered, sealed, wells
  };
  const std::vector<Case> cases = {
      {"open heap", {"1111111100", "0011111000"}, {2, 13, 0, 0, 0, 0}},
      // A bar over an empty row: the cells under it are covered, but open from the side.
      {"overhang", {"1111001111", "0000000000", "0001111000"}, {3, 12, 0, 6, 0, 0}},
      // A pocket walled in on every side is sealed as well as covered.
      {"cave", {"1110111111", "1111111100"}, {2, 17, 0, 1, 1, 0}},
      // Walled in left and right, open above: a well; the wall counts as a side.
      {"wells", {"0111011111", "0111011112"}, {2, 16, 1, 0, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutMeasure m = measureLayout(c.rows);
    EXPECT_EQ(m.rows, c.expected.rows);
    EXPECT_EQ(m.blocks, c.expected.blocks);
    EXPECT_EQ(m.specials, c.expected.specials);
    EXPECT_EQ(m.covered, c.expected.covered);
    EXPECT_EQ(m.sealed, c.expected.sealed);
    EXPECT_EQ(m.wells, c.expected.wells);
    EXPECT_EQ(m.difficulty(), m.rows + m.specials + m.covered + m.sealed + m.wells);
  }
}

TEST(ElsfkLayoutSolver, ReachesAGoalOnlyWhenThePiecesSuffice) {
  SolveTask task;
  task.kind = SolveTask::Goal::Rows;
  task.goal = 3;
  // Thirty cells cannot come from five pieces of four.
  task.pieces = 5;
  SolveResult few = solveLayout(task);
  EXPECT_FALSE(few.reached);
  EXPECT_LE(few.pieces, 5);
  task.pieces = 14;
  SolveResult enough = solveLayout(task);
  EXPECT_TRUE(enough.reached);
  EXPECT_GE(enough.rowsRemoved, 3);
  EXPECT_GE(enough.pieces, 8);  // at least 30 cells
  EXPECT_GE(enough.score, 30);
}

TEST(ElsfkLayoutSolver, CountsOnlyTheBlocksItsGoalNames) {
  // One special block in an easy bottom row and plain blocks above it.
  SolveTask task;
  task.rows = {"2111111000", "1111110000"};
  task.kind = SolveTask::Goal::Specials;
  task.goal = 1;
  task.pieces = 20;
  SolveResult r = solveLayout(task);
  ASSERT_TRUE(r.reached);
  EXPECT_EQ(r.blocksRemoved, 1);
  task.kind = SolveTask::Goal::AllBlocks;
  r = solveLayout(task);
  ASSERT_TRUE(r.reached);
  EXPECT_EQ(r.blocksRemoved, 13);
}

TEST(ElsfkLayoutSolver, HonoursTheLockLimit) {
  // Fifteen rows open only in the rightmost column: every piece but the long one
  // comes to rest with its box on row 14 or higher, above the challenge's lock limit.
  SolveTask task;
  task.rows = Rows(15, "1111111110");
  task.kind = SolveTask::Goal::Rows;
  task.goal = 20;
  task.pieces = 1;
  for (uint64_t seed = 1; seed < 100; ++seed) {
    if (pieceOrder(seed, 1)[0] != 2) {
      task.seed = seed;
      break;
    }
  }
  task.lockLimitRow = 13;
  EXPECT_EQ(solveLayout(task).pieces, 0) << "no place is left for a piece";
  task.lockLimitRow = 19;
  EXPECT_EQ(solveLayout(task).pieces, 1);
}

TEST(ElsfkLayoutProof, FailsALevelThatCannotBeWonInItsSteps) {
  const Rows rows = {"2200000000", "2200000000"};
  LevelFacts facts{30, 4, false, 10};
  EXPECT_TRUE(proveLayout(Mode::Level, 50, rows, facts).ok);
  facts.steps = 2;  // three pieces fill at most twelve of the sixteen cells
  Proof tight = proveLayout(Mode::Level, 50, rows, facts);
  EXPECT_FALSE(tight.ok);
  EXPECT_NE(tight.why.find("not reached"), std::string::npos) << tight.why;
  facts = {30, 4, false, 100000};  // no finish reaches such a first star
  Proof greedy = proveLayout(Mode::Level, 50, rows, facts);
  EXPECT_FALSE(greedy.ok);
  EXPECT_NE(greedy.why.find("first star"), std::string::npos) << greedy.why;
}

}  // namespace
