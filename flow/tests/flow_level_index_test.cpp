/*
 * Pins down how a size index and a level number become a storage key, and how that key and its
 * board size are read back. changeIndex leaves its result in the globals kindIndex and
 * sectionIndex, so the tests read those after each call, and levelKey turns the pair into text. A
 * valid choice has to come first in any test that checks what a refused choice leaves behind.
 */
#include "flow/flow_level_index.h"

#include <gtest/gtest.h>

#include <set>

#include "flow/flow_global.h"
#include "flow/flow_grid.h"

namespace {

struct Address {
  int sizeIndex;
  int level;
  const char* key;
};

// Each size owns twenty sections in each of four kinds. Size 2, level 21 gives kind 20 / 20 = 1
// and section 2 * 20 + 1 = 41, hence level1_41.
TEST(FlowLevelIndex, LevelsMapToTheirKeys) {
  for (Address a :
       {Address{4, 1, "level0_81"}, Address{0, 80, "level3_20"}, Address{2, 21, "level1_41"},
        Address{0, 1, "level0_1"}, Address{0, 75, "level3_15"}, Address{4, 80, "level3_100"},
        Address{1, 20, "level0_40"}}) {
    CFlowLevelAddressing screen;
    screen.changeIndex(a.sizeIndex, a.level);
    EXPECT_EQ(flow::levelKey(kindIndex, sectionIndex), a.key) << a.sizeIndex << "/" << a.level;
    EXPECT_EQ(flow::gridSizeOfSection(sectionIndex), 5 + a.sizeIndex);
  }
}

TEST(FlowLevelIndex, EveryLevelHasAKeyOfItsOwn) {
  std::set<std::string> keys;
  for (int w = 0; w < flow::kSizeCount; ++w) {
    for (int level = 1; level <= flow::kLevelsPerSize; ++level) {
      auto at = flow::levelAddress(w, level);
      ASSERT_TRUE(at);
      keys.insert(flow::levelKey(at->kind, at->section));
    }
  }
  // Five sizes of 80 levels give 400 distinct keys, so no two levels share one; the loop below
  // then shows that no slot is left over.
  EXPECT_EQ(keys.size(), 400u);
  for (int kind = 0; kind < 4; ++kind) {
    for (int section = 1; section <= 100; ++section) {
      EXPECT_TRUE(keys.count(flow::levelKey(kind, section)));
    }
  }
}

TEST(FlowLevelIndex, OutOfRangeChoicesLeaveTheIndexesAlone) {
  CFlowLevelAddressing screen;
  // Size 3, level 47 selects kind 2, section 67, both nonzero, so a reset to zero would be noticed
  // as well.
  screen.changeIndex(3, 47);
  const int kind = kindIndex, section = sectionIndex;
  for (auto [w, level] : {std::pair{0, 81}, std::pair{4, 81}, std::pair{0, 0}, std::pair{1, -3},
                          std::pair{5, 1}, std::pair{-1, 10}}) {
    screen.changeIndex(w, level);
    EXPECT_EQ(kindIndex, kind) << w << "/" << level;
    EXPECT_EQ(sectionIndex, section) << w << "/" << level;
  }
}

TEST(FlowLevelIndex, KeysAreReadBackExactly) {
  auto at = flow::parseLevelKey("level3_100");
  ASSERT_TRUE(at);
  EXPECT_EQ(at->kind, 3);
  EXPECT_EQ(at->section, 100);
  // Padded numbers such as 01 are refused, which leaves each slot a single spelling.
  for (const char* bad :
       {"level4_1", "level0_0", "level0_101", "level0_01", "level00_1", "level0_", "level_1",
        "level0_1 ", "Level0_1", "level0-1", "level-1_1", "level0_1x", "isSoundOn", ""}) {
    EXPECT_FALSE(flow::parseLevelKey(bad)) << bad;
  }
}

TEST(FlowGrid, SlotsGiveBoardSizes) {
  for (auto [section, n] : {std::pair{1, 5}, std::pair{20, 5}, std::pair{21, 6}, std::pair{41, 7},
                            std::pair{61, 8}, std::pair{80, 8}, std::pair{81, 9}, std::pair{100, 9},
                            std::pair{0, 0}, std::pair{101, 0}, std::pair{-5, 0}}) {
    EXPECT_EQ(flow::gridSizeOfSection(section), n) << section;
  }
}

}  // namespace
