// Sound files the decoders or the synthesiser cannot survive are refused from
// their headers, in every form; sound ones of each form pass.
#include "engine/backend/sdl/sound_file_check.h"
#include "engine/testing/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/sdl/bounded_call.h"
#include "engine/backend/sdl/tests/sound_fixtures.h"

namespace eng::sdl {
namespace {
using namespace sound_fixtures;

// Puts each case through a real file, since soundFileRefusal takes a path. refusalOf writes the
// bytes under a new numbered name in the temporary directory and returns the refusal text, which
// is empty when the file passes.
class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    ASSERT_FALSE(dir_.empty());
  }
  std::string refusalOf(const std::string& bytes) {
    const std::string file = dir_ + "/sound" + std::to_string(++n_);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // soundFileRefusal opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
    return soundFileRefusal(file);
  }
  eng::TempDir temp_;
  std::string dir_;
  int n_ = 0;
};

TEST_F(SoundFiles, EachFormIsCheckedForWhatItsDecoderCannotSurvive) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* refusal;  // "" when the file passes
  };
  // Strings holding zero bytes are built with an explicit length, as a plain literal would stop at
  // the first zero. The AIFF figure is 4294967295 frames of 2 channels at 2 bytes a sample, which
  // makes 17179869180 bytes, far more than the 100 frames really written.
  const Case cases[] = {
      {"an AIFF", aiff(1, 22050), ""},
      {"an AIFF of 0 channels", aiff(0, 22050), "an AIFF of 0 channels"},
      {"an AIFF of 0 samples a second", aiff(2, 0), "an AIFF of 0 samples a second"},
      {"an AIFF claiming four billion frames", aiff(2, 22050, 100, 0xffffffffu), "claiming 17179869180 bytes"},
      {"a Vorbis stream", vorbis(2, 44100), ""},
      {"a Vorbis stream of 0 channels", vorbis(0, 44100), "a Vorbis stream of 0 channels"},
      {"a Vorbis stream of 0 samples a second", vorbis(1, 0), "a Vorbis stream of 0 samples a second"},
      {"an MP3 frame", std::string("\xff\xfb\x90\x64", 4) + std::string(400, '\0'), ""},
      {"an MP3 frame of a reserved rate", std::string("\xff\xfb\x9c\x64", 4) + std::string(400, '\0'),
       "reserved values"},
      {"an MP3 tag longer than its file", std::string("ID3\x03\x00\x00\x7f\x7f\x7f\x7f", 10) + "x",
       "whose tag claims"},
      {"a tune", midi(1, 96, midiTrack(notes(20) + kEnd)), ""},
      {"a tune without its end marker", midi(1, 96, midiTrack(notes(20))), ""},
      {"a tune of 0 ticks a beat", midi(1, 0, midiTrack(notes(20) + kEnd)), "0 ticks a beat"},
      {"a tune timed in frames", midi(1, 0xe250, midiTrack(notes(20) + kEnd)), "timed in frames"},
      {"a tune whose track runs past the file", midi(1, 96, midiTrack(notes(20) + kEnd, 0x7fffffff)),
       "past its end"},
      {"a tune claiming 65535 tracks", midi(65535, 96, midiTrack(notes(20) + kEnd)),
       "claiming 65535 tracks with 1"},
      {"a tune of 250 notes at one instant", midi(1, 96, midiTrack(notes(250, true) + kEnd)),
       "more than 64 notes at once"},
      {"a tune with a tempo of 0", midi(1, 96, midiTrack(std::string("\x00\xff\x51\x03\x00\x00\x00", 7) + notes(4) + kEnd)),
       "bad tempo"},
      {"a tune with a time of five bytes", midi(1, 96, midiTrack(std::string("\xff\xff\xff\xff\x7f\x90\x3c\x40", 8))),
       "bad time"},
      {"a tune with data before any event", midi(1, 96, midiTrack(std::string("\x00\x3c\x40", 3) + kEnd)),
       "data before any event"},
      {"a tune cut short in an event", midi(1, 96, midiTrack(std::string("\x00\x90\x3c", 3))), "cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string refusal = refusalOf(c.bytes);
    // An empty expectation needs its own branch: find("") matches at position 0 of whatever it
    // searches, so a wrongly refused file would pass the check below.
    if (*c.refusal == '\0') {
      EXPECT_EQ(refusal, "");
    } else {
      EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
  }
}

// A decoder stuck for ever must not stop the game: it is left behind, and what
// it makes at last is discarded.
TEST(BoundedCall, ACallPastItsBoundIsAbandonedAndItsLateResultDiscarded) {
  // The bound is far longer than the work, so a busy machine does not fail this half of the test.
  auto quick = callWithin<int>(std::chrono::milliseconds(2000), [] { return 7; }, [](int) {});
  ASSERT_TRUE(quick.has_value());
  EXPECT_EQ(*quick, 7);

  // The counter is shared because the discard callback may run after this test has stopped
  // waiting; its own copy of the pointer keeps the counter alive.
  auto discarded = std::make_shared<std::atomic<int>>(0);
  const auto start = std::chrono::steady_clock::now();
  auto slow = callWithin<int>(
      std::chrono::milliseconds(50),
      [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return 9;
      },
      [discarded](int late) { discarded->store(late); });
  EXPECT_FALSE(slow.has_value());
  // The work sleeps for 300 ms, so returning in under 250 proves that the caller did not wait for
  // it, with 200 ms to spare over the 50 ms bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  // The late result is due about 300 ms after the start. Polling ends as soon as it lands and
  // gives up after 200 waits of 10 ms, about two seconds.
  for (int i = 0; i < 200 && discarded->load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(discarded->load(), 9);
}

}  // namespace
}  // namespace eng::sdl
