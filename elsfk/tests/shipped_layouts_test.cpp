// The layout file the game ships, proven property by property.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "elsfk/elsfk_define.h"
#include "elsfk/tests/expected_levels.h"
#include "engine/testing/log_capture.h"
#include "engine/files.h"
#include "tools/elsfk/layout_check.h"
#include "tools/elsfk/layout_proof.h"

namespace {
using namespace elsfk_tools;

// Reads and parses the game's own layout asset once, then checks it from several sides: format,
// row counts, fixed layouts, special blocks, play rules, rising difficulty and a winning proof for
// each layout. The tests share the one parsed result and look sections up by mode and number. One
// test also runs the game's loader over the same asset and compares it with the checker's reading,
// so the two parsers cannot drift apart unnoticed.
const LayoutFileCheck& shipped() {
  // A function-local static runs the lambda on first use only; later tests in the same process
  // reuse the result.
  static const LayoutFileCheck file = [] {
    std::optional<std::string> text = eng::readAsset(ElsfkDefine::kLayoutAsset);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // lambda that returns one.
    EXPECT_TRUE(text.has_value()) << "no " << ElsfkDefine::kLayoutAsset << " under " << eng::assetRoot();
    return checkLayoutFile(text.value_or(""));
  }();
  return file;
}

// Gives a label such as "endgame 20" for failure messages.
std::string name(Mode mode, int number) {
  return std::string(rulesOf(mode).name) + " " + std::to_string(number);
}

TEST(ShippedLayouts, HoldEverySectionOnceInTheRightFormat) {
  const LayoutFileCheck& file = shipped();
  for (const std::string& p : file.problems) ADD_FAILURE() << p;
  // Together with the loop below this rules out duplicates: 115 sections in total, and each of the
  // 115 expected ones is found.
  EXPECT_EQ(file.sections.size(), 80u + 20u + 15u);
  for (Mode mode : allModes()) {
    for (int n = 1; n <= rulesOf(mode).entries; ++n) {
      const Section* s = file.find(mode, n);
      // Stops the test on a missing section, as the lines below dereference the pointer.
      ASSERT_NE(s, nullptr) << name(mode, n);
      const int rows = static_cast<int>(s->rows.size());
      EXPECT_GE(rows, rulesOf(mode).minRows) << name(mode, n);
      EXPECT_LE(rows, rulesOf(mode).maxRows) << name(mode, n);
      for (const std::string& row : s->rows) {
        EXPECT_EQ(row.size(), 10u) << name(mode, n);
        // npos means that no character falls outside the allowed set. The 2 is accepted in level
        // layouts only.
        EXPECT_EQ(row.find_first_not_of(mode == Mode::Level ? "012" : "01"), std::string::npos)
            << name(mode, n) << ": " << row;
      }
    }
  }
}

TEST(ShippedLayouts, RowCountsStayInsideEachModesRange) {
  struct Range {
    Mode mode;
    int entries, minRows, maxRows;
  };
  // The ranges are written out here instead of taken from rulesOf, so a change to the rules table
  // cannot quietly loosen this test.
  for (Range r : {Range{Mode::Level, 80, 2, 13}, Range{Mode::Endgame, 20, 4, 12}, Range{Mode::Challenge, 15, 4, 6}}) {
    // With no section of a mode, fewest stays 99 and most stays 0, and both range checks would
    // pass; the count is what catches that case.
    int fewest = 99, most = 0, count = 0;
    for (const Section& s : shipped().sections) {
      if (s.mode != r.mode) continue;
      ++count;
      fewest = std::min(fewest, static_cast<int>(s.rows.size()));
      most = std::max(most, static_cast<int>(s.rows.size()));
    }
    EXPECT_EQ(count, r.entries) << rulesOf(r.mode).name;
    EXPECT_GE(fewest, r.minRows) << rulesOf(r.mode).name;
    EXPECT_LE(most, r.maxRows) << rulesOf(r.mode).name;
  }
}

TEST(ShippedLayouts, KeepTheLayoutsTheGameFixes) {
  struct Fixed {
    Mode mode;
    int number;
    std::vector<std::string> rows;
  };
  // These rows must match character for character. They also have to agree with the goals: level
  // 16 holds 4 + 2 + 2 + 2 = 10 special blocks, which is its goal.
  const std::vector<Fixed> fixed = {
      {Mode::Level, 1, {"0000000000", "1111001111", "0000000000", "0001111000"}},
      {Mode::Level, 6, {"0000000000", "1111001111", "0000000000", "0001111000", "0002002000"}},
      {Mode::Level, 16, {"0002222000", "0000220000", "0000220000", "0000220000"}},
      {Mode::Endgame, 1, {"0000111000", "0000010000", "0000010000", "0000010000", "0000110000", "0000010000"}},
      {Mode::Endgame, 20, {"0000000000", "0000111000", "0001111100", "0010000010", "0010101010", "0010000010"}},
      {Mode::Challenge, 1, {"0111111110", "0011111100", "0011111100", "0001111000", "0001111000"}},
      {Mode::Challenge, 2, {"1111111111", "1100000011", "1100000011", "1100000011"}},
      {Mode::Challenge, 15, {"0101101110", "0101101110", "0101101110", "0101101110", "0001101110", "0000001110"}},
  };
  for (const Fixed& f : fixed) {
    const Section* s = shipped().find(f.mode, f.number);
    ASSERT_NE(s, nullptr) << name(f.mode, f.number);
    EXPECT_EQ(s->rows, f.rows) << name(f.mode, f.number);
  }
}

TEST(ShippedLayouts, SpecialBlocksMatchTheGoalAndAppearOnlyWhereTheyCount) {
  for (const ExpectedLevel& e : kExpectedLevels) {
    const Section* s = shipped().find(Mode::Level, e.level);
    ASSERT_NE(s, nullptr);
    // A rows level has no use for special blocks; a special-block level holds exactly its goal.
    EXPECT_EQ(measureLayout(s->rows).specials, e.rowsGoal ? 0 : e.goal) << "level " << e.level;
  }
  for (Mode mode : {Mode::Endgame, Mode::Challenge}) {
    for (int n = 1; n <= rulesOf(mode).entries; ++n) {
      const Section* s = shipped().find(mode, n);
      ASSERT_NE(s, nullptr);
      // Endgame and challenge layouts must not hold any special block.
      EXPECT_EQ(measureLayout(s->rows).specials, 0) << name(mode, n);
    }
  }
}

TEST(ShippedLayouts, EveryLayoutKeepsThePlayRules) {
  int fullRows = 0;
  for (const Section& s : shipped().sections) {
    for (const std::string& p : playProblems(s.mode, s.number, s.rows)) {
      ADD_FAILURE() << name(s.mode, s.number) << ": " << p;
    }
    // Adds 1 for each row without a gap, over all modes.
    for (const std::string& row : s.rows) fullRows += row == "1111111111";
  }
  // The one full row is the product's own opening of challenge 2, gone at the first lock.
  EXPECT_EQ(fullRows, 1);
}

TEST(ShippedLayouts, DifficultyNeverFallsFromOneBandToTheNext) {
  for (Mode mode : allModes()) {
    std::vector<double> bands = bandDifficulties(shipped(), mode);
    // Guards the indexing and the front and back calls below, and makes sure that no band was left
    // out.
    ASSERT_EQ(bands.size(), static_cast<size_t>(rulesOf(mode).entries / rulesOf(mode).bandSize));
    for (size_t i = 1; i < bands.size(); ++i) {
      // Equal neighbours are allowed; only a drop fails.
      EXPECT_GE(bands[i], bands[i - 1]) << rulesOf(mode).name << " band " << i + 1;
    }
    // And the last band is clearly harder than the first.
    EXPECT_GE(bands.back(), 2 * bands.front()) << rulesOf(mode).name;
  }
}

TEST(ShippedLayouts, TheGamesLoaderReadsTheSameTablesWithoutALogLine) {
  ElsfkDefine define;
  // Opened after construction and before the first fill, so it sees just what loading the three
  // tables writes.
  eng::LogCapture log;
  define.addLevel();
  define.addCJLevel();
  define.addMDLevel();
  EXPECT_TRUE(log.lines.empty()) << log.all();
  for (const Section& s : shipped().sections) {
    // A pointer, since a reference could not be set inside the switch. The cases cover all three
    // modes, so it is set before it is read.
    const ElsfkLayout* loaded = nullptr;
    switch (s.mode) {
      case Mode::Level: loaded = &define.levelLayout(s.number); break;
      case Mode::Endgame: loaded = &define.endgameLayout(s.number); break;
      case Mode::Challenge: loaded = &define.challengeLayout(s.number); break;
    }
    EXPECT_EQ(*loaded, s.rows) << name(s.mode, s.number);
  }
}

// Every layout proves playable: the solver wins it under each of its piece orders.
// One test per band, so the proofs run side by side.
struct Band {
  Mode mode;
  // Both ends are included, and numbers start at 1.
  int first, last;
};
std::vector<Band> allBands() {
  std::vector<Band> bands;
  for (Mode mode : allModes()) {
    const ModeRules& r = rulesOf(mode);
    for (int first = 1; first <= r.entries; first += r.bandSize) {
      // The minimum cuts the last band short when the size does not divide the entries: 15 entries
      // in bands of 4 would end with 13..15.
      bands.push_back({mode, first, std::min(first + r.bandSize - 1, r.entries)});
    }
  }
  return bands;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Band. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Band& b, std::ostream* os) {
  *os << rulesOf(b.mode).name << " " << b.first << ".." << b.last;
}

class ShippedLayoutBand : public ::testing::TestWithParam<Band> {};

TEST_P(ShippedLayoutBand, ProvesPlayable) {
  const Band band = GetParam();
  for (int n = band.first; n <= band.last; ++n) {
    const Section* s = shipped().find(band.mode, n);
    ASSERT_NE(s, nullptr) << name(band.mode, n);
    // Only level layouts have steps, a goal and stars to pass on; the other modes hand over the
    // default facts.
    LevelFacts facts;
    if (band.mode == Mode::Level) {
      // The table starts at level 1, hence n - 1.
      const ExpectedLevel& e = kExpectedLevels[static_cast<size_t>(n - 1)];
      // The values are positional: steps, goal, whether the goal is rows, and the first star's
      // value. The steps are kept as text and need converting.
      facts = {std::stoi(e.steps), e.goal, e.rowsGoal, e.star1};
    }
    Proof proof = proveLayout(band.mode, n, s->rows, facts);
    // A failed proof does not end the loop, so one run reports every unplayable layout in the
    // band.
    EXPECT_TRUE(proof.ok) << name(band.mode, n) << ": " << proof.why;
  }
}

// Test names may hold only letters, digits and underscores and must be unique, so the generator
// joins mode, first and last with underscores instead of the dots that PrintTo uses.
INSTANTIATE_TEST_SUITE_P(All, ShippedLayoutBand, ::testing::ValuesIn(allBands()),
                         [](const ::testing::TestParamInfo<Band>& info) {
                           return std::string(rulesOf(info.param.mode).name) + "_" +
                                  std::to_string(info.param.first) + "_" + std::to_string(info.param.last);
                         });

}  // namespace
