// The level-mode table and the endgame targets.
#include <gtest/gtest.h>

#include <climits>

#include "elsfk/elsfk_define.h"
#include "elsfk/tests/expected_levels.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/rerun_self.h"

namespace {

// Compares the built-in level table with a separately kept list of expected values, then checks
// how lookups outside it are answered, how the endgame target score grows and that the shared
// instance is made once. Most tests build their own ElsfkDefine and need no layouts filled. The
// instance test runs in a child process, because its result depends on nothing having called
// getInstance before.
TEST(ElsfkLevelTable, EveryLevelHoldsItsStepsGoalKindAndStars) {
  ElsfkDefine define;
  ASSERT_EQ(define.levels().size(), kExpectedLevels.size());
  for (const ExpectedLevel& e : kExpectedLevels) {
    SCOPED_TRACE("level " + std::to_string(e.level));
    const ElsfkLevelInfo& info = define.levelInfo(e.level);
    EXPECT_EQ(info.steps, e.steps);
    EXPECT_EQ(info.goal, e.goal);
    EXPECT_EQ(info.kind, e.rowsGoal ? ElsfkGoalKind::Rows : ElsfkGoalKind::SpecialBlocks);
    EXPECT_EQ(define.isRowsLevel(e.level), e.rowsGoal);
    EXPECT_EQ(info.star1, e.star1);
    EXPECT_EQ(info.star2, e.star2);
    EXPECT_EQ(info.star3, e.star3);
  }
}

TEST(ElsfkLevelTable, LevelOutsideTheTableIsLoggedAndAnsweredByTheNearestLevel) {
  ElsfkDefine define;
  struct Case {
    int asked;
    int used;
  };
  for (Case c : {Case{0, 1}, Case{-7, 1}, Case{81, 80}, Case{INT_MAX, 80}, Case{INT_MIN, 1}}) {
    SCOPED_TRACE(c.asked);
    eng::LogCapture log;
    const ElsfkLevelInfo& info = define.levelInfo(c.asked);
    // Comparing addresses proves that the very same table entry is returned. The second lookup is
    // in range and logs nothing, so the count of one below belongs to the first.
    EXPECT_EQ(&info, &define.levelInfo(c.used));
    ASSERT_EQ(log.lines.size(), 1u) << log.all();
    EXPECT_NE(log.lines[0].find(std::to_string(c.asked)), std::string::npos);
  }
  // The first and last valid levels must not be treated as out of range.
  eng::LogCapture log;
  define.levelInfo(1);
  define.levelInfo(80);
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST(ElsfkEndgameTarget, FollowsTheFormulaOfEachRange) {
  ElsfkDefine define;
  struct Case {
    int level;
    int target;
  };
  // The values sit on both sides of each change of slope. From level 3 to 10 a level adds 250, 11
  // and 12 add 600 each, and from 13 on each adds 400: level 20 is 3900 + 7 * 400 = 6700. Level
  // 5368712 gives 2147483500; another 400 would pass INT_MAX.
  const Case cases[] = {
      {INT_MIN, 0}, {-1, 0},     {0, 0},      {1, 100},    {2, 250},    {3, 550},
      {4, 800},     {9, 2050},   {10, 2300},  {11, 2900},  {12, 3500},  {13, 3900},
      {20, 6700},   {21, 7100},  {100, 38700},
      // Far beyond any real run the target stops at the largest int instead of overflowing.
      {5368712, 2147483500}, {5368713, INT_MAX}, {INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(define.CanJuNeddScoreByLevel(c.level), c.target) << "level " << c.level;
  }
}

TEST(ElsfkEndgameTarget, RisesWithEveryLevel) {
  ElsfkDefine define;
  // Compares neighbours up to 39 and 40, which takes in every border between the ranges.
  for (int level = 1; level < 40; ++level) {
    EXPECT_LT(define.CanJuNeddScoreByLevel(level), define.CanJuNeddScoreByLevel(level + 1))
        << "level " << level;
  }
}

TEST(ElsfkDefineInstance, IsMadeOnceAndLogsItsBirthOnce) {
  // In a fresh process, so that no earlier test has made the instance yet.
  STAR_SKIP_UNLESS_SELF_RERUNS();
  // This style starts the test program anew for the child instead of only forking, so the child
  // does not inherit an instance made by an earlier test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code: 0 only if both calls gave the same pointer, the birth
  // line was logged once and the table holds 80 levels.
  EXPECT_EXIT(
      {
        int births = 0;
        eng::setLogSink([&](const std::string& line) { births += line == "###1"; });
        ElsfkDefine* a = ElsfkDefine::getInstance();
        ElsfkDefine* b = ElsfkDefine::getInstance();
        bool ok = a && a == b && births == 1 && a->levels().size() == 80;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
