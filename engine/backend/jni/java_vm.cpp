#include "engine/backend/jni/java_vm.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cstdlib>

#include "engine/log.h"

namespace eng::jni {
namespace {

// Written by the loading thread, read by the display thread.
std::atomic<JavaVM*> kept{nullptr};

using CreateVmFn = jint (*)(JavaVM**, void**, void*);
using CreatedVmsFn = jint (*)(JavaVM**, jsize, jsize*);

// The game does not link the Java VM: a Java host has it loaded already, and
// the desktop loads it only when asked to start one, so an installed game
// runs on machines without a JDK.
void* openJvmLibrary() {
  std::vector<std::string> candidates;
  const char* home = std::getenv("JAVA_HOME");
  if (home && *home) candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
  candidates.push_back("/usr/lib/jvm/default-java/lib/server/libjvm.so");
#ifdef STAR_BUILD_JVM_LIBRARY
  candidates.push_back(STAR_BUILD_JVM_LIBRARY);  // the JDK the build found
#endif
  candidates.push_back("libjvm.so");  // on the loader's own path
  for (const std::string& path : candidates)
    if (void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return lib;
  log("Java VM: no libjvm.so found (set JAVA_HOME to a JDK or JRE)");
  return nullptr;
}

}  // namespace

void keepJavaVm(JavaVM* vm) { kept.store(vm); }

JavaVM* hostJavaVm() { return kept.load(); }

JavaVM* runningJavaVm() {
  if (JavaVM* vm = kept.load()) return vm;
  // Only a VM already in the process counts; nothing is loaded to ask.
  auto created = reinterpret_cast<CreatedVmsFn>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
  if (!created) return nullptr;
  JavaVM* vm = nullptr;
  jsize count = 0;
  if (created(&vm, 1, &count) != JNI_OK || count < 1) return nullptr;
  return vm;
}

JavaVM* startJavaVm(const std::vector<std::string>& options) {
  std::vector<JavaVMOption> vmOptions(options.size());
  for (size_t i = 0; i < options.size(); ++i) {
    vmOptions[i].optionString = const_cast<char*>(options[i].c_str());
    vmOptions[i].extraInfo = nullptr;
  }
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  void* env = nullptr;
  auto create = reinterpret_cast<CreateVmFn>(dlsym(RTLD_DEFAULT, "JNI_CreateJavaVM"));
  if (!create) {
    static void* library = openJvmLibrary();
    if (library) create = reinterpret_cast<CreateVmFn>(dlsym(library, "JNI_CreateJavaVM"));
  }
  if (!create) return nullptr;
  const jint rc = create(&vm, &env, &args);
  if (rc != JNI_OK) {
    log("Java VM could not start (error %d)", static_cast<int>(rc));
    return nullptr;
  }
  return vm;
}

namespace {
// A thread this side attached is detached when it ends: a VM must not keep a
// thread that is gone (SDL's glue does the same for the threads it attaches).
pthread_key_t attachedKey;
void detachAtThreadEnd(void* vm) { static_cast<JavaVM*>(vm)->DetachCurrentThread(); }
pthread_key_t& detachKey() {
  static bool made = pthread_key_create(&attachedKey, &detachAtThreadEnd) == 0;
  (void)made;
  return attachedKey;
}
}  // namespace

JNIEnv* threadEnv(JavaVM* vm) {
  void* env = nullptr;
  jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
  if (rc == JNI_EDETACHED) {
    rc = vm->AttachCurrentThreadAsDaemon(&env, nullptr);
    if (rc == JNI_OK) pthread_setspecific(detachKey(), vm);
  }
  if (rc != JNI_OK || env == nullptr) {
    log("Java VM: this thread has no Java environment (error %d)", static_cast<int>(rc));
    return nullptr;
  }
  return static_cast<JNIEnv*>(env);
}

}  // namespace eng::jni
