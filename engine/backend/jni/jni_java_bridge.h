#pragma once
// A bridge to the real static methods of the classes a Java VM can load. Each
// call runs in the calling (display) thread's environment, and every local
// reference it makes (the class, argument strings, a result string) is
// deleted before it returns: the display thread never returns to Java, so a
// reference left behind would stay for the life of the process.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/java_bridge.h"

namespace eng::jni {

// Every bridge finds a class and a static method once and keeps them for the
// life of the process, so a call from any thread reaches them (a thread
// attached from native code may see only the boot class loader).
std::unique_ptr<JavaBridge> makeJniJavaBridge(JavaVM* vm);

// Called when the library is loaded (JNI_OnLoad), on the thread whose
// FindClass sees the host's class loader: keeps these classes, and their
// loader for the host's classes looked for later.
void rememberHostClasses(JNIEnv* env, const std::vector<std::string>& classPaths);

}  // namespace eng::jni
