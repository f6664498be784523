#pragma once
// Where a text breaks into lines. No SDL here: widths come from a callback.
#include <functional>
#include <string>
#include <vector>

namespace eng::sdl {

using WidthFn = std::function<float(const std::string& line)>;

// Splits text at every '\n' and, when maxWidth > 0, wherever a line would grow
// wider than maxWidth: between words, between CJK characters (closing
// punctuation stays with the character before it), and inside a word that is
// wider than the whole line on its own. A line that fits is never broken.
std::vector<std::string> breakLines(const std::string& text, float maxWidth, const WidthFn& width);

// Byte length of the UTF-8 sequence starting with this byte (1 for a stray byte).
size_t utf8SequenceLength(unsigned char lead);
// Code point at s[i] (U+FFFD for a malformed sequence); i moves past it.
char32_t nextCodePoint(const std::string& s, size_t& i);

}  // namespace eng::sdl
