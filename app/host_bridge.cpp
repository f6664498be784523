/*
 * Turns each named request into one generic call with a fixed class and method. The call_java
 * variant picked also fixes the signature the host must offer: xDoVibrate asks for "doVibrate"
 * with "(I)V". Changing a variant or a string here therefore needs the same change in the host's
 * class and in the desktop table.
 */
#include "app/host_bridge.h"

#include "app/host_call.h"

// False means either no network or a call that failed; the caller cannot tell which.
bool xIsNetworkOk() { return call_java_return_bool(kAppHandlerClass, "isNetWorkOK"); }
void xDoVibrate(int value) { call_java_param_int(kAppHandlerClass, "doVibrate", value); }
std::string xGetConfigIp() { return std::string(); }
int xGetConfigPort() { return -1; }
std::string xGetVersion() { return call_java_return_str(kAppHandlerClass, "getGameVer"); }
int xGetVersionCode() { return call_java_return_int(kAppHandlerClass, "getGameVerCode"); }
int xGetGameId() { return call_java_return_int(kAppHandlerClass, "getGameId"); }
int xGetGameStoreType() { return call_java_return_int(kAppHandlerClass, "getGameStoreType"); }
// The host knows this query as "getModuleFlag", so the two names must not be aligned on one side
// only. A failed call gives 0, the same as the desktop host's answer.
int xGetHallType() { return call_java_return_int(kAppHandlerClass, "getModuleFlag"); }
int xGetVideoPicType() { return call_java_return_int(kAppHandlerClass, "getVideoPicType"); }
std::string xGetImei() { return call_java_return_str(kAppHandlerClass, "getImei"); }
void xDoDial(const std::string& number) { call_java_param_str(kAppHandlerClass, "dial", number); }
void xCopyToClipboard(const std::string& text) {
  call_java_param_str(kAppHandlerClass, "copyToClipboard", text);
}
void xGetNotice() { call_java(kAppHandlerClass, "getNotice"); }
void xPressBack() { call_java(kAppHandlerClass, "onPressBack"); }
int xGetGameExitType() { return call_java_return_int(kAppHandlerClass, "getExitType"); }

// The host method takes no argument, its signature being "()V", so every value of the parameter
// makes the same request.
void xGetInsert(int /*where*/) { call_java(kAdManagerClass, "showInsertStatic"); }
void xGetNative() { call_java(kAdManagerClass, "showNativeStatic"); }
void xGetNativeHall() { call_java(kAdManagerClass, "showNativeStaticHall"); }
void xGetVideo() { call_java(kAdManagerClass, "showVideoStatic"); }
void xGetSplash() { call_java(kAdManagerClass, "showSplashStatic"); }
void xGetBanner() { call_java(kAdManagerClass, "showBannerStatic"); }
void xCloseBanner() { call_java(kAdManagerClass, "closeBannerStatic"); }
