// The host calls against no host and against a host that records what it is given.
#include <gtest/gtest.h>

#include "app/tests/host_call_rows.h"
#include "app/tests/host_test_support.h"

namespace {

using eng::JavaValue;
using host_rows::rows;
using host_test::HostTest;
using host_test::RecordedCall;
using host_test::RecordingBridge;

// The optional is dereferenced without a check, so each row must carry a signature the parser
// accepts, such as "()I", which gives Int.
eng::JavaType resultOf(const host_rows::Row& row) {
  return eng::parseJavaSignature(row.signature)->result;
}

TEST_F(HostTest, WithNoHostEveryCallLogsItsLineOnceAndGivesTheNeutralResult) {
  for (const host_rows::Row& row : rows()) {
    SCOPED_TRACE(row.name);
    lines.clear();
    // No bridge has been set in this test, so the call goes down the failure path.
    JavaValue result = row.call();
    EXPECT_EQ(lines, std::vector<std::string>{row.failureLine});
    EXPECT_EQ(result, eng::neutralJavaValue(resultOf(row)));
  }
}

TEST_F(HostTest, EveryCallReachesItsMethodWithItsArgumentsAndGivesTheAnswer) {
  std::vector<RecordedCall> calls;
  // The bridge keeps a bare pointer to this local vector. The fixture drops the bridge after the
  // body ends, so no host call may happen in between.
  eng::setJavaBridge(std::make_unique<RecordingBridge>(&calls));
  for (const host_rows::Row& row : rows()) {
    SCOPED_TRACE(row.name);
    calls.clear();
    lines.clear();
    JavaValue result = row.call();
    EXPECT_EQ(calls,
              (std::vector<RecordedCall>{{row.classPath, row.method, row.signature, row.args}}));
    // An int method must give 42, not the neutral 0, so a call that silently fell back would fail
    // here.
    EXPECT_EQ(result, host_test::sampleAnswer(resultOf(row)));
    EXPECT_TRUE(lines.empty());
  }
}

TEST_F(HostTest, ConfigAddressAndPortAreFixedAndAskNoHost) {
  std::vector<RecordedCall> calls;
  eng::setJavaBridge(std::make_unique<RecordingBridge>(&calls));
  EXPECT_EQ(xGetConfigIp(), "");
  EXPECT_EQ(xGetConfigPort(), -1);
  // The getters are asked again with no bridge, where an attempted host call would log a line.
  eng::setJavaBridge(nullptr);
  EXPECT_EQ(xGetConfigIp(), "");
  EXPECT_EQ(xGetConfigPort(), -1);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(lines.empty());
}

}  // namespace
