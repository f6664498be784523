#pragma once
// A bridge to the real static methods of the classes a Java VM can load. Each
// call runs in the calling (display) thread's environment, and every local
// reference it makes (the class, argument strings, a result string) is
// deleted before it returns: the display thread never returns to Java, so a
// reference left behind would stay for the life of the process.
#include <jni.h>

#include <memory>

#include "engine/java_bridge.h"

namespace eng::jni {

std::unique_ptr<JavaBridge> makeJniJavaBridge(JavaVM* vm);

}  // namespace eng::jni
