// The Java surface of libstarhall.so: the only functions it exports besides
// the desktop entry point. The host's loader calls JNI_OnLoad, and binds the
// callbacks by their names when its class com/brontel/util/JNIHelper first
// calls them.
#include <jni.h>

#include "app/jni_helper.h"
#include "engine/backend/jni/java_vm.h"
#include "engine/backend/jni/jni_java_bridge.h"

extern "C" {

// The host calls the game on the VM it loaded it into; the game's own calls
// into the host go through that VM too. Here, on the thread that loads the
// library, FindClass sees the host's own class loader; the game's thread may
// not (on a phone it sees only the boot loader), so the host's classes are
// found now and kept.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  eng::jni::keepJavaVm(vm);
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK && env) {
    eng::jni::rememberHostClasses(static_cast<JNIEnv*>(env),
                                  {"com/brontel/util/JNIHelper", "com/brontel/AppHandler", "com/brontel/AdManager"});
  }
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_exitGame(JNIEnv*, jclass) {
  host_callback::exitGame();
}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_setUserInfo(JNIEnv*, jclass, jlong userId) {
  host_callback::setUserInfo(static_cast<long long>(userId));
}

// No reward waits for a video, and entries, network changes and notices need
// nothing from the game.
JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_setEntries(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_onNetworkStateChanged(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_onVideoComplete(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brontel_util_JNIHelper_showNotice(JNIEnv*, jclass) {}

}  // extern "C"
