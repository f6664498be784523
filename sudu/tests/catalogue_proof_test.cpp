// Proves the shipped sudoku catalogue with the solver: the file format, the
// level counts, the opening puzzles, the given counts per level band, valid
// answers that the questions agree with, exactly one solution for every
// question, nine and X kept apart, and difficulty rising with the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "sudu/sudu_kind.h"
#include "sudu/sudu_puzzle_file.h"
#include "sudu/sudu_rules.h"
#include "tools/sudu/sudu_grader.h"
#include "tools/sudu/sudu_solver.h"

namespace {

using sudu::KindId;

// Both ranges include their ends: the band test loops to lastLevel with <= and accepts givens from
// minGivens to maxGivens.
struct Band {
  int firstLevel, lastLevel, minGivens, maxGivens;
};

// One test parameter, pinned by hand apart from the catalogue. The bands of a kind must run from 1
// to levels without a gap, because a level outside them has its givens checked by nothing.
struct Expected {
  KindId kind;
  int levels;
  std::vector<Band> bands;
  const char* firstAnswer;    // level 1, rows separated by blanks
  const char* firstQuestion;  // level 1, "." = empty
};

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for every test.
const std::vector<Expected>& expectations() {
  static const std::vector<Expected> all = {
      {KindId::Four, 162,
       {{1, 10, 9, 9}, {11, 50, 7, 9}, {51, 80, 6, 8}, {81, 90, 4, 8}, {91, 162, 4, 6}},
       "3214 4123 2341 1432", ".21. 4..3 23.1 .43."},
      {KindId::Six, 100, {{1, 10, 19, 27}, {11, 36, 17, 25}, {37, 100, 8, 10}},
       "352614 421356 615423 143562 536241 264135", ".52.1. 4..356 61542. .435.2 536..1 26.135"},
      {KindId::Nine, 100, {{1, 10, 29, 38}, {11, 60, 26, 32}, {61, 100, 22, 32}},
       "681542937 439781256 725639841 847325169 196874523 352196784 274953618 568417392 "
       "913268475",
       "6815..... 4.97...56 .2..39..1 .4732.... 1.6.7...3 ....9678. 2..95..1. 56...73.2 "
       "...2.847."},
      {KindId::X, 100, {{1, 100, 22, 24}},
       "865743291 342819657 197265843 629187534 518394726 473652189 754926318 931578462 "
       "286431975",
       "...74.... 3..8.96.. ...2..84. ...1..5.. 51....... ..36.21.. ...9..3.. .....8.6. "
       ".....197."},
  };
  return all;
}

// Blanks are skipped and a dot becomes 0, so ".21. 4..3" gives 0 2 1 0 4 0 0 3. Any other
// character is taken as a digit unchecked.
std::vector<int> fromRows(const char* rows) {
  std::vector<int> v;
  for (const char* p = rows; *p; ++p) {
    if (*p == ' ') continue;
    v.push_back(*p == '.' ? 0 : *p - '0');
  }
  return v;
}

// The lambda returns the digit itself, which counts as true unless it is 0. Four level 1 has 2 + 2
// + 3 + 2 = 9 givens, the only count its first band allows.
int givens(const std::vector<int>& question) {
  return static_cast<int>(std::count_if(question.begin(), question.end(), [](int v) { return v; }));
}

class Catalogue : public testing::TestWithParam<Expected> {
 protected:
  // The fatal assertion keeps the next line from dereferencing an empty optional, and GoogleTest
  // then skips the test body too.
  void SetUp() override {
    text_ = eng::readAsset(k().file);
    ASSERT_TRUE(text_) << k().file;
    table_ = sudu::parsePuzzleTable(k(), *text_);
  }
  const sudu::Kind& k() const { return sudu::kind(GetParam().kind); }
  // at() throws for a level the table lacks, so tests that want the level named in the failure
  // check count() first.
  const sudu::PuzzleRecord& level(int n) const { return table_.puzzles.at(n); }

