/*
 * Reads a picture's pixel size from its header bytes, and measures text through an installed
 * function or, failing that, an estimate. pictureSize keeps its answers, failures too, in a map
 * that lasts until forgetPictureSizes, while pictureHeaderSize opens the file on each call and
 * passes on what the header claims. Each format reader seeks to the start itself and writes its
 * result only on success, so several can be tried in turn on one stream.
 */
#include "engine/picture.h"

#include <cstdint>
#include <cstring>
#include <istream>
#include <unordered_map>

#include "engine/files.h"
#include "engine/log.h"

namespace eng {
namespace {
std::unordered_map<std::string, Size>& cache() {
  static std::unordered_map<std::string, Size> c;
  return c;
}

constexpr float kMaxSide = kMaxPictureSide;

// Only the top byte needs the cast: shifted by 24 as an int, a value of 0x80 or more would reach
// the sign bit. Bytes 00 00 02 00 give 512.
uint32_t be32(const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

bool readPng(std::istream& in, Size& out) {
  unsigned char h[24];
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(h), 24)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != sig[i]) return false;
  // The 8 signature bytes, then the first chunk's 4-byte length and 4-byte name, put the width at
  // byte 16 and the height at 20.
  out = Size(static_cast<float>(be32(h + 16)), static_cast<float>(be32(h + 20)));
  return true;
}

bool readJpeg(std::istream& in, Size& out) {
  in.seekg(0);
  unsigned char b[2];
  if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return false;
  for (int guard = 0; guard < 1000; ++guard) {
    unsigned char m[4];
    if (!in.read(reinterpret_cast<char*>(m), 4) || m[0] != 0xFF) return false;
    unsigned len = (m[2] << 8) | m[3];
    if (len < 2) return false;
    // C4, C8 and CC lie within the range of the frame headers but carry no picture size.
    bool sof = (m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC);
    if (sof) {
      unsigned char s[5];
      if (!in.read(reinterpret_cast<char*>(s), 5)) return false;
      out = Size(static_cast<float>((s[3] << 8) | s[4]), static_cast<float>((s[1] << 8) | s[2]));
      return true;
    }
    // The length counts its own two bytes, already read: a segment of 16 is passed by skipping 14.
    // Below 2 the unsigned subtraction would wrap, hence the check above.
    in.seekg(len - 2, std::ios::cur);
  }
  return false;
}

// BMP: the info header's width and height (a negative height means top-down rows).
bool readBmp(std::istream& in, Size& out) {
  in.seekg(0);
  unsigned char h[26];
  if (!in.read(reinterpret_cast<char*>(h), 26) || h[0] != 'B' || h[1] != 'M') return false;
  auto le32 = [](const unsigned char* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
  };
  // Held in 64 bits because negating the lowest int32_t would overflow.
  const int64_t w = le32(h + 18), hgt = le32(h + 22);
  out = Size(static_cast<float>(w < 0 ? -w : w), static_cast<float>(hgt < 0 ? -hgt : hgt));
  return true;
}

// GIF: the logical screen's width and height.
bool readGif(std::istream& in, Size& out) {
  in.seekg(0);
  unsigned char h[10];
  if (!in.read(reinterpret_cast<char*>(h), 10) || std::memcmp(h, "GIF8", 4) != 0) return false;
  out = Size(static_cast<float>(h[6] | (h[7] << 8)), static_cast<float>(h[8] | (h[9] << 8)));
  return true;
}

TextMeasure& measurer() {
  static TextMeasure m;
  return m;
}
}  // namespace

bool pictureHeaderSize(const std::string& picture, Size& out) {
  AssetStream in(picture);  // never a FIFO: it would block
  if (!in) return false;
  for (auto read : {readPng, readJpeg, readBmp, readGif}) {
    // A file shorter than one reader's header leaves the stream failed, and the next reader could
    // then read nothing.
    in.clear();
    if (read(in, out)) return true;
  }
  return false;
}

Size pictureSize(const std::string& picture) {
  auto it = cache().find(picture);
  if (it != cache().end()) return it->second;
  Size s;
  AssetStream in(picture);  // never a FIFO: it would block
  if (!in) {
    log("missing picture: %s", picture.c_str());
  } else if (!readPng(in, s) && !readJpeg(in, s)) {
    log("unreadable picture: %s", picture.c_str());
    s = Size();
  } else if (!(s.width >= 1 && s.width <= kMaxSide && s.height >= 1 && s.height <= kMaxSide)) {
    // A readable header that says 0 x 0 or 16000000 x 1 is no picture either.
    log("unreadable picture: %s (its header says %.0f x %.0f pixels)", picture.c_str(), s.width, s.height);
    s = Size();
  }
  cache()[picture] = s;
  return s;
}

void forgetPictureSizes() { cache().clear(); }

void setTextMeasure(TextMeasure m) { measurer() = std::move(m); }

Size measureText(const std::string& text, const std::string& font, float size) {
  if (measurer()) return measurer()(text, font, size);
  // Estimate: wide (CJK) characters are one em, the rest about half of one.
  float width = 0, line = 0;
  int lines = 1;
  // For "ab\nc" at size 20 the lines are 22 and 11 wide, so the result is 22 by 2 * 20 * 1.2 = 48.
  // Empty text still has the height of one line.
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      width = std::max(width, line);
      line = 0;
      ++lines;
      ++i;
      continue;
    }
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    line += (len >= 3 ? 1.0f : 0.55f) * size;
    i += static_cast<size_t>(len);
  }
  width = std::max(width, line);
  return Size(width, static_cast<float>(lines) * size * 1.2f);
}

}  // namespace eng
