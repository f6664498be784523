#pragma once
// The callbacks the Java host makes into the game: native methods of its class
// com/brontel/util/JNIHelper. What they do lives in plain functions, so a
// stand-in host without a Java VM (the desktop host) reaches the same effects.

namespace host_callback {
// Ends the engine: the app quits after the current frame.
void exitGame();
// Writes "###UserID:<id>" to the debug log; nothing else.
void setUserInfo(long long userId);
}  // namespace host_callback

#if STAR_HAVE_JNI
#include <jni.h>

// The exported JNI functions; setEntries, onNetworkStateChanged, onVideoComplete
// and showNotice do nothing (no reward waits for a video to complete).
extern "C" {
JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_exitGame(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_setUserInfo(JNIEnv* env, jclass cls,
                                                                   jlong userId);
JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_setEntries(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_onNetworkStateChanged(JNIEnv* env,
                                                                             jclass cls);
JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_onVideoComplete(JNIEnv* env, jclass cls);
JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_showNotice(JNIEnv* env, jclass cls);
}
#endif
