// The host bridge against a real Java VM running the test host classes of
// app/tests/java. The VM runs with -Xcheck:jni and its messages are captured:
// any complaint (an exception left unchecked) fails the test that caused it.
// Local references are counted through the VM's function table.
#include <gtest/gtest.h>
#include <jni.h>

#include <climits>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/host_bridge.h"
#include "app/host_call.h"
#include "app/host_select.h"
#include "app/tests/host_call_rows.h"
#include "app/tests/host_test_support.h"
#include "app/tests/jni_local_refs.h"
#include "app/tests/test_vm.h"
#include "engine/backend/jni/java_vm.h"
#include "engine/backend/jni/jni_java_bridge.h"

namespace {

using eng::JavaValue;
using host_rows::kProbeClass;

std::string& vmOutput() { return test_vm::output(); }

// The process's VM, started once with the test classes. The host's classes
// load libstarhall.so for the game's callbacks, as a phone host does; the
// bridge under test here is this executable's own.
JavaVM* testVm() {
  static JavaVM* vm = [] {
    JavaVM* created = test_vm::start();
    if (!created || !jni_refs::install(created)) return static_cast<JavaVM*>(nullptr);
    return created;
  }();
  return vm;
}

// A Java string as UTF-16 escapes, the way CallLog writes it (valid UTF-8 only).
std::string javaEscaped(const std::string& utf8) {
  std::string out;
  auto unit = [&out](unsigned u) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", u);
    out += buf;
  };
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    unsigned cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<size_t>(len);
    if (cp >= 0x20 && cp < 0x7F && cp != '"' && cp != '\\') {
      out += static_cast<char>(cp);
    } else if (cp < 0x10000) {
      unit(cp);
    } else {
      unit(0xD800 | ((cp - 0x10000) >> 10));
      unit(0xDC00 | ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

// What the Java side records for a row's call.
std::string javaRecord(const host_rows::Row& row) {
  std::string out = row.method + "(";
  for (size_t i = 0; i < row.args.size(); ++i) {
    if (i > 0) out += ",";
    if (auto* s = std::get_if<std::string>(&row.args[i])) {
      out += "\"" + javaEscaped(*s) + "\"";
    } else {
      out += std::to_string(std::get<int32_t>(row.args[i]));
    }
  }
  return out + ")\n";
}

class JniHostTest : public host_test::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    JavaVM* vm = testVm();
    ASSERT_NE(vm, nullptr) << vmOutput();
    env = eng::jni::threadEnv(vm);
    ASSERT_NE(env, nullptr);
    eng::setJavaBridge(eng::jni::makeJniJavaBridge(vm));
    setNetworkOk(true);
    drainCalls();
    vmOutput().clear();
  }
  void TearDown() override {
    EXPECT_EQ(vmOutput(), "") << "the Java VM complained";
    vmOutput().clear();
    HostTest::TearDown();
  }

  // The calls the Java side recorded since the last drain (plain ASCII).
  std::string drainCalls() { return test_vm::drainCalls(env); }

  void setNetworkOk(bool ok) {
    jclass handler = env->FindClass("bridgetest/TestHost");
    env->SetStaticBooleanField(handler, env->GetStaticFieldID(handler, "networkOk", "Z"),
                               ok ? JNI_TRUE : JNI_FALSE);
    env->DeleteLocalRef(handler);
  }

  JNIEnv* env = nullptr;
};

TEST_F(JniHostTest, EveryCallReachesItsJavaMethodWithItsArguments) {
  std::vector<std::string> heard;
  eng::setHostCallObserver([&](const std::string& method) { heard.push_back(method); });
  for (const host_rows::Row& row : host_rows::rows()) {
    SCOPED_TRACE(row.name);
    lines.clear();
    heard.clear();
    row.call();
    EXPECT_EQ(drainCalls(), javaRecord(row));
    EXPECT_EQ(heard, std::vector<std::string>{row.method});
    EXPECT_TRUE(lines.empty());
  }
}

TEST_F(JniHostTest, AnswersComeBackFromJava) {
  struct Case {
    const char* name;
    std::function<JavaValue()> call;
    JavaValue answer;
  };
  const Case cases[] = {
      {"network ok", [] { return JavaValue(xIsNetworkOk()); }, true},
      {"network down",
       [this] {
         setNetworkOk(false);
         return JavaValue(xIsNetworkOk());
       },
       false},
      {"version", [] { return JavaValue(xGetVersion()); }, std::string("2.5.0-测试版")},
      {"version code", [] { return JavaValue(int32_t{xGetVersionCode()}); }, int32_t{25}},
      {"game id", [] { return JavaValue(int32_t{xGetGameId()}); }, int32_t{7}},
      {"store type", [] { return JavaValue(int32_t{xGetGameStoreType()}); }, int32_t{3}},
      {"hall type", [] { return JavaValue(int32_t{xGetHallType()}); }, int32_t{2}},
      {"video picture type", [] { return JavaValue(int32_t{xGetVideoPicType()}); }, int32_t{4}},
      {"exit type", [] { return JavaValue(int32_t{xGetGameExitType()}); }, int32_t{5}},
      {"beyond the basic plane", [] { return JavaValue(xGetImei()); }, std::string("86😀01")},
      {"bool", [] { return JavaValue(call_java_return_bool(kProbeClass, "truth")); }, true},
      {"int", [] { return JavaValue(int32_t{call_java_return_int(kProbeClass, "number")}); },
       int32_t{INT_MIN}},
      {"string", [] { return JavaValue(call_java_return_str(kProbeClass, "text")); },
       std::string("星星消除")},
      {"null string", [] { return JavaValue(call_java_return_str(kProbeClass, "nothing")); },
       std::string()},
      {"int to string",
       [] { return JavaValue(call_java_param_int_return_str(kProbeClass, "intToStr", -3)); },
       std::string("第-3关")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.answer);
  }
  EXPECT_TRUE(lines.empty());
}

TEST_F(JniHostTest, StringsMakeTheRoundTripUnchanged) {
  using namespace std::string_literals;
  const std::string texts[] = {""s, "level 3"s, "é"s, "中文提示"s, "星😀星"s, "nul\0inside"s};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(call_java_param_str_return_str(kProbeClass, "echo", text), text);
    EXPECT_EQ(drainCalls(), "echo(\"" + javaEscaped(text) + "\")\n");
  }
}

