/*
 * Checks that progress in the settings store is read and written within its range: a highest level
 * from 0 to 81 for each board size, a game count from 0 to 10 and coins not below 0. A value
 * outside is clamped with one log line, a value inside passes silently. Each test that needs a
 * store opens its own in memory, so no keys carry over.
 */
#include "flow/flow_progress.h"

#include <gtest/gtest.h>

#include "engine/settings.h"
#include "engine/testing/log_capture.h"

namespace {

TEST(FlowProgress, MaxLevelKeysFollowTheBoardSize) {
  const char* expected[] = {"flow_five_max_level", "flow_six_max_level", "flow_seven_max_level",
                            "flow_eight_max_level", "flow_nine_max_level"};
  for (int w = 0; w < 5; ++w) EXPECT_STREQ(flow::maxLevelKey(w), expected[w]);
  // The indexes just outside 0 to 4 have no key, which is what lets reads and writes for an
  // unknown size do nothing.
  EXPECT_EQ(flow::maxLevelKey(-1), nullptr);
  EXPECT_EQ(flow::maxLevelKey(5), nullptr);
}

TEST(FlowProgress, FreshStoreReadsDefaults) {
  eng::Settings store;
  store.openInMemory();
  for (int w = 0; w < 5; ++w) EXPECT_EQ(flow::readMaxLevel(store, w), 0);
  EXPECT_EQ(flow::readGameCount(store), 0);
  EXPECT_EQ(flow::readGoldCoin(store), 0);
  EXPECT_FALSE(flow::readSoundOn(store));
  EXPECT_FALSE(store.getBool(flow::kInstalledKey, false));
}

TEST(FlowProgress, MaxLevelIsWrittenUnderTheSizesKey) {
  eng::Settings store;
  store.openInMemory();
  // 81 is the top value, one past the 80 levels, and stands for a size whose last level is won.
  flow::writeMaxLevel(store, 2, 81);
  EXPECT_EQ(store.getInt("flow_seven_max_level", 0), 81);
  EXPECT_EQ(flow::readMaxLevel(store, 2), 81);
  EXPECT_EQ(flow::readMaxLevel(store, 3), 0);
  flow::writeMaxLevel(store, 7, 5);  // no such size: nothing written
  // The one key is that of size 2, so the write for size 7 added none.
  EXPECT_EQ(store.all().size(), 1u);
  EXPECT_EQ(flow::readMaxLevel(store, 7), 0);
}

TEST(FlowProgress, StoredValuesOutOfRangeAreClampedWithALogLine) {
  struct Case {
    const char* key;
    const char* stored;
    int read;
  };
  const Case cases[] = {
      {"flow_five_max_level", "500", 81},
      {"flow_five_max_level", "-4", 0},
      {"flow_game_cout", "37", 10},
      {"flow_game_cout", "-1", 0},
      {"gold_coin", "-20", 0},
  };
  for (const Case& c : cases) {
    eng::Settings store;
    store.openInMemory();
    store.setString(c.key, c.stored);
    eng::LogCapture log;
    // The key picks the reader, and any key not named here is read as size 0. A case for another
    // size would need its own branch.
    int value = std::string(c.key) == "gold_coin"        ? flow::readGoldCoin(store)
                : std::string(c.key) == "flow_game_cout" ? flow::readGameCount(store)
                                                         : flow::readMaxLevel(store, 0);
    EXPECT_EQ(value, c.read) << c.key << "=" << c.stored;
    EXPECT_EQ(log.lines.size(), 1u) << c.key << "=" << c.stored;
  }
}

TEST(FlowProgress, MaxLevelOutOfRangeIsStoredClampedWithALogLine) {
  // Each row is the value given and the value stored; 82 is the first one too high.
  const int cases[][2] = {{-3, 0}, {82, 81}, {1000000, 81}};
  for (const auto& c : cases) {
    eng::Settings store;
    store.openInMemory();
    eng::LogCapture log;
    flow::writeMaxLevel(store, 1, c[0]);
    // The default of -1 tells a key that was never written from one clamped to 0.
    EXPECT_EQ(store.getInt("flow_six_max_level", -1), c[1]) << c[0];
    EXPECT_EQ(log.lines.size(), 1u) << c[0];
  }
  eng::Settings store;
  store.openInMemory();
  eng::LogCapture log;
  flow::writeMaxLevel(store, 1, 81);
  EXPECT_TRUE(log.lines.empty());
}

TEST(FlowProgress, ValuesInRangeReadAsStored) {
  eng::Settings store;
  store.openInMemory();
  store.setInt("flow_nine_max_level", 1);
  store.setInt("flow_game_cout", 9);
  store.setInt("gold_coin", 1240);
  // One capture spans the three reads, so a line from any of them fails the test.
  eng::LogCapture log;
  EXPECT_EQ(flow::readMaxLevel(store, 4), 1);
  EXPECT_EQ(flow::readGameCount(store), 9);
  EXPECT_EQ(flow::readGoldCoin(store), 1240);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
