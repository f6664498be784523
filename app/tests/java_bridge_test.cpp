// The engine's Java bridge: reading signatures, guarding the calls, reporting them.
#include <gtest/gtest.h>

#include "app/desktop_host.h"
#include "app/host_bridge.h"
#include "app/host_call.h"
#include "app/tests/host_test_support.h"

namespace {

using eng::JavaType;
using eng::JavaValue;
using host_test::HostTest;
using host_test::RecordedCall;
using host_test::RecordingBridge;

TEST(JavaSignature, ReadsTheKindsAHostMethodMayHave) {
  struct Case {
    const char* text;
    bool valid;
    std::vector<JavaType> params;
    JavaType result;
  };
  const Case cases[] = {
      {"()V", true, {}, JavaType::Void},
      {"()Ljava/lang/String;", true, {}, JavaType::String},
      {"(ZIJLjava/lang/String;)I",
       true,
       {JavaType::Bool, JavaType::Int, JavaType::Long, JavaType::String},
       JavaType::Int},
      {"(Ljava/lang/String;Ljava/lang/String;)Z",
       true,
       {JavaType::String, JavaType::String},
       JavaType::Bool},
      {"(I)J", true, {JavaType::Int}, JavaType::Long},
      {"", false, {}, JavaType::Void},
      {"V", false, {}, JavaType::Void},
      {"(I", false, {}, JavaType::Void},     // no end of parameters
      {"()", false, {}, JavaType::Void},     // no result
      {"(V)V", false, {}, JavaType::Void},   // void is no parameter
      {"()VV", false, {}, JavaType::Void},   // text after the result
      {"([I)V", false, {}, JavaType::Void},  // arrays are not supported
      {"(D)V", false, {}, JavaType::Void},   // nor floating point
      {"(Ljava/lang/Object;)V", false, {}, JavaType::Void},
      {"(Ljava/lang/String)V", false, {}, JavaType::Void},  // no ';'
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto sig = eng::parseJavaSignature(c.text);
    // This has to be an ASSERT: if a text expected to be valid were refused, the lines below would
    // dereference an empty optional.
    ASSERT_EQ(sig.has_value(), c.valid);
    // For refused texts the params and result in the table are fillers and are not compared.
    if (!c.valid) continue;
    EXPECT_EQ(sig->params, c.params);
    EXPECT_EQ(sig->result, c.result);
  }
}

TEST_F(HostTest, ArgumentsThatDoNotFitTheSignatureReachNoHost) {
  std::vector<RecordedCall> calls;
  eng::setJavaBridge(std::make_unique<RecordingBridge>(&calls));
  // Each of the four calls breaks a different rule: wrong kind, too few arguments, an int32 where
  // a long is due (there is no widening), and a class the parser does not support. The first three
  // name the arguments in the log, the last the signature.
  EXPECT_FALSE(eng::callJavaStatic("a/B", "m", "(I)V", {std::string("7")}));
  EXPECT_FALSE(eng::callJavaStatic("a/B", "m", "(II)V", {int32_t{7}}));
  EXPECT_FALSE(eng::callJavaStatic("a/B", "m", "(J)V", {int32_t{7}}));
  EXPECT_FALSE(eng::callJavaStatic("a/B", "m", "(Ljava/util/List;)V", {}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Java call a/B.m: arguments do not fit (I)V",
                       "Java call a/B.m: arguments do not fit (II)V",
                       "Java call a/B.m: arguments do not fit (J)V",
                       "Java call a/B.m: unsupported signature (Ljava/util/List;)V",
                   }));
  // A call that fits goes through the same bridge, so the empty record above is not due to a
  // bridge that never records. The answer 4200000000 is above the int32 maximum of 2147483647, so
  // it must travel as a long.
  EXPECT_EQ(eng::callJavaStatic("a/B", "m", "(JZ)J", {int64_t{-5}, true}),
            JavaValue(int64_t{4200000000}));
  EXPECT_EQ(calls.back().args, (std::vector<JavaValue>{int64_t{-5}, true}));
}

// A host that answers with the wrong kind of value.
class WrongAnswerBridge : public eng::JavaBridge {
  struct Method : eng::JavaStaticMethod {
    JavaValue call(const std::vector<JavaValue>&) override { return int32_t{5}; }
  };

 public:
  // Finds a method whatever the class, name or signature, so the lookup succeeds and the answer's
  // kind is what gets tested.
  std::unique_ptr<eng::JavaStaticMethod> findStatic(const std::string&, const std::string&,
                                                    const std::string&) override {
    return std::make_unique<Method>();
  }
};

TEST_F(HostTest, AnAnswerOfTheWrongKindGivesTheNeutralResult) {
  eng::setJavaBridge(std::make_unique<WrongAnswerBridge>());
  // The signature promises a String but the bridge gives the Int 5, so the caller gets the neutral
  // empty string and one line is logged.
  EXPECT_EQ(xGetImei(), "");
  EXPECT_EQ(lines, std::vector<std::string>{
                       "Java call com/brontel/AppHandler.getImei: answer does not fit "
                       "()Ljava/lang/String;"});
  // The same 5 fits an int signature and is passed on unchanged.
  EXPECT_EQ(xGetGameId(), 5);
}

TEST_F(HostTest, TheObserverHearsEveryCallThatReachesAHostAndNoOther) {
  std::vector<std::string> heard;
  // The lambda refers to the local vector, and the fixture removes the observer after the body
  // ends, so no host call may come after this test's last line.
  eng::setHostCallObserver([&](const std::string& method) {
    heard.push_back(method);
    // It hears the call before the host acts on it.
    if (method == "onPressBack") {
      EXPECT_FALSE(eng::endRequested());
    }
  });
  eng::setJavaBridge(makeDesktopHost());
  xGetBanner();
  // The lookup fails here, so the observer is not told.
  call_java(kAdManagerClass, "noSuchMethod");
  call_java_return_int(kAppHandlerClass, "getImei");  // the host has it, with another signature
  xGetHallType();
  xPressBack();
  // The port is a fixed value that asks no host, so nothing is heard although a host is set.
  xGetConfigPort();
  eng::setJavaBridge(nullptr);
  xCloseBanner();
  // The observer is given the Java method's name, not the C++ function's: xGetHallType is heard as
  // getModuleFlag.
  EXPECT_EQ(heard, (std::vector<std::string>{"showBannerStatic", "getModuleFlag", "onPressBack"}));
  // The flag was still false when the observer heard onPressBack, so the host set it afterwards.
  EXPECT_TRUE(eng::endRequested());
}

}  // namespace
