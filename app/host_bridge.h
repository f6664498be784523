#pragma once
// The host calls the games make, by name. Each passes a fixed class path and
// method name to the generic calls of host_call.h; with no host behind them
// they log their line and give the neutral result, and the games carry on.
// Calls are fire-and-forget: nothing waits for an advertisement to be shown.
#include <string>

// The Java host's classes.
inline constexpr const char* kAppHandlerClass = "com/brontel/AppHandler";  // device, back key
inline constexpr const char* kAdManagerClass = "com/brontel/AdManager";    // advertisements

// Device queries and actions (AppHandler).
bool xIsNetworkOk();
void xDoVibrate(int value);
std::string xGetConfigIp();  // always empty, asks no host
int xGetConfigPort();        // always -1, asks no host
std::string xGetVersion();
int xGetVersionCode();
int xGetGameId();
int xGetGameStoreType();
int xGetHallType();  // 2 makes the main hall hide its "more" sprite
int xGetVideoPicType();
std::string xGetImei();
void xDoDial(const std::string& number);
void xCopyToClipboard(const std::string& text);
void xGetNotice();
void xPressBack();  // the hub's back key: the host decides, and may end the game
int xGetGameExitType();

// Advertisements (AdManager).
void xGetInsert(int where);  // the interstitial; `where` is not passed on
void xGetNative();
void xGetNativeHall();
void xGetVideo();  // rewarded video; rewards are granted at once, not on completion
void xGetSplash();
void xGetBanner();
void xCloseBanner();
