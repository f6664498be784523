// The map boards as shipped in assets/star/levels.txt, re-proven here: every
// board is well formed and the solver clears it, and its clearing sequence
// is replayed through the board model to an empty board.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/files.h"
#include "engine/log.h"
#include "star/star_level_table.h"
#include "tools/star/star_level_solver.h"

namespace {

// The solver gets this many boards to expand per level; the shipped boards
// need far fewer, so running out means the board is not proven.
constexpr std::int64_t kNodeLimit = 200000;

const StarLevelBoards& shippedBoards() {
  static const StarLevelBoards boards = [] {
    StarLevelBoards b;
    loadStarLevelBoards(b);
    return b;
  }();
  return boards;
}

TEST(StarShippedLevels, FileHoldsLevelsOneToSeventyFiveOnePerLine) {
  std::vector<std::string> logged;
  const eng::LogSink previous = eng::setLogSink([&](const std::string& l) { logged.push_back(l); });
  StarLevelBoards boards;
  const int added = loadStarLevelBoards(boards);
  eng::setLogSink(previous);
  EXPECT_EQ(added, kStarLevelCount);
  EXPECT_TRUE(logged.empty()) << logged.front();

  const auto text = eng::readAsset(kStarLevelFile);
  ASSERT_TRUE(text);
  std::istringstream lines(*text);
  std::string l;
  int count = 0;
  while (std::getline(lines, l)) {
    ++count;
    EXPECT_EQ(l.rfind(std::to_string(count) + " ", 0), 0u) << "line " << count;
  }
  EXPECT_EQ(count, kStarLevelCount);
}

TEST(StarShippedLevels, BoardOneIsTheGivenBoard) {
  // Column 0 to column 9, each rows 0-9.
  const char* const columns[10] = {"1111111111", "1322222222", "1211111111", "1213222222", "1212111111",
                                   "1212132222", "1212121111", "1212121333", "1212121311", "1212121313"};
  std::vector<int> expected;
  for (const char* column : columns) {
    for (int row = 0; row < 10; ++row) expected.push_back(column[row] - '0');
  }
  ASSERT_EQ(shippedBoards().count(1), 1u);
  EXPECT_EQ(shippedBoards().at(1), expected);
  const StarBoardModel board = starBoardFromLevel(shippedBoards().at(1));
  std::map<int, int> byColour;
  for (int v : board.cells()) ++byColour[v];
  EXPECT_EQ(byColour, (std::map<int, int>{{1, 55}, {2, 36}, {3, 9}}));
}

class StarShippedLevel : public ::testing::TestWithParam<int> {
 protected:
  const std::vector<int>& values() {
    const auto found = shippedBoards().find(GetParam());
    if (found == shippedBoards().end()) {
      ADD_FAILURE() << "level " << GetParam() << " missing";
      static const std::vector<int> none;
      return none;
    }
    return found->second;
  }
};

TEST_P(StarShippedLevel, IsWellFormed) {
  const std::vector<int>& cells = values();
  ASSERT_EQ(cells.size(), 100u);
  std::set<int> colours;
  int empty = 0;
  for (int v : cells) {
    EXPECT_TRUE((v >= 0 && v <= 4) || v == 6) << v;
    if (v == 6) {
      ++empty;
    } else {
      colours.insert(v);
    }
  }
  EXPECT_GE(colours.size(), 2u);
  EXPECT_LE(colours.size(), 5u);
  EXPECT_LE(empty, 68);

  // In every column the empty cells lie above all its stars, and whole empty
  // columns stand only at the edges.
  std::vector<bool> columnUsed;
  for (int c = 0; c < 10; ++c) {
    bool gap = false;
    for (int r = 0; r < 10; ++r) {
      const bool star = cells[c * 10 + r] != 6;
      EXPECT_FALSE(star && gap) << "floating star at column " << c << " row " << r;
      gap = gap || !star;
    }
    columnUsed.push_back(cells[c * 10] != 6);
  }
  int first = 0;
  while (first < 10 && !columnUsed[first]) ++first;
  int last = 9;
  while (last >= 0 && !columnUsed[last]) --last;
  for (int c = first; c <= last; ++c) EXPECT_TRUE(columnUsed[c]) << "empty column " << c << " between stars";
}

TEST_P(StarShippedLevel, SolverClearsItAndTheTapsReplayToAnEmptyBoard) {
  const StarBoardModel start = starBoardFromLevel(values());
  const StarSolveResult result = solveStarBoard(start, kStarLevelMinGroup, kNodeLimit);
  ASSERT_TRUE(result.cleared) << "not proven after " << result.nodes << " boards";

  StarBoardModel board = start;
  for (size_t i = 0; i < result.taps.size(); ++i) {
    const StarCell tap = result.taps[i];
    SCOPED_TRACE(testing::Message() << "tap " << i << " at " << tap.column << "," << tap.row);
    ASSERT_GE(board.groupAt(tap.column, tap.row).size(), 3u);
    ASSERT_TRUE(board.popGroup(tap.column, tap.row, kStarLevelMinGroup));
  }
  EXPECT_TRUE(board.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, StarShippedLevel, ::testing::Range(1, kStarLevelCount + 1));

}  // namespace
