#include "engine/backend/sdl/sound_file_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>

#include "engine/files.h"

namespace eng::sdl {
namespace {

using Bytes = const unsigned char*;

uint32_t le32(Bytes p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(Bytes p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t be32(Bytes p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]); }
uint16_t be16(Bytes p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// What a sound may be and still be one the decoders and the mixer survive.
constexpr unsigned kMaxChannels = 8;
constexpr double kMaxRate = 384000;
// Music made of notes is small; a bigger file of them is not one.
constexpr size_t kMaxNoteFileBytes = 4 << 20;
// More notes than this starting at one instant flood the synthesiser, which
// then spends its time complaining instead of playing.
constexpr int kMaxNotesAtOnce = 64;

std::string channelsRefusal(const char* form, unsigned channels) {
  if (channels >= 1 && channels <= kMaxChannels) return "";
  return std::string(form) + " of " + std::to_string(channels) + " channels";
}

std::string rateRefusal(const char* form, double rate) {
  if (std::isfinite(rate) && rate >= 1 && rate <= kMaxRate) return "";
  return std::string(form) + " of " + std::to_string(static_cast<long long>(std::isfinite(rate) ? rate : -1)) +
         " samples a second";
}

// The "fmt " chunk of a RIFF WAVE file, checked for what the decoder divides by.
std::string wavRefusal(const std::string& head) {
  // Chunks before "fmt " (LIST, JUNK) are skipped; a file of many is damaged.
  size_t at = 12;
  for (int chunk = 0; chunk < 64; ++chunk) {
    if (at + 8 > head.size()) return "a WAV without a format chunk";
    Bytes p = reinterpret_cast<Bytes>(head.data() + at);
    const uint32_t size = le32(p + 4);
    if (std::memcmp(p, "fmt ", 4) != 0) {
      at += 8 + size_t(size) + (size & 1);
      continue;
    }
    if (size < 16 || at + 8 + 16 > head.size()) return "a WAV with a short format chunk";
    Bytes fmt = p + 8;
    const uint16_t channels = le16(fmt + 2), blockAlign = le16(fmt + 12), bits = le16(fmt + 14);
    if (auto no = channelsRefusal("a WAV", channels); !no.empty()) return no;
    if (auto no = rateRefusal("a WAV", le32(fmt + 4)); !no.empty()) return no;
    if (blockAlign == 0) return "a WAV with a block size of 0";
    if (bits > 64) return "a WAV of " + std::to_string(bits) + " bits a sample";
    return "";
  }
  return "a WAV without a format chunk";
}

// The 80-bit extended float an AIFF gives its rate in.
double extended80(Bytes p) {
  const int exponent = ((p[0] & 0x7f) << 8) | p[1];
  uint64_t mantissa = 0;
  for (int i = 2; i < 10; ++i) mantissa = (mantissa << 8) | p[i];
  if (exponent == 0 && mantissa == 0) return 0;
  if (exponent == 0x7fff) return NAN;
  const double v = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
  return (p[0] & 0x80) ? -v : v;
}

// The "COMM" chunk of an AIFF (or AIFF-C) file: channels, frames, sample size, rate.
std::string aiffRefusal(const std::string& head, uintmax_t fileBytes) {
  size_t at = 12;
  for (int chunk = 0; chunk < 64; ++chunk) {
    if (at + 8 > head.size()) return "an AIFF without a common chunk";
    Bytes p = reinterpret_cast<Bytes>(head.data() + at);
    const uint32_t size = be32(p + 4);
    if (std::memcmp(p, "COMM", 4) != 0) {
      at += 8 + size_t(size) + (size & 1);
      continue;
    }
    if (size < 18 || at + 8 + 18 > head.size()) return "an AIFF with a short common chunk";
    Bytes comm = p + 8;
    const auto channels = static_cast<int16_t>(be16(comm));
    const uint32_t frames = be32(comm + 2);
    const auto bits = static_cast<int16_t>(be16(comm + 6));
    if (auto no = channelsRefusal("an AIFF", channels < 0 ? 0u : unsigned(channels)); !no.empty()) return no;
    if (auto no = rateRefusal("an AIFF", extended80(comm + 8)); !no.empty()) return no;
    if (bits < 1 || bits > 32) return "an AIFF of " + std::to_string(bits) + " bits a sample";
    // The decoder makes room for what the header claims before it reads.
    const uintmax_t claimed = uintmax_t(frames) * uintmax_t(channels) * uintmax_t((bits + 7) / 8);
    if (claimed > fileBytes) {
      return "an AIFF claiming " + std::to_string(claimed) + " bytes of sound in a file of " +
             std::to_string(fileBytes);
    }
    return "";
  }
  return "an AIFF without a common chunk";
}

// The first page of an Ogg stream holds the codec's identification header.
std::string oggRefusal(const std::string& head) {
  if (head.size() < 27) return "";
  const size_t segments = static_cast<unsigned char>(head[26]);
  const size_t packet = 27 + segments;
  if (head.size() < packet + 19) return "";
  Bytes p = reinterpret_cast<Bytes>(head.data() + packet);
  if (std::memcmp(p, "\x01vorbis", 7) == 0) {
    if (auto no = channelsRefusal("a Vorbis stream", p[11]); !no.empty()) return no;
    return rateRefusal("a Vorbis stream", le32(p + 12));
  }
  if (std::memcmp(p, "OpusHead", 8) == 0) return channelsRefusal("an Opus stream", p[9]);
  return "";
}

// A FLAC stream's first block says its rate (20 bits) and channels (3 bits, less one).
std::string flacRefusal(const std::string& head) {
  if (head.size() < 4 + 4 + 18) return "";
  Bytes info = reinterpret_cast<Bytes>(head.data() + 8);
  const uint32_t rate = (uint32_t(info[10]) << 12) | (uint32_t(info[11]) << 4) | (info[12] >> 4);
  return rateRefusal("a FLAC stream", rate);
}

// MPEG audio: an ID3 tag may come first; the first frame's header must not use
// the values the format reserves (a rate the decoders would divide by).
std::string mp3Refusal(const std::string& head, uintmax_t fileBytes) {
  size_t at = 0;
  if (head.size() >= 10 && std::memcmp(head.data(), "ID3", 3) == 0) {
    Bytes p = reinterpret_cast<Bytes>(head.data());
    uint32_t tag = 0;
    for (int i = 6; i < 10; ++i) tag = (tag << 7) | (p[i] & 0x7f);
    if (10 + uintmax_t(tag) > fileBytes) {
      return "an MP3 whose tag claims " + std::to_string(tag) + " bytes in a file of " + std::to_string(fileBytes);
    }
    at = 10 + tag;
  }
  if (at + 4 > head.size()) return "";
  Bytes f = reinterpret_cast<Bytes>(head.data() + at);
  if (f[0] != 0xff || (f[1] & 0xe0) != 0xe0) return "";  // no frame right here: the decoder looks further
  const int version = (f[1] >> 3) & 3, layer = (f[1] >> 1) & 3, rate = (f[2] >> 2) & 3;
  if (version == 1 || layer == 0 || rate == 3) return "an MP3 whose first frame has reserved values";
  return "";
}

// A variable-length number of a note file: at most four bytes of seven bits.
bool varLength(Bytes& p, Bytes end, uint32_t& out) {
  out = 0;
  for (int i = 0; i < 4; ++i) {
    if (p >= end) return false;
    const unsigned char b = *p++;
    out = (out << 7) | (b & 0x7f);
    if (!(b & 0x80)) return true;
  }
  return false;
}

// One track of a note file, walked event by event to its end; the notes started
// at each tick are counted into `starts`.
std::string midiTrackRefusal(Bytes p, Bytes end, int track, std::map<uint64_t, int>& starts) {
  const std::string where = " in track " + std::to_string(track);
  uint64_t tick = 0;
  unsigned char status = 0;
  while (p < end) {
    uint32_t delta = 0;
    if (!varLength(p, end, delta)) return "a MIDI file with a bad time" + where;
    tick += delta;
    if (p >= end) return "a MIDI file cut short" + where;
    unsigned char b = *p;
    if (b & 0x80) {
      ++p;
      if (b == 0xff) {
        if (p >= end) return "a MIDI file cut short" + where;
        const unsigned char type = *p++;
        uint32_t length = 0;
        if (!varLength(p, end, length) || length > size_t(end - p)) return "a MIDI file with a bad meta event" + where;
        if (type == 0x51 && (length != 3 || (p[0] | p[1] | p[2]) == 0)) {
          return "a MIDI file with a bad tempo" + where;  // a beat of no time never ends
        }
        p += length;
        if (type == 0x2f) return "";  // the end of the track
        continue;
      }
      if (b == 0xf0 || b == 0xf7) {
        uint32_t length = 0;
        if (!varLength(p, end, length) || length > size_t(end - p)) return "a MIDI file with a bad system event" + where;
        p += length;
        continue;
      }
      if (b >= 0xf0) return "a MIDI file with a stray system byte" + where;
      status = b;
    } else if (status == 0) {
      return "a MIDI file with data before any event" + where;
    }
    const int kind = status >> 4;
    const int dataBytes = kind == 0xc || kind == 0xd ? 1 : 2;
    if (end - p < dataBytes) return "a MIDI file cut short" + where;
    for (int i = 0; i < dataBytes; ++i)
      if (p[i] & 0x80) return "a MIDI file with a bad event" + where;
    if (kind == 0x9 && p[1] > 0 && ++starts[tick] > kMaxNotesAtOnce) {
      return "a MIDI file starting more than " + std::to_string(kMaxNotesAtOnce) + " notes at once";
    }
    p += dataBytes;
  }
  return "";  // a track without its end marker still plays
}

// A note file: its header, and every track it claims walked to its end.
std::string midiRefusal(const std::string& bytes) {
  if (bytes.size() > kMaxNoteFileBytes) return "a MIDI file of " + std::to_string(bytes.size()) + " bytes";
  Bytes p = reinterpret_cast<Bytes>(bytes.data());
  Bytes end = p + bytes.size();
  if (bytes.size() < 14) return "a MIDI file cut short in its header";
  const uint32_t headerBytes = be32(p + 4);
  if (headerBytes < 6 || headerBytes > bytes.size() - 8) return "a MIDI file with a bad header";
  const uint16_t format = be16(p + 8), tracks = be16(p + 10), division = be16(p + 12);
  if (format > 2) return "a MIDI file of format " + std::to_string(format);
  if (tracks == 0) return "a MIDI file of no tracks";
  if (division & 0x8000) return "a MIDI file timed in frames, which the player cannot";
  if (division == 0) return "a MIDI file of 0 ticks a beat";
  p += 8 + headerBytes;
  std::map<uint64_t, int> starts;
  int found = 0;
  while (end - p >= 8 && found < tracks) {
    const uint32_t length = be32(p + 4);
    if (length > size_t(end - p - 8)) {
      return "a MIDI file whose track claims " + std::to_string(length) + " bytes past its end";
    }
    if (std::memcmp(p, "MTrk", 4) == 0) {
      ++found;
      // Tracks of a type-2 file play one after another; the others at once.
      if (format == 2) starts.clear();
      if (auto no = midiTrackRefusal(p + 8, p + 8 + length, found, starts); !no.empty()) return no;
    }
    p += 8 + length;
  }
  if (found < tracks) {
    return "a MIDI file claiming " + std::to_string(tracks) + " tracks with " + std::to_string(found);
  }
  return "";
}

}  // namespace

std::string soundFileRefusal(const std::string& path) {
  AssetStream in(path);
  if (!in) {
    // The machine's own faults are named; anything else is no file to play.
    const AssetMiss why = in.miss();
    return why == AssetMiss::NoHandles || why == AssetMiss::NoPermission ? assetMissText(why) : "not a readable file";
  }
  // The headers the checks read sit in the first bytes (an MP3's tag may be
  // long: its first frame is looked for only as far as this); the rest is
  // only counted, for the sizes headers claim.
  constexpr size_t kHead = 64 * 1024;
  std::string head(kHead, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  if (head.size() < 4) return "";  // too short for any form: the decoders say
  auto starts = [&](const char* magic, size_t at = 0) {
    const size_t n = std::strlen(magic);
    return head.size() >= at + n && head.compare(at, n, magic) == 0;
  };
  uintmax_t fileBytes = head.size();
  std::string whole;  // a MIDI file, read to its end (it is walked whole)
  const bool notes = starts("MThd");
  if (head.size() == kHead) {
    if (notes) {
      whole = head;
      char buf[65536];
      while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        whole.append(buf, static_cast<size_t>(in.gcount()));
        if (whole.size() > kMaxNoteFileBytes) return "a MIDI file of more than " + std::to_string(kMaxNoteFileBytes) + " bytes";
      }
      fileBytes = whole.size();
    } else {
      in.clear();
      in.ignore(std::numeric_limits<std::streamsize>::max());
      fileBytes += static_cast<uintmax_t>(std::max<std::streamsize>(0, in.gcount()));
    }
  }
  if (starts("RIFF") && starts("WAVE", 8)) return wavRefusal(head);
  if (starts("FORM") && (starts("AIFF", 8) || starts("AIFC", 8))) return aiffRefusal(head, fileBytes);
  if (starts("OggS")) return oggRefusal(head);
  if (starts("fLaC")) return flacRefusal(head);
  if (notes) return midiRefusal(whole.empty() ? head : whole);
  return mp3Refusal(head, fileBytes);
}

}  // namespace eng::sdl
