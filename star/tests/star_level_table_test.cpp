/*
 * Checks how level text becomes boards: the parser fills a map from level to 100 cell values, and
 * a board model is then built from one entry. Lines that are refused must cost only themselves, so
 * the tests look at the returned count, the map and the log together. The log is caught by a sink
 * installed for the life of a local object, which therefore has to be created before the call
 * under test. Small helpers build well-formed lines that the tests then spoil in one place.
 */
#include "star/star_level_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Collects the log while a test runs.
class LogLines {
 public:
  // The sink captures this, so the object must stay where it is while installed.
  LogLines() {
    previous_ = eng::setLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  // Puts the earlier sink back. Nested collectors must end in reverse order, which local variables
  // do by themselves.
  ~LogLines() { eng::setLogSink(std::move(previous_)); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  eng::LogSink previous_;
};

// 100 cells: column 0 all colour 1, the rest empty.
std::string cells(char first = '1') { return std::string(10, first) + std::string(90, '6'); }

std::string line(int level, const std::string& digits) { return std::to_string(level) + " " + digits; }

TEST(StarLevelTable, ReadsLevelAndCellsInColumnRowOrder) {
  LogLines log;
  StarLevelBoards boards;
  std::string digits(100, '6');
  digits[0] = '0';   // column 0, row 0
  digits[1] = '3';   // column 0, row 1
  // Cells run up one column before the next begins: index = column * 10 + row, so 10 is the bottom
  // of column 1.
  digits[10] = '4';  // column 1, row 0
  EXPECT_EQ(parseStarLevelBoards(line(7, digits) + "\n", boards), 1);
  ASSERT_EQ(boards.count(7), 1u);
  EXPECT_THAT(boards[7], SizeIs(100));
  const StarBoardModel board = starBoardFromLevel(boards[7]);
  EXPECT_EQ(board.colourAt(0, 0), 0);
  EXPECT_EQ(board.colourAt(0, 1), 3);
  EXPECT_EQ(board.colourAt(1, 0), 4);
  EXPECT_FALSE(board.hasStar(1, 1));  // 6 leaves the cell empty
  EXPECT_EQ(board.starCount(), 3);
  EXPECT_TRUE(log.lines().empty());
}

// Twenty thousand bad lines once wrote twenty thousand log lines.
TEST(StarLevelTable, ManyBadLinesAreLoggedInOneLineWithTheirCount) {
  LogLines log;
  StarLevelBoards boards;
  std::string text = line(1, cells()) + "\n";
  for (int i = 0; i < 20000; ++i) text += line(2, cells('9')) + "\n";
  EXPECT_EQ(parseStarLevelBoards(text, boards), 1);
  ASSERT_THAT(log.lines(), SizeIs(1));
  EXPECT_THAT(log.lines()[0], HasSubstr("star/levels.txt: 20000 lines refused: line 2: "));
  EXPECT_THAT(log.lines()[0], HasSubstr("and 19997 more"));
}

TEST(StarLevelTable, RefusesEachMalformedLineWithOneLogLineAndLoadsTheRest) {
  struct Bad {
    std::string text;
    const char* why;
  };
  // Accepted cell values are 0 to 4 for colours and 6 for empty; 5 and 7 to 9 are refused. The
  // twenty-digit level overflows a 64-bit integer and must count as out of range, not wrap into a
  // valid level.
  const Bad bad[] = {
      {line(2, cells().substr(1)), "not 100 cells"},
      {line(2, cells() + "1"), "not 100 cells"},
      {line(2, cells().substr(0, 50) + "x" + cells().substr(51)), "not a digit"},
      {line(2, cells().substr(0, 50) + " " + cells().substr(51)), "not a digit"},
      {line(2, cells('5')), "cell value"},
      {line(2, cells('7')), "cell value"},
      {line(2, cells('8')), "cell value"},
      {line(2, cells('9')), "cell value"},
      {line(0, cells()), "out of range"},
      {line(76, cells()), "out of range"},
      {"99999999999999999999 " + cells(), "out of range"},
      {"-3 " + cells(), "no level number"},
      {"level " + cells(), "no level number"},
      {"4", "no cells"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    LogLines log;
    StarLevelBoards boards;
    // The bad line stands between two good ones, so a parser that stops at it would lose level 3.
    const std::string text = line(1, cells()) + "\n" + b.text + "\n" + line(3, cells('2')) + "\n";
    EXPECT_EQ(parseStarLevelBoards(text, boards), 2);
    EXPECT_EQ(boards.count(1) + boards.count(3), 2u);
    EXPECT_EQ(boards.size(), 2u);
    ASSERT_THAT(log.lines(), SizeIs(1));
    EXPECT_THAT(log.lines()[0], HasSubstr("line 2"));
    EXPECT_THAT(log.lines()[0], HasSubstr(b.why));
  }
}

// The first board wins in both cases, but only a repeat within one text is worth a log line.
TEST(StarLevelTable, KeepsTheFirstBoardOfALevel) {
  LogLines log;
  StarLevelBoards boards;
  const std::string text = line(5, cells('1')) + "\n" + line(5, cells('2')) + "\n";
  EXPECT_EQ(parseStarLevelBoards(text, boards), 1);
  EXPECT_EQ(boards[5][0], 1);
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("level 5 given twice")));

  // Loading into a map that already holds the level keeps the board it has, quietly.
  LogLines again;
  boards[6] = std::vector<int>(100, 3);
  // The result counts boards added: level 6 is already held and level 8 is new, so it is 1. The
  // last line has no line break and is still read.
  EXPECT_EQ(parseStarLevelBoards(line(6, cells('4')) + "\n" + line(8, cells('4')), boards), 1);
  EXPECT_EQ(boards[6][0], 3);
  EXPECT_EQ(boards[8][0], 4);
  EXPECT_TRUE(again.lines().empty());
}

TEST(StarLevelTable, SkipsBlankLinesAndCarriageReturns) {
  LogLines log;
  StarLevelBoards boards;
  const std::string text = "\r\n" + line(1, cells()) + "\r\n   \n\t" + line(2, cells()) + "  \r\n";
  EXPECT_EQ(parseStarLevelBoards(text, boards), 2);
  EXPECT_TRUE(log.lines().empty());
}

TEST(StarLevelTable, MissingFileLoadsNothing) {
  LogLines log;
  StarLevelBoards boards;
  EXPECT_EQ(loadStarLevelBoards(boards, "star/no_such_levels.txt"), 0);
  EXPECT_TRUE(boards.empty());
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("star/no_such_levels.txt")));
}

