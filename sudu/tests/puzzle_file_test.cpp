// Reading stored puzzle lines: a good line is kept whole, a bad one refused with
// its reason and nothing of it kept.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sudu/sudu_kind.h"
#include "sudu/sudu_puzzle_file.h"

namespace {

// Feeds text to parsePuzzleLine and parsePuzzleTable for the 4x4 kind and checks what is kept. A
// line yields either a puzzle or an error, and a refused line still reports its level if that
// could be read. The table files bad lines accordingly: refused holds the error under the level it
// names, while problems lists lines with no level and lines that repeat one.
const sudu::Kind& four() { return sudu::kind(sudu::KindId::Four); }

// Must stay exactly as formatPuzzleLine writes it, single spaces included, because the round trip
// compares the whole text.
constexpr const char* kGoodLine = "7 3214412323411432 0210400323010430";

TEST(PuzzleLine, GoodLineKeepsBothGrids) {
  const sudu::PuzzleLine line = sudu::parsePuzzleLine(four(), kGoodLine);
  ASSERT_TRUE(line.puzzle) << line.error;
  EXPECT_EQ(line.level, 7);
  EXPECT_EQ(line.puzzle->answer, (sudu::SuduGrid{3, 2, 1, 4, 4, 1, 2, 3, 2, 3, 4, 1, 1, 4, 3, 2}));
  EXPECT_EQ(line.puzzle->question,
            (sudu::SuduGrid{0, 2, 1, 0, 4, 0, 0, 3, 2, 3, 0, 1, 0, 4, 3, 0}));
  EXPECT_EQ(sudu::formatPuzzleLine(*line.puzzle), kGoodLine);
}

struct BadLine {
  const char* text;
  int level;            // the level the line still names, 0 when none
  const char* because;  // part of the reason given
};

// The quotes keep the empty line visible in a failure message.
void PrintTo(const BadLine& bad, std::ostream* out) { *out << '"' << bad.text << '"'; }

class PuzzleLineRefused : public testing::TestWithParam<BadLine> {};

TEST_P(PuzzleLineRefused, NothingIsKept) {
  const BadLine& bad = GetParam();
  const sudu::PuzzleLine line = sudu::parsePuzzleLine(four(), bad.text);
  EXPECT_FALSE(line.puzzle);
  EXPECT_EQ(line.level, bad.level);
  // Matching a part of the reason leaves the rest of the wording free to change.
  EXPECT_NE(line.error.find(bad.because), std::string::npos) << line.error;
}

// Cells count from 0, so "cell 14 disagrees" means the question's 2 against the answer's 3 in the
// last row. Zero is allowed in a question but not in an answer. The last answer has sound rows and
// columns, but its top left box holds 1, 2, 2, 3; its question is all zeros, so no cell can
// disagree first.
INSTANTIATE_TEST_SUITE_P(
    Faults, PuzzleLineRefused,
    testing::Values(
        BadLine{"", 0, "found 0 fields"},
        BadLine{"7 3214412323411432", 7, "found 2 fields"},
        BadLine{"7 3214412323411432 0210400323010430 1", 7, "found 4 fields"},
        BadLine{"x7 3214412323411432 0210400323010430", 0, "not a number"},
        BadLine{"-7 3214412323411432 0210400323010430", 0, "not a number"},
        BadLine{"0 3214412323411432 0210400323010430", 0, "1 or more"},
        BadLine{"99999999999 3214412323411432 0210400323010430", 0, "too long"},
        BadLine{"7 321441232341143 0210400323010430", 7, "answer has 15 digits"},
        BadLine{"7 32144123234114321 0210400323010430", 7, "answer has 17 digits"},
        BadLine{"7 3214412323411432 021040032301043", 7, "question has 15 digits"},
        BadLine{"7 32144123234114x2 0210400323010430", 7, "answer cell 14 is not a digit"},
        BadLine{"7 3214412323411432 02104003230104.0", 7, "question cell 14 is not a digit"},
        BadLine{"7 3214412323411435 0210400323010430", 7, "answer cell 15 holds 5"},
        BadLine{"7 0214412323411432 0210400323010430", 7, "answer cell 0 holds 0"},
        BadLine{"7 3214412323411432 0210400323010450", 7, "question cell 14 holds 5"},
        BadLine{"7 3214412323411432 0210400323010420", 7, "question cell 14 disagrees"},
        BadLine{"7 1234234134124123 0000000000000000", 7, "answer breaks the rules"}));

TEST(PuzzleTable, ReadsEveryLineAndRefusesEachBadOneAlone) {
  const std::string text =
      "1 3214412323411432 0210400323010430\r\n"
      "\n"
      "2 3214412323411432 0210400323010420\n"
      "junk\n"
      "1 1234341221434321 1000000000000000\n"
      "3 1234341221434321 1200340021000000";  // no final newline
  const sudu::PuzzleTable table = sudu::parsePuzzleTable(four(), text);
  ASSERT_EQ(table.puzzles.size(), 2u);
  // The repeated level 1 has 0 in this cell, so finding 2 shows that it did not replace the first.
  EXPECT_EQ(table.puzzles.at(1).question[1], 2);  // the first line of level 1 is kept
  EXPECT_EQ(table.puzzles.at(3).question[1], 2);
  ASSERT_EQ(table.refused.size(), 1u);
  EXPECT_NE(table.refused.at(2).find("line 3:"), std::string::npos);
  ASSERT_EQ(table.problems.size(), 2u);
  EXPECT_NE(table.problems[0].find("line 4:"), std::string::npos);
  EXPECT_NE(table.problems[1].find("line 5: level 1 repeats"), std::string::npos);
}

}  // namespace
