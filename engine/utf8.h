#pragma once
// UTF-8 encoding shared by the JSON reader and the Java bridge.
#include <cstdint>
#include <string>

namespace eng {

// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, uint32_t codePoint);

}  // namespace eng
