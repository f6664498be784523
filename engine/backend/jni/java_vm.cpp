#include "engine/backend/jni/java_vm.h"

#include "engine/log.h"

namespace eng::jni {

JavaVM* runningJavaVm() {
  JavaVM* vm = nullptr;
  jsize count = 0;
  if (JNI_GetCreatedJavaVMs(&vm, 1, &count) != JNI_OK || count < 1) return nullptr;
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
  const jint rc = JNI_CreateJavaVM(&vm, &env, &args);
  if (rc != JNI_OK) {
    log("Java VM could not start (error %d)", static_cast<int>(rc));
    return nullptr;
  }
  return vm;
}

JNIEnv* threadEnv(JavaVM* vm) {
  void* env = nullptr;
  jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
  if (rc == JNI_EDETACHED) rc = vm->AttachCurrentThreadAsDaemon(&env, nullptr);
  if (rc != JNI_OK || env == nullptr) {
    log("Java VM: this thread has no Java environment (error %d)", static_cast<int>(rc));
    return nullptr;
  }
  return static_cast<JNIEnv*>(env);
}

}  // namespace eng::jni