// A missing board gives an empty result and a log line, so the caller can tell it from a board
// without stars. Level 1 is found and logs nothing.
TEST(StarLevelTable, LevelWithoutABoardIsReportedNotPlayedEmpty) {
  LogLines log;
  StarLevelBoards boards;
  parseStarLevelBoards(line(1, cells()) + "\n" + line(2, cells('9')) + "\n", boards);
  ASSERT_TRUE(starLevelBoard(boards, 1));
  EXPECT_EQ(starLevelBoard(boards, 1)->starCount(), 10);
  EXPECT_FALSE(starLevelBoard(boards, 2));  // its line was refused
  EXPECT_FALSE(starLevelBoard(boards, 0));
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("line 2"), HasSubstr("no board for level 2"),
                                       HasSubstr("no board for level 0")));
}

TEST(StarLevelTable, BoardFromAShortTableStaysInBounds) {
  // The four values fill rows 0 to 3 of column 0: two 1s, a gap and a 2, so three stars. Cells
  // beyond the list stay empty, and an empty list gives an empty board.
  const StarBoardModel board = starBoardFromLevel({1, 1, 6, 2});
  EXPECT_EQ(board.starCount(), 3);
  EXPECT_EQ(board.colourAt(0, 3), 2);
  EXPECT_EQ(starBoardFromLevel({}).starCount(), 0);
}

}  // namespace
