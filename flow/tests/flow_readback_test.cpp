/*
 * Installs the shipped levels into the global settings and reads them back along the board's own
 * path. The level screen's addressing turns a size and a level into the globals kindIndex and
 * sectionIndex, and the board looks up its text by them, so both sides must agree on the key. Some
 * tests erase or spoil a key after the install to see the board come up empty.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/files.h"
#include "engine/settings.h"
#include "flow/cmydata.h"
#include "flow/flow_global.h"
#include "flow/flow_level_data.h"
#include "flow/flow_level_index.h"
#include "flow/flow_level_install.h"
#include "flow/flow_level_string.h"
#include "engine/testing/log_capture.h"

namespace {

// The game store after the size screen's install, as the board screen finds it.
class FlowReadback : public testing::Test {
 protected:
  void SetUp() override {
    // The store has to be open before the install writes the levels into it.
    eng::settings().openInMemory();
    CMydata().isHaveSaveFile();
  }
  void TearDown() override { eng::settings().openInMemory(); }

  // Chooses a level the way the level screen does and reads it the way the board does.
  CFlowLevelData open(int sizeIndex, int level) {
    CFlowLevelAddressing screen;
    // Nothing is handed to the board directly: this call sets the globals that the read below
    // depends on, so it must come first.
    screen.changeIndex(sizeIndex, level);
    CFlowLevelData board;
    board.readPestionFromXMLfile();
    return board;
  }
};

TEST_F(FlowReadback, FirstFiveByFiveLevelHasItsFivePairs) {
  CFlowLevelData board = open(0, 1);
  EXPECT_EQ(board.pairs(),
            (std::vector<flow::FlowPair>{{13, 11}, {21, 24}, {19, 20}, {8, 6}, {10, 14}}));
}

TEST_F(FlowReadback, EveryLevelOfEverySizeReadsItsStoredPairs) {
  auto text = eng::readAsset(flow::kLevelFile);
  ASSERT_TRUE(text);
  flow::LevelFile file = flow::parseLevelFile(*text);
  std::map<std::string, std::string> shipped(file.levels.begin(), file.levels.end());
  for (int w = 0; w < flow::kSizeCount; ++w) {
    for (int level = 1; level <= flow::kLevelsPerSize; ++level) {
      CFlowLevelData board = open(w, level);
      // Uses the globals that open() has just set, so it cannot move above that call.
      std::string key = flow::levelKey(kindIndex, sectionIndex);
      int n = 5 + w;
      // A key absent from the shipped file yields an empty text here, which parses as no pairs;
      // the count check below catches that case.
      auto expected = flow::parseLevelString(shipped[key], n * n);
      ASSERT_TRUE(expected) << key;
      EXPECT_EQ(board.pairs(), *expected) << key;
      EXPECT_GT(board.pairCount(), 0) << key;
    }
  }
}

TEST_F(FlowReadback, TheLevelNeverStoredBeforeNowHasABoard) {
  CFlowLevelData board = open(0, 75);
  // Slots come in groups of twenty for a size: 75 is 3 * 20 + 15, hence group 3, slot 15.
  EXPECT_EQ(flow::levelKey(kindIndex, sectionIndex), "level3_15");
  EXPECT_GE(board.pairCount(), 4);
  EXPECT_LE(board.pairCount(), 5);
}

TEST_F(FlowReadback, AnAbsentLevelReadsAsAnEmptyBoard) {
  eng::settings().erase("level3_15");
  eng::LogCapture log;
  CFlowLevelData board = open(0, 75);
  EXPECT_EQ(board.pairCount(), 0);
  EXPECT_EQ(board.pairCell(0, 0), -1);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(FlowReadback, AMalformedStoredLevelReadsAsAnEmptyBoard) {
  // The last value starts with a good pair, which must not survive the bad cell 99 after it.
  for (const char* value : {"13,11;21,24;", "13,110;21,24", "1,2,3;4,5", "a,b", "0,1;2,99"}) {
    eng::settings().setString("level0_1", value);
    eng::LogCapture log;
    CFlowLevelData board = open(0, 1);
    EXPECT_EQ(board.pairCount(), 0) << value;
    EXPECT_EQ(log.lines.size(), 1u) << value;
  }
}

}  // namespace
