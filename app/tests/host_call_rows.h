/*
 * Builds one table that ties a host call, wrapped to be run later, to what the bridge must receive
 * and to the line logged on failure. Building the table calls no host; a test walks the rows and
 * invokes each call itself, then compares. The parts of a row describe the same call and must
 * change together: the signature with the arguments, the failure line with the method. The named
 * game calls come first, then the generic ones that take the class and method as text.
 */
#pragma once
// Every host call the game can make, once each, with what it must pass to the
// host and the line it must log when there is no host. The sanitizer tests
// run the rows against a recording bridge and against no host; the Java VM
// test runs them against real Java classes (app/tests/java).
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/host_bridge.h"
#include "app/host_call.h"
#include "engine/java_bridge.h"

namespace host_rows {

using eng::JavaValue;

// The class that answers the generic calls in the tests.
inline constexpr const char* kProbeClass = "bridgetest/Probe";

// Rows are filled by position, so a new field or another order affects the whole table. Five of
// the fields are strings, and two of them swapped would still compile.
struct Row {
  // A label for test output, not used to find anything. It separates rows that share a function,
  // such as xGetInsert(0) and xGetInsert(-77).
  std::string name;
  std::function<JavaValue()> call;  // makes the call; its result, void as monostate
  // In the slash form that JNI uses, "bridgetest/Probe" and not "bridgetest.Probe".
  std::string classPath;
  std::string method;
  // A JNI type signature: parameter types in brackets, then the result. "(ILjava/lang/String;)V"
  // takes an int and a String and returns nothing, and Z stands for boolean. JNI looks a method up
  // by name and signature together, so a right name with a wrong signature is not found.
  std::string signature;
  // In the order of the signature, one value for each parameter: "(ILjava/lang/String;)V" goes
  // with I{2147483647} and S("a b"). Stays empty for "()".
  std::vector<JavaValue> args;
  // Starts with the generic function behind the call, not the game's wrapper: xDoVibrate reports
  // call_java_param_int. A lone string with no result is reported as call_java_interface_with_str,
  // even when call_java_param_str was called directly.
  std::string failureLine;  // what it logs with no host
};

// Makes a call and gives its result as a JavaValue (void as monostate).
template <class Call>
std::function<JavaValue()> run(Call call) {
  // Captured by copy, because the returned function outlives the parameter: the rows keep it in a
  // static table.
  return [call] {
    // decltype only inspects the type, so the call is not made twice. A plain if would not do,
    // since both branches would have to compile and a void result cannot be turned into a
    // JavaValue.
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
      // Gives void calls a value too, so a test can handle all rows alike.
      return JavaValue();
    } else {
      return JavaValue(call());
    }
  };
}

