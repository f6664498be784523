// The desktop host: its answers to the device queries and what its actions do.
#include "app/desktop_host.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/host_bridge.h"
#include "app/host_call.h"
#include "app/tests/host_test_support.h"

namespace {

using eng::JavaValue;
using host_test::HostTest;

// Puts the desktop host behind the Java bridge, so the calls below take the same wrappers the game
// uses. The tests read what was logged from the inherited lines.
class DesktopHostTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // Comes after the base SetUp, so that this bridge is the one in force when a test starts.
    eng::setJavaBridge(makeDesktopHost());
  }
};

TEST_F(DesktopHostTest, AnswersTheDeviceQueriesWithTheBuildsValuesAndNoIdentifier) {
  struct Case {
    const char* name;
    std::function<JavaValue()> query;
    JavaValue answer;
  };
  // The braces in int32_t{...} refuse a narrowing conversion, so a wrapper whose result grew wider
  // than 32 bits would not compile here.
  const Case cases[] = {
      {"xIsNetworkOk", [] { return JavaValue(xIsNetworkOk()); }, true},
      {"xGetVersion", [] { return JavaValue(xGetVersion()); }, std::string(STAR_GAME_VERSION)},
      {"xGetVersionCode", [] { return JavaValue(int32_t{xGetVersionCode()}); },
       int32_t{STAR_GAME_VERSION_CODE}},
      {"xGetGameId", [] { return JavaValue(int32_t{xGetGameId()}); }, int32_t{1}},
      {"xGetGameStoreType", [] { return JavaValue(int32_t{xGetGameStoreType()}); }, int32_t{0}},
      {"xGetHallType", [] { return JavaValue(int32_t{xGetHallType()}); }, int32_t{0}},
      {"xGetVideoPicType", [] { return JavaValue(int32_t{xGetVideoPicType()}); }, int32_t{0}},
      {"xGetImei", [] { return JavaValue(xGetImei()); }, std::string()},
      {"xGetGameExitType", [] { return JavaValue(int32_t{xGetGameExitType()}); }, int32_t{0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    EXPECT_EQ(c.query(), c.answer);
    // A query the host does not know falls back to 0 or an empty string, which several rows expect
    // as the real answer. The fallback also logs a line, so the empty log is what tells the two
    // apart.
    EXPECT_TRUE(lines.empty());
  }
  // One check after the loop is enough, as nothing in it clears the request: a query that ended
  // the game would still show.
  EXPECT_FALSE(eng::endRequested());
}

// Lines and the end request are both reset for each case, so an action is judged by its own
// effects alone.
TEST_F(DesktopHostTest, EachActionIsAnsweredWithOneLineAndOnlyTheBackKeyEndsTheGame) {
  struct Case {
    const char* name;
    std::function<void()> action;
    const char* line;
    bool ends;
  };
  // The clipboard text holds "%s" and must come out unchanged, so it has to be logged as data and
  // not as a format. Vibration and dialling show their argument in the line; the 3 passed to
  // xGetInsert appears nowhere.
  const Case cases[] = {
      {"xGetInsert", [] { xGetInsert(3); },
       "desktop host: showInsertStatic, no advertisement on the desktop", false},
      {"xGetNative", [] { xGetNative(); },
       "desktop host: showNativeStatic, no advertisement on the desktop", false},
      {"xGetNativeHall", [] { xGetNativeHall(); },
       "desktop host: showNativeStaticHall, no advertisement on the desktop", false},
      {"xGetVideo", [] { xGetVideo(); },
       "desktop host: showVideoStatic, no advertisement on the desktop", false},
      {"xGetSplash", [] { xGetSplash(); },
       "desktop host: showSplashStatic, no advertisement on the desktop", false},
      {"xGetBanner", [] { xGetBanner(); },
       "desktop host: showBannerStatic, no advertisement on the desktop", false},
      {"xCloseBanner", [] { xCloseBanner(); },
       "desktop host: closeBannerStatic, no advertisement on the desktop", false},
      {"xDoVibrate", [] { xDoVibrate(250); },
       "desktop host: doVibrate 250, no vibration on the desktop", false},
      {"xDoDial", [] { xDoDial("10086"); }, "desktop host: dial 10086, no phone on the desktop",
       false},
      {"xCopyToClipboard", [] { xCopyToClipboard("邀请码 %s"); },
       "desktop host: copyToClipboard 邀请码 %s, not copied", false},
      {"xGetNotice", [] { xGetNotice(); }, "desktop host: getNotice, no notice on the desktop",
       false},
      {"xPressBack", [] { xPressBack(); }, "desktop host: onPressBack, the game ends", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    eng::clearEndRequest();
    c.action();
    // Comparing with a list of one fails on a missing line and on an extra one.
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
    EXPECT_EQ(eng::endRequested(), c.ends);
  }
}

// Each call misses in its own way: wrong signature, wrong class for the method, unknown class,
// wrong letter case.
TEST_F(DesktopHostTest, KnowsOnlyTheHostsClassesMethodsAndSignatures) {
  // The method exists but returns an int; asked for as a string, its signature does not match.
  EXPECT_EQ(call_java_return_str(kAppHandlerClass, "getGameId"), "");
  call_java(kAppHandlerClass, "showBannerStatic");  // an AdManager method
  // The method name is right and would end the game under the host's own class, which is why the
  // end request is checked last.
  call_java("com/brontel/Other", "onPressBack");
  EXPECT_EQ(call_java_return_int(kAppHandlerClass, "getgameid"), 0);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "call_java_return_str can not call function:getGameId",
                       "call_java can not call function:showBannerStatic",
                       "call_java can not call function:onPressBack",
                       "call_java_return_int can not call function:getgameid",
                   }));
  EXPECT_FALSE(eng::endRequested());
}

}  // namespace
