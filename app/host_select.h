#pragma once
// Choosing the host the game talks to (the --host option):
//   "none"     no host: every host call logs its line and gives the neutral answer;
//   "desktop"  the native stand-in of desktop_host.h (the desktop's default);
//   "jni"      the real Java classes of a Java VM: the one the host loaded the
//              library into, else one already running in the process, else a
//              new one whose class path is classPath, else $STAR_HOST_CLASSPATH,
//              else the VM's default.
#include <string>

inline constexpr const char* kDefaultHost = "desktop";

// The host a run without --host talks to: "jni" when a Java host loaded the
// library (a phone's app, the desktop's Java stand-in), else kDefaultHost.
std::string defaultHostName();

// False for an unknown name (nothing changes, nothing is logged: the caller
// reports the bad option), and for "jni" when the VM cannot be had or this
// build has no Java support (one log line; the host installed before stays).
bool selectHost(const std::string& name, const std::string& classPath = "");
