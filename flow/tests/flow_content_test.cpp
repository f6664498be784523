// The shipped level table, proven again from the file itself by the solver.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/files.h"
#include "flow/flow_grid.h"
#include "flow/flow_level_install.h"
#include "tools/flow/drag_replay.h"
#include "tools/flow/level_table.h"
#include "tools/flow/solution_counter.h"
#include "tools/flow/symmetry.h"

namespace {

using flowtool::LevelTable;
using flowtool::TableLevel;

// An asset that can't be read becomes an empty string, so any complaint is left to the parsers
// that take this text.
const std::string& shippedText() {
  static const std::string text = [] {
    auto t = eng::readAsset(flow::kLevelFile);
    return t ? *t : std::string();
  }();
  return text;
}

// Read once per test process; measured only where a test needs the figures.
LevelTable readShipped() {
  std::string why;
  auto read = flowtool::readTable(shippedText(), &why);
  if (!read) {
    // ADD_FAILURE, since the fatal ASSERT macros don't compile in a function that returns a value.
    // The running test is marked failed but carries on with an empty table.
    ADD_FAILURE() << "level file: " << why;
    return LevelTable{};
  }
  return *read;
}

const LevelTable& table() {
  static const LevelTable t = readShipped();
  return t;
}

// Parses the text a second time, so the levels in table() stay unmeasured. Read difficulty figures
// through this one.
const LevelTable& measured() {
  static const LevelTable t = [] {
    LevelTable m = readShipped();
    flowtool::measureTable(m, 4);
    return m;
  }();
  return t;
}

// The pointers go into the table passed in, which must outlive the result. Both static tables do;
// a temporary would leave them dangling.
std::vector<const TableLevel*> allLevels(const LevelTable& from = table()) {
  std::vector<const TableLevel*> out;
  for (const auto& size : from.bySize) {
    for (const TableLevel& t : size) out.push_back(&t);
  }
  return out;
}

TEST(FlowContent, KeysAreTheFourHundredInStoreOrder) {
  flow::LevelFile file = flow::parseLevelFile(shippedText());
  ASSERT_TRUE(file.problems.empty()) << file.problems.front();
  std::vector<std::string> keys;
  for (const auto& [key, value] : file.levels) keys.push_back(key);
  std::vector<std::string> expected;
  for (int kind = 0; kind < 4; ++kind) {
    for (int slot = 1; slot <= 100; ++slot) {
      expected.push_back("level" + std::to_string(kind) + "_" + std::to_string(slot));
    }
  }
  // Comparing whole lists catches a missing, extra, doubled or misplaced key. The order runs
  // level0_1 to level0_100, then level1_1, up to level3_100.
  EXPECT_EQ(keys, expected);
}

TEST(FlowContent, FixedRowsStandAsTheyAlwaysWere) {
  const std::map<std::string, std::string> rows = {
      {"level0_1", "13,11;21,24;19,20;8,6;10,14"},
      {"level0_2", "0,6;16,23;8,17;22,5"},
      {"level1_1", "7,20;4,23;0,22;21,12"},
      {"level0_21", "25,22;7,19;11,23;17,20;10,14"},
      {"level0_41", "12,8;41,28;11,9;5,34;27,6;24,18"},
      {"level0_61", "1,60;14,25;20,22;42,6;45,39;54,12"},
      {"level0_81", "34,76;58,53;51,49;80,77;40,50;25,13;59,44;24,66;65,12"},
      {"level3_16", "0,14;9,12;1,8"},
      {"level3_100", "45,64;10,66;24,76;25,13;69,22;67,33;68,60"},
  };
  flow::LevelFile file = flow::parseLevelFile(shippedText());
  std::map<std::string, std::string> shipped(file.levels.begin(), file.levels.end());
  // operator[] turns an absent key into an empty value, so a lost row fails under its own key and
  // the loop goes on.
  for (const auto& [key, value] : rows) EXPECT_EQ(shipped[key], value) << key;
}

// Each size's counts add up to 80, such as 4 + 50 + 25 + 1 for 5 x 5, so this also fixes how many
// levels a size has. Giving one level another pair count shifts two entries here.
TEST(FlowContent, PairCountsPerSizeFollowTheTable) {
  // pairs -> levels, per board size; 5 x 5 level 75 (never stored before) has 4.
  const std::vector<std::map<int, int>> expected = {
      {{3, 4}, {4, 50}, {5, 25}, {6, 1}},          {{3, 2}, {4, 14}, {5, 40}, {6, 24}},
      {{4, 1}, {5, 24}, {6, 28}, {7, 23}, {8, 4}}, {{5, 2}, {6, 20}, {7, 34}, {8, 20}, {9, 4}},
      {{6, 3}, {7, 11}, {8, 39}, {9, 27}},
  };
  ASSERT_EQ(table().bySize.size(), 5u);
  for (size_t w = 0; w < 5; ++w) {
    std::map<int, int> mix;
    for (const TableLevel& t : table().bySize[w]) ++mix[static_cast<int>(t.puzzle.pairs.size())];
    EXPECT_EQ(mix, expected[w]) << "board " << 5 + w;
  }
  const TableLevel& mended = table().bySize[0][74];
  EXPECT_EQ(mended.key, "level3_15");
  EXPECT_GE(mended.puzzle.pairs.size(), 4u);
  EXPECT_LE(mended.puzzle.pairs.size(), 5u);
}

TEST(FlowContent, EveryLevelIsSolvedByPathsCoveringEveryCell) {
  // Without this count an empty table would pass, as the loop would have nothing to test.
  ASSERT_EQ(allLevels().size(), 400u);
  for (const TableLevel* t : allLevels()) {
    auto solution = flowtool::findSolution(t->puzzle);
    ASSERT_TRUE(solution) << t->key << " has no solution";
    // The game's own checker goes over the answer again, so a solver bug can't vouch for itself.
    flow::PathCheck check = flow::checkSolution(t->puzzle.n, t->puzzle.pairs, *solution);
    EXPECT_TRUE(check.ok()) << t->key << ": " << check.describe();
  }
}

TEST(FlowContent, EverySolutionCanBeDrawnByDragsOnTheGamesBoard) {
  for (const TableLevel* t : allLevels()) {
    auto solution = flowtool::findSolution(t->puzzle);
    ASSERT_TRUE(solution) << t->key;
    std::string why;
    EXPECT_TRUE(flowtool::solvesByDrags(t->puzzle, *solution, &why)) << t->key << ": " << why;
  }
}

// In the first set path 0 stops at 3, one cell short of its partner 4. In the second both pairs
// are joined, but only 10 of 25 cells are covered. The reason text must tell the two apart.
TEST(FlowContent, DragsThatLeaveAPairApartOrCellsBareAreRefused) {
  flowtool::Puzzle p{5, {{0, 4}, {20, 24}}};
  const flowtool::Paths open = {{0, 1, 2, 3}, {20, 21, 22, 23, 24}};
  std::string why;
  EXPECT_FALSE(flowtool::solvesByDrags(p, open, &why));
  EXPECT_NE(why.find("path 0"), std::string::npos) << why;
  const flowtool::Paths joined = {{0, 1, 2, 3, 4}, {20, 21, 22, 23, 24}};
  EXPECT_FALSE(flowtool::solvesByDrags(p, joined, &why));
  EXPECT_NE(why.find("not covered"), std::string::npos) << why;
}

TEST(FlowContent, EveryMadeLevelHasExactlyOneSolution) {
  for (const TableLevel* t : allLevels(measured())) {
    if (t->fixed) continue;
    // A second solution already disproves uniqueness, so there is no need to count past two.
    EXPECT_EQ(flowtool::countSolutions(t->puzzle, 2).solutions, 1u) << t->key;
    // The logic solver's whole proof agrees.
    EXPECT_EQ(t->difficulty.solutions, 1) << t->key;
    EXPECT_FALSE(t->difficulty.gaveUp) << t->key;
  }
}

TEST(FlowContent, DifficultyRisesWithinEachSize) {
  for (const auto& size : measured().bySize) {
    // Starts afresh for each size, so a bigger board may open easier than the smaller one ended.
    // Fixed levels are skipped, so the made levels on either side of one are compared directly.
    const TableLevel* before = nullptr;
    double firstBlock = 0, lastBlock = 0;
    for (const TableLevel& t : size) {
      if (t.fixed) continue;
      if (before) {
        EXPECT_GE(t.difficulty.score, before->difficulty.score)
            << t.key << " (level " << t.level << ") is easier than " << before->key;
      }
      before = &t;
      // These are block totals, not averages: 5 guesses over levels 1 to 20 demand more than 25
      // over those past 60.
      if (t.level <= 20) firstBlock += static_cast<double>(t.difficulty.guesses);
      if (t.level > 60) lastBlock += static_cast<double>(t.difficulty.guesses);
    }
    // Not only ordered: the last levels take a real search where the first take little.
    EXPECT_GT(lastBlock, firstBlock + 20) << "board " << size.front().puzzle.n;
  }
}

TEST(FlowContent, NoLevelRepeatsAnotherTurnedOrMirrored) {
  std::map<std::string, std::string> seen;
  for (const TableLevel* t : allLevels()) {
    // emplace keeps the first level with a given text and hands back that entry, so the message
    // can name the earlier twin.
    auto [at, fresh] = seen.emplace(flowtool::canonicalText(t->puzzle), t->key);
    EXPECT_TRUE(fresh) << t->key << " repeats " << at->second;
  }
}

}  // namespace
