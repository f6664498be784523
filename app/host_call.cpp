/*
 * Each public function pairs its C++ parameters with one JNI signature and passes both to
 * hostCall, which makes the call through the installed bridge and logs a failure. Functions that
 * return a value pass the result on to answerOr, which unpacks it or supplies the neutral value.
 * The signature text, the order of the arguments and the type read back must agree, and the
 * compiler checks none of this. No state is kept between calls.
 */
#include "app/host_call.h"

#include <optional>
#include <vector>

#include "engine/java_bridge.h"
#include "engine/log.h"

namespace {

using eng::JavaValue;

// One call of the family. `member` is the name the failure line gives it.
std::optional<JavaValue> hostCall(const char* member, const std::string& classPath,
                                  const std::string& method, const char* signature,
                                  std::vector<JavaValue> args = {}) {
  // An empty optional means the call failed. A call without a return value still gives a filled
  // one, so success can be told from failure.
  std::optional<JavaValue> result = eng::callJavaStatic(classPath, method, signature, args);
  if (!result) eng::log("%s can not call function:%s", member, method.c_str());
  return result;
}

// The answer of a call that returns T, or `fallback` when the call failed.
template <class T>
T answerOr(const std::optional<JavaValue>& result, T fallback) {
  // Two cases end in the fallback: a failed call, which hostCall has logged, and an answer of
  // another type, which passes without a log line. get_if matches the exact type and converts
  // nothing, so an int answer read as bool gives the fallback.
  if (result) {
    if (const T* value = std::get_if<T>(&*result)) return *value;
  }
  return fallback;
}

}  // namespace

void call_java(const std::string& classPath, const std::string& method) {
  // The result is dropped; a failure shows only in the log.
  hostCall("call_java", classPath, method, "()V");
}

bool call_java_return_bool(const std::string& classPath, const std::string& method) {
  return answerOr(hostCall("call_java_return_bool", classPath, method, "()Z"), false);
}

int call_java_return_int(const std::string& classPath, const std::string& method) {
  // The fallback also chooses T, so it is written as int32_t, the type in which the hosts give
  // their ints.
  return answerOr(hostCall("call_java_return_int", classPath, method, "()I"), int32_t{0});
}

std::string call_java_return_str(const std::string& classPath, const std::string& method) {
  // Must be a std::string: a bare "" would make T a character pointer, which is not what the
  // answer holds.
  return answerOr(hostCall("call_java_return_str", classPath, method, "()Ljava/lang/String;"),
                  std::string());
}

void call_java_param_int(const std::string& classPath, const std::string& method, int value) {
  // The braces build the argument list, here with one entry. Its length and order must follow the
  // letters between the parentheses: one I, one int.
  hostCall("call_java_param_int", classPath, method, "(I)V", {int32_t{value}});
}

void call_java_param_str(const std::string& classPath, const std::string& method,
                         const std::string& text) {
  // The log line uses a member name that differs from this function's, so a search of the log for
  // call_java_param_str does not find these failures.
  hostCall("call_java_interface_with_str", classPath, method, "(Ljava/lang/String;)V", {text});
}

void call_java_param_int_str(const std::string& classPath, const std::string& method, int value,
                             const std::string& text) {
  // The int comes first in the signature and in the list; swapping them in one place only would
  // pass a value of the wrong type.
  hostCall("call_java_param_int_str", classPath, method, "(ILjava/lang/String;)V",
           {int32_t{value}, text});
}

void call_java_param_str_str(const std::string& classPath, const std::string& method,
                             const std::string& text1, const std::string& text2) {
  // Class types are written with a leading L and a closing semicolon, with nothing between two
  // parameters. Losing a semicolon makes it another signature, and the lookup fails.
  hostCall("call_java_param_str_str", classPath, method, "(Ljava/lang/String;Ljava/lang/String;)V",
           {text1, text2});
}

void call_java_param_str_str_str(const std::string& classPath, const std::string& method,
                                 const std::string& text1, const std::string& text2,
                                 const std::string& text3) {
  hostCall("call_java_param_str_str_str", classPath, method,
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {text1, text2, text3});
}

void call_java_param_str_str_int(const std::string& classPath, const std::string& method,
                                 const std::string& text1, const std::string& text2, int value) {
  // Here the int follows the texts, unlike in call_java_param_int_str.
  hostCall("call_java_param_str_str_int", classPath, method,
           "(Ljava/lang/String;Ljava/lang/String;I)V", {text1, text2, int32_t{value}});
}

void call_java_param_str_str_str_int(const std::string& classPath, const std::string& method,
                                     const std::string& text1, const std::string& text2,
                                     const std::string& text3, int value) {
  hostCall("call_java_param_str_str_str_int", classPath, method,
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
           {text1, text2, text3, int32_t{value}});
}

void call_java_param_str_str_str_int_int(const std::string& classPath, const std::string& method,
                                         const std::string& text1, const std::string& text2,
                                         const std::string& text3, int value1, int value2) {
  // Two ints are written as II, with no separator, after the three texts.
  hostCall("call_java_param_str_str_str_int_int", classPath, method,
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V",
           {text1, text2, text3, int32_t{value1}, int32_t{value2}});
}

// The three-int member shares its failure text with the two-int one.
void call_java_param_str_str_str_int_int(const std::string& classPath, const std::string& method,
                                         const std::string& text1, const std::string& text2,
                                         const std::string& text3, int value1, int value2,
                                         int value3) {
  // The number of arguments picks this overload, and III keeps its signature apart from the
  // two-int one. In the log only the method name can tell the two apart.
  hostCall("call_java_param_str_str_str_int_int", classPath, method,
           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III)V",
           {text1, text2, text3, int32_t{value1}, int32_t{value2}, int32_t{value3}});
}

std::string call_java_param_int_return_str(const std::string& classPath, const std::string& method,
                                           int value) {
  // The part after the closing parenthesis is the return type. It has to name a string, because
  // answerOr looks for a std::string.
  return answerOr(hostCall("call_java_param_int_return_str", classPath, method,
                           "(I)Ljava/lang/String;", {int32_t{value}}),
                  std::string());
}

std::string call_java_param_str_return_str(const std::string& classPath, const std::string& method,
                                           const std::string& text) {
  // An empty result can be the host's real answer or a failed call; only the log shows the
  // difference.
  return answerOr(hostCall("call_java_param_str_return_str", classPath, method,
                           "(Ljava/lang/String;)Ljava/lang/String;", {text}),
                  std::string());
}
