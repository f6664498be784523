// What the host's callbacks do to the game.
#include <gtest/gtest.h>

#include <climits>

#include "app/jni_helper.h"
#include "app/tests/host_test_support.h"

namespace {

using host_test::HostTest;

// SetUp has cleared the end request, so a true flag here comes from this callback.
TEST_F(HostTest, ExitGameEndsTheEngine) {
  host_callback::exitGame();
  EXPECT_TRUE(eng::endRequested());
  EXPECT_TRUE(lines.empty());
}

TEST_F(HostTest, SetUserInfoLogsTheWholeSixtyFourBitIdAndDoesNothingElse) {
  struct Case {
    long long id;
    const char* line;
  };
  // 4294967296 is 2^32, whose low 32 bits are all zero, so an id cut to int would print 0. The two
  // limits check the sign and the full width.
  const Case cases[] = {
      {0, "###UserID:0"},
      {-1, "###UserID:-1"},
      {4294967296LL, "###UserID:4294967296"},
      {LLONG_MAX, "###UserID:9223372036854775807"},
      {LLONG_MIN, "###UserID:-9223372036854775808"},
  };
  for (const Case& c : cases) {
    lines.clear();
    host_callback::setUserInfo(c.id);
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
  }
  EXPECT_FALSE(eng::endRequested());
}

}  // namespace
