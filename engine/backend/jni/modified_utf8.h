#pragma once
// Java's native string form ("modified UTF-8") and back. It differs from
// UTF-8 in two ways: NUL is written as the two bytes C0 80, so a string
// never holds a zero byte, and a character beyond U+FFFF is written as its
// two UTF-16 surrogates, three bytes each. Malformed input becomes U+FFFD,
// so the result is always well formed for the other side.
#include <string>
#include <string_view>

namespace eng::jni {

std::string toModifiedUtf8(std::string_view utf8);
std::string fromModifiedUtf8(std::string_view modified);

}  // namespace eng::jni
