#include "engine/backend/sdl/sound_file_check.h"

#include <cstdint>
#include <cstring>
#include <istream>

#include "engine/files.h"

namespace eng::sdl {
namespace {

uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The "fmt " chunk of a RIFF WAVE file, checked for what the decoder divides by.
std::string wavRefusal(std::istream& in) {
  // Chunks before "fmt " (LIST, JUNK) are skipped; a file of many is damaged.
  for (int chunk = 0; chunk < 64; ++chunk) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return "a WAV without a format chunk";
    uint32_t size = le32(head + 4);
    if (std::memcmp(head, "fmt ", 4) != 0) {
      in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
      continue;
    }
    unsigned char fmt[16];
    if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) {
      return "a WAV with a short format chunk";
    }
    const uint16_t channels = le16(fmt + 2), blockAlign = le16(fmt + 12), bits = le16(fmt + 14);
    const uint32_t rate = le32(fmt + 4);
    if (channels < 1 || channels > 8) return "a WAV of " + std::to_string(channels) + " channels";
    if (rate < 1 || rate > 384000) return "a WAV of " + std::to_string(rate) + " samples a second";
    if (blockAlign == 0) return "a WAV with a block size of 0";
    if (bits > 64) return "a WAV of " + std::to_string(bits) + " bits a sample";
    return "";
  }
  return "a WAV without a format chunk";
}

}  // namespace

std::string soundFileRefusal(const std::string& path) {
  AssetStream in(path);
  if (!in) return "not a readable file";
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff)) return "";  // too short for WAV: the decoders say
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return "";
  return wavRefusal(in);
}

}  // namespace eng::sdl
