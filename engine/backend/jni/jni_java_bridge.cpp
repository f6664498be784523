#include "engine/backend/jni/jni_java_bridge.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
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
  JniStaticMethod(JNIEnv* env, jclass cls, jmethodID id, JavaSignature sig, std::string name)
      : env_(env), cls_(cls), id_(id), sig_(std::move(sig)), name_(std::move(name)) {}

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
    jclass cls = cls_;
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
  jclass cls_;  // a global reference, kept by the class cache
  jmethodID id_;
  JavaSignature sig_;
  std::string name_;
};

// The host's classes and their methods, found once for the life of the
// process. On a phone a thread attached from native code sees only the boot
// class loader, so a class is found by whichever way works first: cached
// when the library was loaded, the calling thread's own FindClass, or the
// class loader of the classes cached at load. Misses are kept too, so a host
// without a class is not searched again on every call.
class ClassCache {
 public:
  static ClassCache& get() {
    static ClassCache* cache = new ClassCache();  // global references outlive every static
    return *cache;
  }

  void remember(JNIEnv* env, const std::string& classPath) {
    LocalRef cls(env, env->FindClass(toModifiedUtf8(classPath).c_str()));
    if (!cls.get()) {
      env->ExceptionClear();
      return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!classes_.count(classPath)) classes_[classPath] = static_cast<jclass>(env->NewGlobalRef(cls.get()));
    if (!loader_) keepLoaderOf(env, static_cast<jclass>(cls.get()));
  }

  jclass find(JNIEnv* env, const std::string& classPath) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = classes_.find(classPath);
    if (it != classes_.end()) return it->second;
    jclass found = nullptr;
    LocalRef cls(env, env->FindClass(toModifiedUtf8(classPath).c_str()));
    if (!cls.get()) env->ExceptionClear();
    LocalRef loaded = cls.get() ? LocalRef(env, nullptr) : loadThroughLoader(env, classPath);
    if (jobject any = cls.get() ? cls.get() : loaded.get()) found = static_cast<jclass>(env->NewGlobalRef(any));
    classes_[classPath] = found;
    return found;
  }

  jmethodID method(JNIEnv* env, jclass cls, const std::string& classPath, const std::string& name,
                   const std::string& signature) {
    const std::string key = classPath + '\n' + name + '\n' + signature;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = methods_.find(key);
    if (it != methods_.end()) return it->second;
    jmethodID id = env->GetStaticMethodID(cls, toModifiedUtf8(name).c_str(), toModifiedUtf8(signature).c_str());
    if (!id) env->ExceptionClear();
    methods_[key] = id;
    return id;
  }

 private:
  // Class.getClassLoader() of a host class, kept for the classes found later.
  void keepLoaderOf(JNIEnv* env, jclass cls) {
    LocalRef classClass(env, env->GetObjectClass(cls));
    jmethodID getLoader = env->GetMethodID(static_cast<jclass>(classClass.get()), "getClassLoader",
                                           "()Ljava/lang/ClassLoader;");
    if (!getLoader) {
      env->ExceptionClear();
      return;
    }
    LocalRef loader(env, env->CallObjectMethod(cls, getLoader));
    if (env->ExceptionCheck() || !loader.get()) {
      env->ExceptionClear();
      return;
    }
    LocalRef loaderClass(env, env->GetObjectClass(loader.get()));
    loadClass_ = env->GetMethodID(static_cast<jclass>(loaderClass.get()), "loadClass",
                                  "(Ljava/lang/String;)Ljava/lang/Class;");
    if (!loadClass_) {
      env->ExceptionClear();
      return;
    }
    loader_ = env->NewGlobalRef(loader.get());
  }

  LocalRef loadThroughLoader(JNIEnv* env, const std::string& classPath) {
    if (!loader_) return LocalRef(env, nullptr);
    std::string dotted = classPath;
    for (char& c : dotted)
      if (c == '/') c = '.';
    LocalRef name(env, env->NewStringUTF(toModifiedUtf8(dotted).c_str()));
    if (!name.get()) {
      env->ExceptionClear();
      return LocalRef(env, nullptr);
    }
    LocalRef cls(env, env->CallObjectMethod(loader_, loadClass_, name.get()));
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
      return LocalRef(env, nullptr);
    }
    return cls;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, jclass> classes_;  // null: looked for, not there
  std::unordered_map<std::string, jmethodID> methods_;
  jobject loader_ = nullptr;
  jmethodID loadClass_ = nullptr;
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
    // A miss leaves nothing pending; the caller reports it.
    ClassCache& cache = ClassCache::get();
    jclass cls = cache.find(env, classPath);
    if (!cls) return nullptr;
    jmethodID id = cache.method(env, cls, classPath, method, signature);
    if (!id) return nullptr;
    return std::make_unique<JniStaticMethod>(env, cls, id, std::move(*sig), classPath + "." + method);
  }

 private:
  JavaVM* vm_;
};

}  // namespace

void rememberHostClasses(JNIEnv* env, const std::vector<std::string>& classPaths) {
  for (const std::string& path : classPaths) ClassCache::get().remember(env, path);
}

std::unique_ptr<JavaBridge> makeJniJavaBridge(JavaVM* vm) {
  return std::make_unique<JniJavaBridge>(vm);
}

}  // namespace eng::jni
