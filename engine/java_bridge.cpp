/*
 * Turns a call described by class path, method name and JNI signature into a checked call through
 * the installed bridge. callJavaStatic parses the signature, compares the arguments with it, looks
 * the method up, tells the observer, makes the call and then checks the kind of the answer. The
 * installed bridge and the observer are each one shared object, held in a function's static.
 */
#include "engine/java_bridge.h"

#include "engine/log.h"

namespace eng {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one value type at pos and moves past it.
std::optional<JavaType> readType(std::string_view sig, size_t& pos, bool allowVoid) {
  // Also refuses a signature that ends right after its ')', such as "(I)".
  if (pos >= sig.size()) return std::nullopt;
  switch (sig[pos]) {
    case 'V':
      if (!allowVoid) return std::nullopt;
      ++pos;
      return JavaType::Void;
    case 'Z':
      ++pos;
      return JavaType::Bool;
    case 'I':
      ++pos;
      return JavaType::Int;
    case 'J':
      ++pos;
      return JavaType::Long;
    case 'L':
      // substr shortens itself to what is left, so a cut-off class name compares unequal instead
      // of being read past its end.
      if (sig.substr(pos, kStringType.size()) != kStringType) return std::nullopt;
      pos += kStringType.size();
      return JavaType::String;
    default:
      return std::nullopt;
  }
}

class NoJavaBridge : public JavaBridge {
 public:
  std::unique_ptr<JavaStaticMethod> findStatic(const std::string&, const std::string&,
                                               const std::string&) override {
    return nullptr;
  }
};

std::unique_ptr<JavaBridge>& installed() {
  // Starts as the no-host bridge, and setJavaBridge puts another in place of null, so javaBridge()
  // can dereference it unchecked.
  static std::unique_ptr<JavaBridge> bridge = makeNoJavaBridge();
  return bridge;
}

HostCallObserver& observer() {
  static HostCallObserver o;
  return o;
}

bool argsFit(const JavaSignature& sig, const std::vector<JavaValue>& args) {
  if (args.size() != sig.params.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    // Kinds must match exactly: an int32_t passed for a J parameter is refused, not widened.
    if (javaTypeOf(args[i]) != sig.params[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<JavaSignature> parseJavaSignature(std::string_view sig) {
  if (sig.empty() || sig[0] != '(') return std::nullopt;
  JavaSignature out;
  size_t pos = 1;
  while (pos < sig.size() && sig[pos] != ')') {
    auto t = readType(sig, pos, false);
    if (!t) return std::nullopt;
    out.params.push_back(*t);
  }
  if (pos >= sig.size()) return std::nullopt;  // no ')'
  ++pos;
  auto result = readType(sig, pos, true);
  if (!result || pos != sig.size()) return std::nullopt;
  out.result = *result;
  return out;
}

JavaType javaTypeOf(const JavaValue& value) {
  // The numbers are the positions of the alternatives in JavaValue, so reordering that variant
  // means changing these cases too.
  switch (value.index()) {
    case 1:
      return JavaType::Bool;
    case 2:
      return JavaType::Int;
    case 3:
      return JavaType::Long;
    case 4:
      return JavaType::String;
    default:
      return JavaType::Void;
  }
}

JavaValue neutralJavaValue(JavaType type) {
  switch (type) {
    case JavaType::Bool:
      return false;
    case JavaType::Int:
      return int32_t{0};
    case JavaType::Long:
      return int64_t{0};
    case JavaType::String:
      return std::string();
    case JavaType::Void:
      break;
  }
  return std::monostate{};
}

std::unique_ptr<JavaBridge> makeNoJavaBridge() { return std::make_unique<NoJavaBridge>(); }

std::unique_ptr<JavaBridge> setJavaBridge(std::unique_ptr<JavaBridge> bridge) {
  std::unique_ptr<JavaBridge> old = std::move(installed());
  installed() = bridge ? std::move(bridge) : makeNoJavaBridge();
  return old;
}

JavaBridge& javaBridge() { return *installed(); }

HostCallObserver setHostCallObserver(HostCallObserver o) {
  HostCallObserver old = std::move(observer());
  observer() = std::move(o);
  return old;
}

std::optional<JavaValue> callJavaStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<JavaValue>& args) {
  std::optional<JavaSignature> sig = parseJavaSignature(signature);
  if (!sig) {
    log("Java call %s.%s: unsupported signature %s", classPath.c_str(), method.c_str(),
        signature.c_str());
    return std::nullopt;
  }
  if (!argsFit(*sig, args)) {
    log("Java call %s.%s: arguments do not fit %s", classPath.c_str(), method.c_str(),
        signature.c_str());
    return std::nullopt;
  }
  std::unique_ptr<JavaStaticMethod> found = javaBridge().findStatic(classPath, method, signature);
  if (!found) return std::nullopt;
  if (observer()) observer()(method);
  JavaValue result = found->call(args);
  // A bridge that answers with the wrong kind must not reach the caller's get<>.
  if (javaTypeOf(result) != sig->result) {
    log("Java call %s.%s: answer does not fit %s", classPath.c_str(), method.c_str(),
        signature.c_str());
    // The host method has already run by now, so the caller gets a neutral value rather than
    // nothing, which would mean that no call was made.
    return neutralJavaValue(sig->result);
  }
  return result;
}

}  // namespace eng
