#pragma once
// Sound files built byte by byte for the tests, sound or damaged as the case asks.
#include <cmath>
#include <cstdint>
#include <string>

namespace eng::sdl::sound_fixtures {

inline std::string be(uint64_t v, int bytes) {
  std::string s;
  for (int i = bytes - 1; i >= 0; --i) s += static_cast<char>(i < 8 ? (v >> (8 * i)) & 0xff : 0);
  return s;
}
inline std::string le(uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(i < 8 ? (v >> (8 * i)) & 0xff : 0);
  return s;
}

// An AIFF of `frames` silent 16-bit frames; the header may claim other things.
inline std::string aiff(int channels, double rate, uint32_t frames = 100, uint32_t claimedFrames = 0) {
  std::string rate80(10, '\0');
  if (rate > 0) {
    int e = static_cast<int>(std::floor(std::log2(rate)));
    rate80 = be(static_cast<uint64_t>(e + 16383), 2) + be(static_cast<uint64_t>(std::ldexp(rate, 63 - e)), 8);
  }
  const std::string comm = be(static_cast<uint16_t>(channels), 2) + be(claimedFrames ? claimedFrames : frames, 4) +
                           be(16, 2) + rate80;
  const std::string ssnd = be(0, 8) + std::string(frames * 2 * (channels > 0 ? channels : 1), '\0');
  const std::string body = "AIFFCOMM" + be(comm.size(), 4) + comm + "SSND" + be(ssnd.size(), 4) + ssnd;
  return "FORM" + be(body.size(), 4) + body;
}

// The first page of an Ogg Vorbis stream: just its identification header.
inline std::string vorbis(int channels, uint32_t rate) {
  const std::string id = std::string("\x01vorbis", 7) + le(0, 4) + static_cast<char>(channels) + le(rate, 4) +
                         le(0, 12) + "\xb8\x01";
  return std::string("OggS\0\x02", 6) + le(0, 8) + le(1, 4) + le(0, 4) + le(0, 4) + "\x01" +
         static_cast<char>(id.size()) + id;
}

inline std::string midiTrack(const std::string& events, int64_t claimed = -1) {
  return "MTrk" + be(claimed >= 0 ? static_cast<uint64_t>(claimed) : events.size(), 4) + events;
}
inline std::string midi(int tracks, int division, const std::string& body) {
  return "MThd" + be(6, 4) + be(0, 2) + be(static_cast<uint64_t>(tracks), 2) + be(static_cast<uint64_t>(division), 2) +
         body;
}
// A short tune: `n` notes, one after another or `together` at one instant.
inline std::string notes(int n, bool together = false) {
  std::string e;
  for (int i = 0; i < n; ++i) {
    e += std::string("\x00\x90", 2) + static_cast<char>(60 + i % 12) + "\x40";
    e += std::string(together ? "\x00" : "\x30", 1) + "\x80" + static_cast<char>(60 + i % 12) + std::string("\x00", 1);
  }
  return e;
}
inline const std::string kEnd("\x00\xff\x2f\x00", 4);

}  // namespace eng::sdl::sound_fixtures
