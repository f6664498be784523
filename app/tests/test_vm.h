#pragma once
// The Java VM the tests against real Java classes start: the host's classes
// and the test doubles of app/tests/java on its class path (the doubles installed), the built libstarhall.so named
// for the host's classes to load, -Xcheck:jni, and everything the VM prints
// captured. Needs STAR_NATIVE_LIBRARY, and STAR_HOST_TEST_CLASSES for start().
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace test_vm {

// What the VM printed (its checks' complaints among it).
inline std::string& output() {
  static std::string text;
  return text;
}

inline jint JNICALL captureOutput(FILE*, const char* format, va_list args) {
  char buffer[4096];
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (n > 0) output().append(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
  return n;
}

// Starts the process's one VM on `classPath`; null when it cannot start.
inline JavaVM* startOn(const std::string& classPathDirs) {
  std::string classPath = "-Djava.class.path=" + classPathDirs;
  std::string library = "-Dstarhall.library=" STAR_NATIVE_LIBRARY;
  JavaVMOption options[] = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>(library.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xmx64m"), nullptr},
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = sizeof options / sizeof options[0];
  args.options = options;
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) return nullptr;
  return vm;
}

#ifdef STAR_HOST_TEST_CLASSES
// The VM with the host's classes and the tests' doubles on its class path.
inline JavaVM* start() {
  JavaVM* vm = startOn(STAR_HOST_TEST_CLASSES);
  void* env = nullptr;
  if (!vm || vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
  // The tests' device and advertising answer for the host's classes.
  auto* jni = static_cast<JNIEnv*>(env);
  jclass host = jni->FindClass("bridgetest/TestHost");
  jmethodID install = host ? jni->GetStaticMethodID(host, "install", "()V") : nullptr;
  if (!install) return nullptr;
  jni->CallStaticVoidMethod(host, install);
  jni->DeleteLocalRef(host);
  if (jni->ExceptionCheck()) return nullptr;
  return vm;
}
#endif

// The calls the Java host recorded since the last drain (bridgetest/CallLog).
inline std::string drainCalls(JNIEnv* env) {
  jclass log = env->FindClass("bridgetest/CallLog");
  jmethodID drain = env->GetStaticMethodID(log, "drain", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(env->CallStaticObjectMethod(log, drain));
  EXPECT_FALSE(env->ExceptionCheck());
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string out(chars);
  env->ReleaseStringUTFChars(text, chars);
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(log);
  return out;
}

}  // namespace test_vm