TEST_F(JniHostTest, MissingClassesAndMethodsLogTheirLineAndLeaveNoErrorPending) {
  std::vector<std::string> heard;
  eng::setHostCallObserver([&](const std::string& method) { heard.push_back(method); });
  call_java("bridgetest/Missing", "ping");
  EXPECT_EQ(call_java_return_str(kProbeClass, "number"), "");  // there, with another signature
  call_java(kProbeClass, "instanceOnly");                      // there, but not static
  call_java_param_int(kProbeClass, "noSuchMethod", 1);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "call_java can not call function:ping",
                       "call_java_return_str can not call function:number",
                       "call_java can not call function:instanceOnly",
                       "call_java_param_int can not call function:noSuchMethod",
                   }));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(xGetGameId(), 7);
  EXPECT_EQ(drainCalls(), "getGameId()\n");
}

TEST_F(JniHostTest, AJavaExceptionIsLoggedClearedAndGivesTheNeutralResult) {
  call_java(kProbeClass, "boom");
  EXPECT_EQ(call_java_param_str_return_str(kProbeClass, "boomText", "星"), "");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Java method bridgetest/Probe.boom threw java.lang.IllegalStateException: "
                       "no banner today",
                       "Java method bridgetest/Probe.boomText threw "
                       "java.lang.IllegalArgumentException: bad 星",
                   }));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(xGetGameId(), 7);
}

// The display thread never returns to Java, so whatever a call leaves behind
// stays: 10,000 calls of every kind, the failing ones too, leave no local
// reference.
TEST_F(JniHostTest, CallsLeaveNoLocalReferenceBehind) {
  const long before = jni_refs::live();
  const auto& rows = host_rows::rows();
  for (int i = 0; i < 10000; ++i) rows[static_cast<size_t>(i) % rows.size()].call();
  call_java(kProbeClass, "boom");           // the exception path
  call_java("bridgetest/Missing", "ping");  // the lookup failure path
  call_java_return_str(kProbeClass, "nothing");
  EXPECT_EQ(jni_refs::live() - before, 0);
  drainCalls();
}

// The count above can fail: references left behind show, and those a popped
// frame frees do not.
TEST_F(JniHostTest, LeftReferencesAreCounted) {
  const long before = jni_refs::live();
  ASSERT_EQ(env->PushLocalFrame(128), JNI_OK);
  std::vector<jstring> left;
  for (int i = 0; i < 100; ++i) left.push_back(env->NewStringUTF("left behind"));
  EXPECT_EQ(jni_refs::live() - before, 100);
  for (jstring s : left) env->DeleteLocalRef(s);
  EXPECT_EQ(jni_refs::live(), before);
  env->NewStringUTF("freed with its frame");
  EXPECT_EQ(jni_refs::live() - before, 1);
  env->PopLocalFrame(nullptr);
  EXPECT_EQ(jni_refs::live(), before);
}

TEST_F(JniHostTest, SelectingTheJavaHostUsesTheRunningVm) {
  ASSERT_TRUE(selectHost("desktop"));
  EXPECT_EQ(xGetGameId(), 1);
  ASSERT_TRUE(selectHost("jni", "/nowhere"));
  EXPECT_EQ(xGetGameId(), 7);
  EXPECT_TRUE(lines.empty());
}

}  // namespace

// Starting a VM. Each case runs in a fresh process of its own (the VM of the
// tests above would be running otherwise, and a process gets one VM only).
class JniHostStart : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(JniHostStart, SelectingTheJavaHostStartsAVmOnTheGivenClassPath) {
  EXPECT_EXIT(
      {
        ::unsetenv("STAR_HOST_CLASSPATH");
        if (eng::jni::runningJavaVm() || !selectHost("jni", STAR_HOST_TEST_CLASSES)) std::exit(1);
        call_java("bridgetest/TestHost", "install");  // the tests' device answers
        std::exit(xGetGameId());
      },
      ::testing::ExitedWithCode(7), "");
}

TEST_F(JniHostStart, WithoutAGivenClassPathTheEnvironmentNamesIt) {
  EXPECT_EXIT(
      {
        ::setenv("STAR_HOST_CLASSPATH", STAR_HOST_TEST_CLASSES, 1);
        if (eng::jni::runningJavaVm() || !selectHost("jni")) std::exit(1);
        call_java("bridgetest/TestHost", "install");  // the tests' device answers
        std::exit(xGetGameId());
      },
      ::testing::ExitedWithCode(7), "");
}

TEST_F(JniHostStart, AVmThatCannotStartIsReportedWithOneLine) {
  EXPECT_EXIT(std::exit(eng::jni::startJavaVm({"-Xno-such-option"}) ? 1 : 3),
              ::testing::ExitedWithCode(3), "Java VM could not start \\(error -[0-9]+\\)");
}
