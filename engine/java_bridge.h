#pragma once
// The engine's door to the static methods of a Java host. A bridge finds a
// static method by class path ("pkg/sub/Name"), method name and JNI signature
// ("(ILjava/lang/String;)V") and calls it. Which bridge is installed (none at
// all, a native stand-in, a real Java VM) is the application's choice; until
// one is installed every lookup fails.
//
// Everything here runs on the display thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

// The kinds of value a host method takes or gives back.
enum class JavaType { Void, Bool, Int, Long, String };

struct JavaSignature {
  std::vector<JavaType> params;
  JavaType result = JavaType::Void;
};

// Reads the signatures a host method may have: parameters of Z, I, J and
// Ljava/lang/String;, results of those or V. Anything else (arrays, other
// classes, floating point, a malformed text) gives nothing.
std::optional<JavaSignature> parseJavaSignature(std::string_view signature);

// An argument or a result. std::monostate is the result of a void method.
// Strings are UTF-8; the bridge converts them for the host.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string>;

JavaType javaTypeOf(const JavaValue& value);
// The value a failed or void call stands for: false, 0, 0L, "" or nothing.
JavaValue neutralJavaValue(JavaType type);

// One static method found by a bridge; lives only for the call it was found for.
class JavaStaticMethod {
 public:
  virtual ~JavaStaticMethod() = default;
  // args match the method's signature in number and kind (callJavaStatic sees
  // to that); the result has the signature's result kind.
  virtual JavaValue call(const std::vector<JavaValue>& args) = 0;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  // Null when the class is missing or has no static method of that name with
  // exactly that signature. The signature has already been read by
  // parseJavaSignature.
  virtual std::unique_ptr<JavaStaticMethod> findStatic(const std::string& classPath,
                                                       const std::string& method,
                                                       const std::string& signature) = 0;
};

// A bridge whose every lookup fails: a build or a run without any host.
std::unique_ptr<JavaBridge> makeNoJavaBridge();

// Installs the bridge every later call goes through; null installs the
// no-host bridge. Returns the bridge that was installed before.
std::unique_ptr<JavaBridge> setJavaBridge(std::unique_ptr<JavaBridge> bridge);
JavaBridge& javaBridge();

// Called with the method name of every host method that is found and about to
// be called (a failed lookup reaches no host and is not reported). Returns the
// previous observer; an empty one stops the reports.
using HostCallObserver = std::function<void(const std::string& method)>;
HostCallObserver setHostCallObserver(HostCallObserver observer);

// Finds the method through the installed bridge and calls it with args.
// Nothing when the lookup fails, or when the signature cannot be read or args
// do not fit it (both logged): the caller then writes its own failure line.
std::optional<JavaValue> callJavaStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<JavaValue>& args);

}  // namespace eng
