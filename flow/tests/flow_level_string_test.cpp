/*
 * Pins down the text form of a level, cell pairs written as "a,b" and parted by ';', first through
 * the free parser and then through the board's own loader. The parser is told how many cells the
 * board has and refuses the whole text for one fault. The loader works that number out from the
 * global sectionIndex, so a test must set the global before it loads.
 */
#include "flow/flow_level_string.h"

#include <gtest/gtest.h>

#include "flow/flow_global.h"
#include "flow/flow_level_data.h"
#include "engine/testing/log_capture.h"

namespace {

using flow::FlowPair;

TEST(FlowLevelString, ReadsPairsInWrittenOrder) {
  auto pairs = flow::parseLevelString("13,11;21,24;19,20;8,6;10,14", 25);
  ASSERT_TRUE(pairs);
  EXPECT_EQ(*pairs, (std::vector<FlowPair>{{13, 11}, {21, 24}, {19, 20}, {8, 6}, {10, 14}}));
  EXPECT_EQ(flow::formatLevelString(*pairs), "13,11;21,24;19,20;8,6;10,14");
}

TEST(FlowLevelString, EmptyTextIsALevelWithoutPairs) {
  auto pairs = flow::parseLevelString("", 25);
  ASSERT_TRUE(pairs);
  EXPECT_TRUE(pairs->empty());
}

TEST(FlowLevelString, EdgeCellsOfTheBoardAreAccepted) {
  // With 81 cells the numbers run from 0 to 80, so 80 is the last one accepted. A leading zero
  // within two digits is allowed: 05 reads as 5.
  auto pairs = flow::parseLevelString("0,80;05,79", 81);
  ASSERT_TRUE(pairs);
  EXPECT_EQ(*pairs, (std::vector<FlowPair>{{0, 80}, {5, 79}}));
}

struct Malformed {
  const char* text;
  const char* why;  // a part of the reason given
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Malformed.
void PrintTo(const Malformed& m, std::ostream* os) { *os << '"' << m.text << '"'; }

class FlowMalformedLevel : public testing::TestWithParam<Malformed> {};

TEST_P(FlowMalformedLevel, IsRefusedWholeWithAReason) {
  std::string why;
  auto pairs = flow::parseLevelString(GetParam().text, 25, &why);
  EXPECT_FALSE(pairs) << GetParam().text;
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << "reason: " << why;
}

// All are judged on 25 cells. 13,110 must fail for its digits although 110 is off the board too.
// The last text has ten pairs over the distinct cells 0 to 19, so only the limit of nine can
// refuse it.
INSTANTIATE_TEST_SUITE_P(
    Table, FlowMalformedLevel,
    testing::Values(Malformed{"13,110;21,24", "3 digits"},             // three-digit number
                    Malformed{"13,11;21,24;", "ends where a number"},  // trailing separator
                    Malformed{"13,11;;21,24", "number is expected"},   // doubled separator
                    Malformed{"13,,11", "number is expected"},         // doubled comma
                    Malformed{"13,11;2a,24", "',' is expected"},       // letter in a number
                    Malformed{"13,11;x,24", "found 'x'"},              // letter for a number
                    Malformed{"13,11 ;21,24", "';' is expected"},      // white space
                    Malformed{"13,11,12;21,24", "';' is expected"},    // more numbers than pairs
                    Malformed{"13;11", "',' is expected"},             // a pair of one number
                    Malformed{"-1,3", "found '-'"},                    // sign
                    Malformed{"13,25", "off a board"},                 // cell past the last
                    Malformed{"13,11;11,4", "two balls"},              // cell used twice
                    Malformed{"0,1;2,3;4,5;6,7;8,9;10,11;12,13;14,15;16,17;18,19", "more than 9"}),
    [](const testing::TestParamInfo<Malformed>& info) {
      // Test names may hold only letters, digits and underscores, so the index is used and not the
      // text.
      return "case" + std::to_string(info.index);
    });

// The board's pair list never takes a malformed level, and says so once.
TEST(FlowLevelData, MalformedTextLeavesAnEmptyPairListAndOneLogLine) {
  sectionIndex = 1;
  for (const char* text : {"13,110;21,24", "13,11;", "1,2;;3,4", "1,x", "1,2,3", "1,99"}) {
    CFlowLevelData data;
    // A good pair goes in first, so that a count of 0 below proves the old list was dropped.
    data.stringToIntarry("3,4");
    ASSERT_EQ(data.pairCount(), 1);
    eng::LogCapture log;
    data.stringToIntarry(text);
    EXPECT_EQ(data.pairCount(), 0) << text;
    EXPECT_EQ(log.lines.size(), 1u) << text;
  }
}

TEST(FlowLevelData, CellsAreJudgedOnTheBoardOfTheSlot) {
  CFlowLevelData data;
  sectionIndex = 20;  // 5 x 5
  // Cell 30 is past the 0 to 24 of this board but within the 0 to 35 of the next, so the same text
  // changes its outcome with the slot.
  data.stringToIntarry("0,30");
  EXPECT_EQ(data.pairCount(), 0);
  sectionIndex = 21;  // 6 x 6
  data.stringToIntarry("0,30");
  EXPECT_EQ(data.pairCount(), 1);
  eng::LogCapture log;
  sectionIndex = 0;  // no level chosen yet
  data.stringToIntarry("0,3");
  EXPECT_EQ(data.pairCount(), 0);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FlowLevelData, TableLookupsOutsideThePairsGiveNoCell) {
  sectionIndex = 1;
  CFlowLevelData data;
  data.stringToIntarry("13,11;21,24");
  EXPECT_EQ(data.columnCount(), 2);
  EXPECT_EQ(data.pairCell(1, 0), 21);
  EXPECT_EQ(data.pairCell(1, 1), 24);
  // Two pairs have the rows 0 and 1, so row 2 is the first one outside. The answer is -1 because 0
  // is a real cell.
  EXPECT_EQ(data.pairCell(2, 0), -1);
  EXPECT_EQ(data.pairCell(-1, 0), -1);
  EXPECT_EQ(data.pairCell(0, 2), -1);
  data.stringToIntarry("");
  EXPECT_EQ(data.pairCount(), 0);
  EXPECT_EQ(data.pairCell(0, 0), -1);
}

}  // namespace
