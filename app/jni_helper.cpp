#include "app/jni_helper.h"

#include "engine/lifecycle.h"
#include "engine/log.h"

namespace host_callback {

void exitGame() { eng::requestEnd(); }

void setUserInfo(long long userId) { eng::log("###UserID:%lld", userId); }

}  // namespace host_callback

#if STAR_HAVE_JNI

extern "C" {

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_exitGame(JNIEnv*, jclass) {
  host_callback::exitGame();
}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_setUserInfo(JNIEnv*, jclass, jlong userId) {
  host_callback::setUserInfo(static_cast<long long>(userId));
}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_setEntries(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_onNetworkStateChanged(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_onVideoComplete(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_showNotice(JNIEnv*, jclass) {}

}  // extern "C"

#endif
