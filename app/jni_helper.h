#pragma once
// What the Java host's callbacks into the game do (native methods of its class
// com/brontel/util/JNIHelper, exported by app/jni_exports.cpp). The effects live
// in plain functions, so a stand-in host without a Java VM (the desktop host)
// reaches the same effects.

namespace host_callback {
// Ends the engine: the app quits after the current frame.
void exitGame();
// Writes "###UserID:<id>" to the debug log; nothing else.
void setUserInfo(long long userId);
}  // namespace host_callback
