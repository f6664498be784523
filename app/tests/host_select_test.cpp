// Choosing the host by name, as the --host option does.
#include "app/host_select.h"

#include <gtest/gtest.h>

#include "app/host_bridge.h"
#include "app/tests/host_test_support.h"

namespace {

using host_test::HostTest;

// The game id tells which host is active: the desktop host answers 1, while with no host the call
// fails and gives 0.
TEST_F(HostTest, SelectsTheHostByName) {
  ASSERT_TRUE(selectHost("desktop"));
  EXPECT_EQ(xGetGameId(), 1);
  ASSERT_TRUE(selectHost("none"));
  EXPECT_EQ(xGetGameId(), 0);
  // The log has not been cleared since the test began, so this also shows that neither selection
  // nor the desktop call logged anything.
  EXPECT_EQ(lines,
            std::vector<std::string>{"call_java_return_int can not call function:getGameId"});
  ASSERT_TRUE(selectHost(kDefaultHost));
  EXPECT_EQ(xGetGameId(), 1);
}

TEST_F(HostTest, AnUnknownNameIsRefusedAndKeepsTheHost) {
  ASSERT_TRUE(selectHost("desktop"));
  // Names match exactly: an empty name, another case and a trailing space are all refused.
  for (const char* name : {"", "Desktop", "jvm", "none "}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(selectHost(name));
    // Still 1, where a dropped host would give 0 and log a line.
    EXPECT_EQ(xGetGameId(), 1);
  }
  EXPECT_TRUE(lines.empty());
}

#if !STAR_HAVE_JNI
TEST_F(HostTest, TheJavaHostIsRefusedWithOneLineWhenTheBuildHasNoJava) {
  ASSERT_TRUE(selectHost("desktop"));
  EXPECT_FALSE(selectHost("jni", "/tmp"));
  EXPECT_EQ(lines, std::vector<std::string>{"host jni: this build has no Java support"});
  EXPECT_EQ(xGetGameId(), 1);
}
#endif

}  // namespace
