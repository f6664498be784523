#include "engine/picture.h"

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

// No picture of ours is larger; a header claiming more is damaged.
constexpr float kMaxSide = 16384;

uint32_t be32(const unsigned char* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

bool readPng(std::istream& in, Size& out) {
  unsigned char h[24];
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(h), 24)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != sig[i]) return false;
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
    bool sof = (m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC);
    if (sof) {
      unsigned char s[5];
      if (!in.read(reinterpret_cast<char*>(s), 5)) return false;
      out = Size(static_cast<float>((s[3] << 8) | s[4]), static_cast<float>((s[1] << 8) | s[2]));
      return true;
    }
    in.seekg(len - 2, std::ios::cur);
  }
  return false;
}

TextMeasure& measurer() {
  static TextMeasure m;
  return m;
}
}  // namespace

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
