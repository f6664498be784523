/*
 * Finds a static Java method by class path, name and signature, and calls it with C++ values. The
 * bridge parses the signature, looks up class and method id, and hands them to a method object
 * that converts the arguments, invokes by result type, and turns a Java exception into a log line
 * and a neutral value. That object keeps the JNIEnv of the thread that looked it up and a local
 * reference to the class, so it must be called and destroyed on that thread.
 */
#include "engine/backend/jni/jni_java_bridge.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/jni/java_vm.h"
#include "engine/backend/jni/modified_utf8.h"
#include "engine/log.h"

namespace eng::jni {
namespace {

// A local reference, deleted when it goes out of scope (DeleteLocalRef is
// safe with an exception pending).
class LocalRef {
 public:
  LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
  // The source is left null, so a reference that moves, as the class does from findStatic into the
  // method object, is deleted once.
  LocalRef(LocalRef&& other) noexcept
      : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  LocalRef& operator=(LocalRef&&) = delete;
  ~LocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  jobject get() const { return ref_; }

 private:
  JNIEnv* env_;
  jobject ref_;
};

// The text of a Java string; a null string reads as empty.
std::string readString(JNIEnv* env, jstring s) {
  if (!s) return std::string();
  const char* chars = env->GetStringUTFChars(s, nullptr);
  if (!chars) return std::string();  // out of memory: the exception is pending
  // The text is copied before the release, after which chars must not be read.
  std::string out = fromModifiedUtf8(std::string_view(chars, std::strlen(chars)));
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

// What the pending exception says (its toString()), clearing it.
std::string takeException(JNIEnv* env) {
  // The throwable is fetched before the clear, which would lose it, and the clear comes before the
  // lookups below, since JNI does not allow them with an exception pending.
  LocalRef thrown(env, env->ExceptionOccurred());
  env->ExceptionClear();
  std::string what = "an exception";
  if (!thrown.get()) return what;
  LocalRef type(env, env->GetObjectClass(thrown.get()));
  jmethodID toString =
      env->GetMethodID(static_cast<jclass>(type.get()), "toString", "()Ljava/lang/String;");
  if (toString) {
    LocalRef text(env, env->CallObjectMethod(thrown.get(), toString));
    // When toString() itself throws, what keeps its general wording.
    if (!env->ExceptionCheck()) what = readString(env, static_cast<jstring>(text.get()));
  }
  env->ExceptionClear();  // describing it may have thrown again
  return what;
}

class JniStaticMethod : public JavaStaticMethod {
 public:
  JniStaticMethod(JNIEnv* env, LocalRef cls, jmethodID id, JavaSignature sig, std::string name)
      : env_(env), cls_(std::move(cls)), id_(id), sig_(std::move(sig)), name_(std::move(name)) {}

  // The arguments must match sig_.params in number and type: params is indexed unchecked, and
  // std::get throws on a value of another type.
  JavaValue call(const std::vector<JavaValue>& args) override {
    std::vector<jvalue> values(args.size());
    // Holds the argument strings until the Java call is over; leaving call() deletes them, on the
    // failure path too.
    std::vector<LocalRef> strings;
    strings.reserve(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
      switch (sig_.params[i]) {
        case JavaType::Bool:
          values[i].z = std::get<bool>(args[i]) ? JNI_TRUE : JNI_FALSE;
          break;
        case JavaType::Int:
          values[i].i = std::get<int32_t>(args[i]);
          break;
        case JavaType::Long:
          values[i].j = std::get<int64_t>(args[i]);
          break;
        case JavaType::String: {
          const std::string text = toModifiedUtf8(std::get<std::string>(args[i]));
          jstring s = env_->NewStringUTF(text.c_str());
          if (!s) return failed();
          strings.emplace_back(env_, s);
          values[i].l = s;
          break;
        }
        case JavaType::Void:
          break;  // parameters are never void
      }
    }
    JavaValue result = invoke(values.data());
    // Checked before result is handed out, because what a JNI call returns after a throw has no
    // meaning.
    if (env_->ExceptionCheck()) return failed();
    return result;
  }

 private:
  JavaValue invoke(const jvalue* values) {
    auto cls = static_cast<jclass>(cls_.get());
    switch (sig_.result) {
      case JavaType::Void:
        env_->CallStaticVoidMethodA(cls, id_, values);
        return std::monostate{};
      case JavaType::Bool:
        return env_->CallStaticBooleanMethodA(cls, id_, values) != JNI_FALSE;
      case JavaType::Int:
        return int32_t{env_->CallStaticIntMethodA(cls, id_, values)};
      case JavaType::Long:
        return int64_t{env_->CallStaticLongMethodA(cls, id_, values)};
      case JavaType::String: {
        LocalRef answer(env_, env_->CallStaticObjectMethodA(cls, id_, values));
        // The string functions may not run with an exception pending. The empty string is only a
        // filler: call() sees the same exception and answers through failed().
        if (env_->ExceptionCheck()) return std::string();
        return readString(env_, static_cast<jstring>(answer.get()));
      }
    }
    return std::monostate{};
  }

  // A Java exception during the call: logged, cleared, and the neutral answer.
  JavaValue failed() {
    const std::string what = takeException(env_);
    log("Java method %s threw %s", name_.c_str(), what.c_str());
    return neutralJavaValue(sig_.result);
  }

  JNIEnv* env_;
  LocalRef cls_;
  jmethodID id_;
  JavaSignature sig_;
  std::string name_;
};

class JniJavaBridge : public JavaBridge {
 public:
  explicit JniJavaBridge(JavaVM* vm) : vm_(vm) {}

  std::unique_ptr<JavaStaticMethod> findStatic(const std::string& classPath,
                                               const std::string& method,
                                               const std::string& signature) override {
    std::optional<JavaSignature> sig = parseJavaSignature(signature);
    JNIEnv* env = threadEnv(vm_);
    if (!sig || !env) return nullptr;
    // A missing class or method leaves an error pending; the caller reports the miss.
    LocalRef cls(env, env->FindClass(toModifiedUtf8(classPath).c_str()));
    if (!cls.get()) {
      env->ExceptionClear();
      return nullptr;
    }
    // An instance method of this name counts as a miss too. This lookup also initializes the
    // class, so its static initializer may run here, and an exception from it ends in the same
    // null.
    jmethodID id =
        env->GetStaticMethodID(static_cast<jclass>(cls.get()), toModifiedUtf8(method).c_str(),
                               toModifiedUtf8(signature).c_str());
    if (!id) {
      env->ExceptionClear();
      return nullptr;
    }
    return std::make_unique<JniStaticMethod>(env, std::move(cls), id, std::move(*sig),
                                             classPath + "." + method);
  }

 private:
  JavaVM* vm_;
};

}  // namespace

std::unique_ptr<JavaBridge> makeJniJavaBridge(JavaVM* vm) {
  return std::make_unique<JniJavaBridge>(vm);
}

}  // namespace eng::jni
