#include "engine/backend/jni/modified_utf8.h"

#include <cstdint>

#include "engine/utf8.h"

namespace eng::jni {
namespace {

constexpr int32_t kMalformed = -1;
constexpr uint32_t kReplacement = 0xFFFD;

bool isHighSurrogate(int32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
bool isLowSurrogate(int32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

// Reads one sequence at s[i] and moves i past it: the code point, or
// kMalformed (i then moves past the longest start of a valid sequence, so one
// broken character gives one replacement). `modified` accepts what the VM
// writes: C0 80 for NUL and encoded surrogates.
int32_t readSequence(std::string_view s, size_t& i, bool modified) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  if (modified && lead == 0xC0 && i < s.size() && static_cast<unsigned char>(s[i]) == 0x80) {
    ++i;
    return 0;
  }
  int length = 0;
  int32_t cp = 0;
  unsigned char low = 0x80;  // bounds of the second byte; later ones are 80..BF
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;                // no overlong forms
    if (lead == 0xED && !modified) high = 0x9F;  // no surrogates in UTF-8
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return kMalformed;
  }
  for (int k = 1; k < length; ++k) {
    if (i >= s.size()) return kMalformed;
    const auto next = static_cast<unsigned char>(s[i]);
    if (next < low || next > high) return kMalformed;
    low = 0x80;
    high = 0xBF;
    cp = (cp << 6) | (next & 0x3F);
    ++i;
  }
  return cp;
}

void appendModified(std::string& out, uint32_t cp) {
  if (cp == 0) {
    out += "\xC0\x80";
  } else if (cp < 0x10000) {
    appendUtf8(out, cp);
  } else {
    const uint32_t v = cp - 0x10000;
    appendUtf8(out, 0xD800 | (v >> 10));
    appendUtf8(out, 0xDC00 | (v & 0x3FF));
  }
}

}  // namespace

std::string toModifiedUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const int32_t cp = readSequence(utf8, i, false);
    appendModified(out, cp == kMalformed ? kReplacement : static_cast<uint32_t>(cp));
  }
  return out;
}

std::string fromModifiedUtf8(std::string_view modified) {
  std::string out;
  out.reserve(modified.size());
  size_t i = 0;
  while (i < modified.size()) {
    int32_t cp = readSequence(modified, i, true);
    if (isHighSurrogate(cp)) {
      size_t after = i;
      const int32_t low =
          after < modified.size() ? readSequence(modified, after, true) : kMalformed;
      if (isLowSurrogate(low)) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i = after;
      } else {
        cp = kMalformed;  // a high surrogate alone
      }
    } else if (isLowSurrogate(cp)) {
      cp = kMalformed;
    }
    appendUtf8(out, cp == kMalformed ? kReplacement : static_cast<uint32_t>(cp));
  }
  return out;
}

}  // namespace eng::jni