// The table is a static inside an inline function, so every source file that includes this header
// shares one copy, built on the first call. The reference stays good for the rest of the run, and
// const keeps one test from changing the rows another reads.
inline const std::vector<Row>& rows() {
  using S = std::string;
  using I = int32_t;
  // These short names serve only while the table is built; each row copies the text into its own
  // string.
  const char* const app = kAppHandlerClass;
  const char* const ads = kAdManagerClass;
  // The lambdas below capture nothing, so they cannot read this local and name kProbeClass
  // instead.
  const char* const probe = kProbeClass;
  // clang-format off
  static const std::vector<Row> table = {
    // The games' named calls.
    {"xIsNetworkOk", run([] { return xIsNetworkOk(); }), app, "isNetWorkOK", "()Z", {},
     "call_java_return_bool can not call function:isNetWorkOK"},
    {"xDoVibrate", run([] { xDoVibrate(300); }), app, "doVibrate", "(I)V", {I{300}},
     "call_java_param_int can not call function:doVibrate"},
    {"xGetVersion", run([] { return xGetVersion(); }), app, "getGameVer",
     "()Ljava/lang/String;", {}, "call_java_return_str can not call function:getGameVer"},
    {"xGetVersionCode", run([] { return xGetVersionCode(); }), app, "getGameVerCode", "()I", {},
     "call_java_return_int can not call function:getGameVerCode"},
    {"xGetGameId", run([] { return xGetGameId(); }), app, "getGameId", "()I", {},
     "call_java_return_int can not call function:getGameId"},
    {"xGetGameStoreType", run([] { return xGetGameStoreType(); }), app, "getGameStoreType",
     "()I", {}, "call_java_return_int can not call function:getGameStoreType"},
    {"xGetHallType", run([] { return xGetHallType(); }), app, "getModuleFlag", "()I", {},
     "call_java_return_int can not call function:getModuleFlag"},
    {"xGetVideoPicType", run([] { return xGetVideoPicType(); }), app, "getVideoPicType", "()I",
     {}, "call_java_return_int can not call function:getVideoPicType"},
    {"xGetImei", run([] { return xGetImei(); }), app, "getImei", "()Ljava/lang/String;", {},
     "call_java_return_str can not call function:getImei"},
    {"xDoDial", run([] { xDoDial("10086"); }), app, "dial", "(Ljava/lang/String;)V",
     {S("10086")}, "call_java_interface_with_str can not call function:dial"},
    {"xCopyToClipboard", run([] { xCopyToClipboard("复制 this"); }), app, "copyToClipboard",
     "(Ljava/lang/String;)V", {S("复制 this")},
     "call_java_interface_with_str can not call function:copyToClipboard"},
    {"xGetNotice", run([] { xGetNotice(); }), app, "getNotice", "()V", {},
     "call_java can not call function:getNotice"},
    {"xPressBack", run([] { xPressBack(); }), app, "onPressBack", "()V", {},
     "call_java can not call function:onPressBack"},
    {"xGetGameExitType", run([] { return xGetGameExitType(); }), app, "getExitType", "()I", {},
     "call_java_return_int can not call function:getExitType"},
    // The interstitial's number is the caller's own and never reaches the host.
    {"xGetInsert(0)", run([] { xGetInsert(0); }), ads, "showInsertStatic", "()V", {},
     "call_java can not call function:showInsertStatic"},
    {"xGetInsert(-77)", run([] { xGetInsert(-77); }), ads, "showInsertStatic", "()V", {},
     "call_java can not call function:showInsertStatic"},
    {"xGetNative", run([] { xGetNative(); }), ads, "showNativeStatic", "()V", {},
     "call_java can not call function:showNativeStatic"},
    {"xGetNativeHall", run([] { xGetNativeHall(); }), ads, "showNativeStaticHall", "()V", {},
     "call_java can not call function:showNativeStaticHall"},
    {"xGetVideo", run([] { xGetVideo(); }), ads, "showVideoStatic", "()V", {},
     "call_java can not call function:showVideoStatic"},
    {"xGetSplash", run([] { xGetSplash(); }), ads, "showSplashStatic", "()V", {},
     "call_java can not call function:showSplashStatic"},
    {"xGetBanner", run([] { xGetBanner(); }), ads, "showBannerStatic", "()V", {},
     "call_java can not call function:showBannerStatic"},
    {"xCloseBanner", run([] { xCloseBanner(); }), ads, "closeBannerStatic", "()V", {},
     "call_java can not call function:closeBannerStatic"},

    // The generic calls, one per signature.
    {"call_java", run([] { call_java(kProbeClass, "ping"); }), probe, "ping", "()V", {},
     "call_java can not call function:ping"},
    {"call_java_return_bool", run([] { return call_java_return_bool(kProbeClass, "truth"); }),
     probe, "truth", "()Z", {}, "call_java_return_bool can not call function:truth"},
    {"call_java_return_int", run([] { return call_java_return_int(kProbeClass, "number"); }),
     probe, "number", "()I", {}, "call_java_return_int can not call function:number"},
    {"call_java_return_str", run([] { return call_java_return_str(kProbeClass, "text"); }),
     probe, "text", "()Ljava/lang/String;", {}, "call_java_return_str can not call function:text"},
    {"call_java_param_int", run([] { call_java_param_int(kProbeClass, "takeInt", -7); }),
     probe, "takeInt", "(I)V", {I{-7}}, "call_java_param_int can not call function:takeInt"},
    {"call_java_param_str", run([] { call_java_param_str(kProbeClass, "takeStr", "中文"); }),
     probe, "takeStr", "(Ljava/lang/String;)V", {S("中文")},
     "call_java_interface_with_str can not call function:takeStr"},
    {"call_java_param_int_str",
     run([] { call_java_param_int_str(kProbeClass, "takeIntStr", 2147483647, "a b"); }),
     probe, "takeIntStr", "(ILjava/lang/String;)V", {I{2147483647}, S("a b")},
     "call_java_param_int_str can not call function:takeIntStr"},
    {"call_java_param_str_str",
     run([] { call_java_param_str_str(kProbeClass, "takeStrStr", "", "星😀"); }),
     probe, "takeStrStr", "(Ljava/lang/String;Ljava/lang/String;)V", {S(""), S("星😀")},
     "call_java_param_str_str can not call function:takeStrStr"},
    {"call_java_param_str_str_str",
     run([] { call_java_param_str_str_str(kProbeClass, "takeStrStrStr", "x", "é", "z"); }),
     probe, "takeStrStrStr", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     {S("x"), S("é"), S("z")},
     "call_java_param_str_str_str can not call function:takeStrStrStr"},
    {"call_java_param_str_str_int",
     run([] { call_java_param_str_str_int(kProbeClass, "takeStrStrInt", "关卡", "b", 0); }),
     probe, "takeStrStrInt", "(Ljava/lang/String;Ljava/lang/String;I)V",
     {S("关卡"), S("b"), I{0}},
     "call_java_param_str_str_int can not call function:takeStrStrInt"},
    {"call_java_param_str_str_str_int",
     run([] {
       // The three strings differ, so two arguments passed in the wrong order show up in the
       // comparison, and -1 shows that the sign survives.
       call_java_param_str_str_str_int(kProbeClass, "takeStrStrStrInt", "a", "b", "c", -1);
     }),
     probe, "takeStrStrStrInt", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
     {S("a"), S("b"), S("c"), I{-1}},
     "call_java_param_str_str_str_int can not call function:takeStrStrStrInt"},
    {"call_java_param_str_str_str_int_int (two ints)",
     run([] {
       // Two ints end the signature in "II". They are 1 and 2, not equal, so a swap is noticed.
       call_java_param_str_str_str_int_int(kProbeClass, "takeStrStrStrIntInt", "a", "b", "c",
                                           1, 2);
     }),
     probe, "takeStrStrStrIntInt", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
     {S("a"), S("b"), S("c"), I{1}, I{2}},
     "call_java_param_str_str_str_int_int can not call function:takeStrStrStrIntInt"},
    {"call_java_param_str_str_str_int_int (three ints)",
     run([] {
       // The same function with one more int: the signature must grow to "III" and the third value
       // must arrive last. The method has its own name, so the probe class can tell this form from
       // the one with two ints.
       call_java_param_str_str_str_int_int(kProbeClass, "takeStrStrStrIntIntInt", "a", "b", "c",
                                           1, 2, 3);
     }),
     probe, "takeStrStrStrIntIntInt",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III)V",
     {S("a"), S("b"), S("c"), I{1}, I{2}, I{3}},
     "call_java_param_str_str_str_int_int can not call function:takeStrStrStrIntIntInt"},
    {"call_java_param_int_return_str",
     run([] { return call_java_param_int_return_str(kProbeClass, "intToStr", 12); }),
     probe, "intToStr", "(I)Ljava/lang/String;", {I{12}},
     "call_java_param_int_return_str can not call function:intToStr"},
    {"call_java_param_str_return_str",
     run([] { return call_java_param_str_return_str(kProbeClass, "echo", "星星"); }),
     probe, "echo", "(Ljava/lang/String;)Ljava/lang/String;", {S("星星")},
     "call_java_param_str_return_str can not call function:echo"},
  };
  // clang-format on
  return table;
}

}  // namespace host_rows