  std::optional<std::string> text_;
  sudu::PuzzleTable table_;
};

TEST_P(Catalogue, EveryLineIsLevelAnswerQuestionInOrder) {
  const int cells = k().cells();
  const std::string n = std::to_string(k().n);
  // For Four this demands 16 digits 1-4, then 16 digits 0-4, where 0 is an empty cell. The level
  // has no leading zero, and regex_match must cover the whole line, so a trailing blank or
  // carriage return fails.
  const std::regex shape("([1-9][0-9]*) ([1-" + n + "]{" + std::to_string(cells) + "}) ([0-" + n +
                         "]{" + std::to_string(cells) + "})");
  ASSERT_FALSE(text_->empty());
  // getline yields the same last line with or without its newline, so the loop below could not
  // notice a missing one.
  EXPECT_EQ(text_->back(), '\n');
  std::istringstream lines(*text_);
  std::string line;
  int expectedLevel = 1;
  while (std::getline(lines, line)) {
    std::smatch m;
    // Fatal, because m[1] holds no level after a failed match.
    ASSERT_TRUE(std::regex_match(line, m, shape)) << "line " << expectedLevel << ": " << line;
    EXPECT_EQ(std::stoi(m[1].str()), expectedLevel);
    ++expectedLevel;
  }
  // The counter ends one past the last level: 162 lines leave it at 163.
  EXPECT_EQ(expectedLevel - 1, GetParam().levels);
  // And the game's own reader takes every line.
  EXPECT_TRUE(table_.problems.empty());
  EXPECT_TRUE(table_.refused.empty());
  // The file, the parsed table and the kind's own level count must all give the same number.
  EXPECT_EQ(table_.puzzles.size(), static_cast<size_t>(GetParam().levels));
  EXPECT_EQ(k().levels, GetParam().levels);
}

TEST_P(Catalogue, LevelOneIsTheOpeningPuzzle) {
  ASSERT_TRUE(table_.puzzles.count(1));
  EXPECT_EQ(level(1).answer, fromRows(GetParam().firstAnswer));
  EXPECT_EQ(level(1).question, fromRows(GetParam().firstQuestion));
}

TEST_P(Catalogue, GivenCountsFollowTheLevelBands) {
  for (const Band& band : GetParam().bands) {
    for (int n = band.firstLevel; n <= band.lastLevel; ++n) {
      ASSERT_TRUE(table_.puzzles.count(n)) << "level " << n;
      const int g = givens(level(n).question);
      EXPECT_GE(g, band.minGivens) << "level " << n;
      EXPECT_LE(g, band.maxGivens) << "level " << n;
    }
  }
}

TEST_P(Catalogue, AnswersAreSolutionsAndQuestionsAgreeWithThem) {
  std::set<std::vector<int>> questions;
  for (const auto& [n, record] : table_.puzzles) {
    EXPECT_TRUE(sudu::isCompleteSolution(k(), record.answer)) << "level " << n;
    // Fatal, since the loop below indexes both vectors by the question's size.
    ASSERT_EQ(record.question.size(), record.answer.size());
    for (size_t i = 0; i < record.question.size(); ++i) {
      if (record.question[i] != 0) {
        EXPECT_EQ(record.question[i], record.answer[i]) << "level " << n << " cell " << i;
      }
    }
    // insert reports false in second when an equal question is already in the set.
    EXPECT_TRUE(questions.insert(record.question).second) << "level " << n << " repeats a puzzle";
  }
}

TEST_P(Catalogue, EveryQuestionHasExactlyTheStoredSolution) {
  for (const auto& [n, record] : table_.puzzles) {
    // A limit of 2 is enough to tell a unique solution from several; counting further would add
    // nothing.
    const sudu::SolveCount c = sudu::countSolutions(k(), record.question, 2);
    ASSERT_EQ(c.solutions, 1) << "level " << n;
    // A question can have a single solution and still be stored with a different answer, so the
    // two are compared as well.
    EXPECT_EQ(c.first, record.answer) << "level " << n;
  }
}


// Graded difficulty, averaged over bands of ten levels, never falls, and the
// last band is harder than the first.
TEST_P(Catalogue, DifficultyRisesWithTheLevel) {
  std::vector<double> means;
  for (int first = 1; first <= GetParam().levels; first += 10) {
    // The last band may be short: Four's 162 levels end with 161-162, whose sum is divided by 2,
    // not 10.
    const int last = std::min(first + 9, GetParam().levels);
    double sum = 0;
    for (int n = first; n <= last; ++n) {
      const sudu::Grade g = sudu::gradePuzzle(k(), level(n).question);
      ASSERT_TRUE(g.unique && g.sound) << "level " << n;
      sum += g.score;
    }
    means.push_back(sum / (last - first + 1));
  }
  // Starts at the second band, as each is compared with the one before; b = 1 is levels 11-20.
  for (size_t b = 1; b < means.size(); ++b) {
    EXPECT_GE(means[b], means[b - 1]) << "levels " << b * 10 + 1 << "-" << b * 10 + 10;
  }
  // The loop accepts equal neighbours, so a completely flat catalogue is only caught here.
  EXPECT_GT(means.back(), means.front());
}

// Test names carry the kind, not the bytes of the expectations.
void PrintTo(const Expected& e, std::ostream* out) { *out << sudu::kind(e.kind).name; }

INSTANTIATE_TEST_SUITE_P(Kinds, Catalogue, testing::ValuesIn(expectations()),
                         [](const testing::TestParamInfo<Expected>& info) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // needs the names to be unique, which binds every kind's name.
                           return std::string(sudu::kind(info.param.kind).name);
                         });

// Nine and X are distinct kinds: no nine answer is an X answer as well.
TEST(NineCatalogue, AnswersNeverKeepTheDiagonals) {
  const sudu::Kind& nine = sudu::kind(KindId::Nine);
  const std::optional<std::string> text = eng::readAsset(nine.file);
  ASSERT_TRUE(text);
  const sudu::PuzzleTable table = sudu::parsePuzzleTable(nine, *text);
  // Without this an empty table would pass, because the loop would check nothing.
  ASSERT_EQ(table.puzzles.size(), 100u);
  for (const auto& [n, record] : table.puzzles) {
    EXPECT_FALSE(sudu::diagonalsHoldAllDigits(9, record.answer)) << "level " << n;
    EXPECT_FALSE(sudu::isCompleteSolution(sudu::kind(KindId::X), record.answer)) << "level " << n;
  }
}

}  // namespace
