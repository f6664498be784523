// The mixer backend on SDL's dummy audio driver: what plays, and what is refused.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/backend/sdl/mixer_audio.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/tests/sound_fixtures.h"
#include "engine/files.h"
#include "engine/log.h"

namespace eng::sdl {
namespace {

// A 16-bit WAV of a quiet tone; the header may say otherwise (a damaged file).
void writeWav(const std::string& file, double seconds, uint16_t channels = 1, uint32_t rate = 22050,
              uint16_t blockAlign = 2) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // The amount of data follows from the seconds at 22050 samples each, whatever rate the header
  // claims: 0.1 s is 2205 samples, or 4410 bytes.
  const uint32_t samples = static_cast<uint32_t>(22050 * seconds), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the machine's own byte order, so this needs a little-endian host, as WAV
  // fields are little-endian.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // What follows the size field before the samples: 4 bytes of "WAVE", 8 + 16 of the format chunk
  // and 8 of the data chunk's header make 36.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  // Two bytes a sample for one channel. It does not follow the channels argument, so a header
  // claiming 200 channels contradicts itself here too.
  u32(rate * 2);
  u16(blockAlign);
  u16(16);
  out << "data";
  u32(bytes);
  // The cast goes through int16_t first because turning a negative double straight into an
  // unsigned type is undefined. From int16_t the bits carry over unchanged.
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.05))));
}

// Each test gets an empty asset root of its own and a newly opened mixer, and every log line lands
// in logs_, where the tests count the complaints about a file.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the mixer opens, since SDL picks its audio driver at that moment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/star-mixer-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    oldRoot_ = assetRoot();
    setAssetRoot(root_);
    old_ = setLogSink([this](const std::string& l) { logs_.push_back(l); });
    mixer_ = MixerAudio::open();
    ASSERT_NE(mixer_, nullptr) << "the dummy audio driver should always open";
  }
  void TearDown() override {
    // The mixer goes first, while its log sink and its files are still there. The sink captures
    // this fixture, so the old one must be back before the fixture is destroyed.
    mixer_.reset();
    setLogSink(old_);
    setAssetRoot(oldRoot_);
    unsetenv("SDL_AUDIODRIVER");
    std::error_code ec;
    // The error code form does not throw on a filesystem error, so a failed clean-up does not fail
    // the test.
    std::filesystem::remove_all(root_, ec);
  }
  void garbage(const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(root_ + "/" + name).parent_path());
    std::ofstream(root_ + "/" + name) << "not a sound, not at all, just some bytes of text";
  }
  // Counts lines, not mentions: each comparison adds 0 or 1, so a line naming the file twice still
  // counts once.
  size_t logsAbout(const std::string& what) const {
    size_t n = 0;
    for (const auto& l : logs_) n += l.find(what) != std::string::npos;
    return n;
  }

  std::string root_, oldRoot_;
  LogSink old_;
  std::vector<std::string> logs_;
  std::unique_ptr<MixerAudio> mixer_;
};

TEST_F(MixerTest, MusicLoopsPausesAndStops) {
  // A name the mixer has no decoder for, holding data it does decode.
  writeWav(root_ + "/music/bg.wma", 0.2);
  mixer_->playMusic("music/bg.wma", true);
  EXPECT_TRUE(Mix_PlayingMusic());
  SDL_Delay(350);  // longer than the tune: still playing, it loops
  EXPECT_TRUE(Mix_PlayingMusic());
  mixer_->pauseMusic();
  EXPECT_TRUE(Mix_PausedMusic());
  mixer_->resumeMusic();
  EXPECT_FALSE(Mix_PausedMusic());
  mixer_->stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  // The misleading file name is no reason for a complaint, as the data decodes.
  EXPECT_TRUE(logs_.empty());
}

TEST_F(MixerTest, TheGamesOwnBackgroundMusicDecodes) {
  // SetUp has already pointed the asset root at the empty directory, so the shipped tune is looked
  // up under the root that was in force before.
  std::string shipped = oldRoot_ + "/music/bg.wma";
  if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no " << shipped;
  mixer_->playMusic(shipped, true);
  EXPECT_TRUE(Mix_PlayingMusic()) << (logs_.empty() ? "" : logs_[0]);
  mixer_->stopMusic();
}

TEST_F(MixerTest, UndecodableFilesPlayAsSilenceLoggedOnce) {
  garbage("music/broken.wma");
  garbage("sfx/broken.mp3");
  for (int i = 0; i < 3; ++i) {
    mixer_->playMusic("music/broken.wma", true);
    EXPECT_FALSE(Mix_PlayingMusic());
    // An id of 0 means that nothing plays. Effects that do play have ids above 0.
    EXPECT_EQ(mixer_->playEffect("sfx/broken.mp3", false, 1, 0, 1), 0);
    EXPECT_EQ(mixer_->playEffect("sfx/missing.wav", false, 1, 0, 1), 0);
  }
  // Preloading shares the record of failures with playing: the file has already been reported
  // above, so this adds no second line.
  mixer_->preloadEffect("sfx/missing.wav");
  EXPECT_EQ(logsAbout("music/broken.wma"), 1u);
  EXPECT_EQ(logsAbout("sfx/broken.mp3"), 1u);
  EXPECT_EQ(logsAbout("sfx/missing.wav"), 1u);
}

TEST_F(MixerTest, FilesTheDecoderCannotHandleAreRefusedBeforeItSeesThem) {
  struct Case {
    const char* name;
    // It gets a full path and makes whatever it likes there, so a case can also be a FIFO or a
    // directory. An ordinary open of a FIFO for reading waits for a writer, so such a file has to
    // be refused without waiting on it.
    std::function<void(const std::string& file)> make;
    const char* why;
  };
  const Case cases[] = {
      {"0 channels", [](const std::string& f) { writeWav(f, 0.1, 0); }, "0 channels"},
      {"200 channels", [](const std::string& f) { writeWav(f, 0.1, 200); }, "200 channels"},
      {"0 samples a second", [](const std::string& f) { writeWav(f, 0.1, 1, 0); }, "0 samples a second"},
      {"blocks of 0 bytes", [](const std::string& f) { writeWav(f, 0.1, 1, 22050, 0); }, "block size of 0"},
      {"a FIFO", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "not a readable file"},
      // The decoder divided by its channels: the process died of SIGFPE.
      {"an AIFF of 0 channels", [](const std::string& f) { std::ofstream(f) << sound_fixtures::aiff(0, 22050); },
       "an AIFF of 0 channels"},
      // The synthesiser span on these, logging without end.
      {"a tune whose track runs past the file",
       [](const std::string& f) {
         using namespace sound_fixtures;
         // The track claims 0x7fffffff bytes, about two thousand million, while the file holds
         // only a handful of notes.
         std::ofstream(f) << midi(1, 96, midiTrack(notes(20) + kEnd, 0x7fffffff));
       },
       "past its end"},
      {"a tune of 250 notes at once",
       [](const std::string& f) {
         using namespace sound_fixtures;
         // No false length this time: the refusal has to come from the number of notes sounding
         // together.
         std::ofstream(f) << midi(1, 96, midiTrack(notes(250, true) + kEnd));
       },
       "notes at once"},
      {"a directory", [](const std::string& f) { std::filesystem::create_directory(f); }, "not a readable file"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh name for each case, because a bad file is logged only once. The effect and the music
    // share a number, which goes up on the next line.
    const std::string effect = "sfx/bad" + std::to_string(n) + ".wav";
    const std::string music = "music/bad" + std::to_string(n++) + ".wav";
    // The cases create only the file itself, and neither mkfifo nor an output stream makes missing
    // parent directories.
    std::filesystem::create_directories(root_ + "/sfx");
    std::filesystem::create_directories(root_ + "/music");
    c.make(root_ + "/" + effect);
    c.make(root_ + "/" + music);
    // The second round must be refused just as the first, but without another log line.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(mixer_->playEffect(effect, false, 1, 0, 1), 0);
      mixer_->playMusic(music, false);
      EXPECT_FALSE(Mix_PlayingMusic());
    }
    // This has to hold before the loop below means anything: with no line about the file, the loop
    // would check nothing and pass.
    ASSERT_EQ(logsAbout(effect), 1u);
    ASSERT_EQ(logsAbout(music), 1u);
    for (const auto& line : logs_) {
      if (line.find(effect) != std::string::npos || line.find(music) != std::string::npos) {
        EXPECT_NE(line.find(c.why), std::string::npos) << line;
      }
    }
  }
}

TEST_F(MixerTest, EffectsPlayOnChannelsWithTheirGainAndStop) {
  writeWav(root_ + "/sfx/click.wav", 0.1);
  int looping = mixer_->playEffect("sfx/click.wav", true, 1.5f, -1, 0.5f);
  int once = mixer_->playEffect("sfx/click.wav", false, 1, 1, 1);
  ASSERT_GT(looping, 0);
  ASSERT_GT(once, 0);
  EXPECT_NE(looping, once);
  int ch = mixer_->channelOf(looping);
  ASSERT_GE(ch, 0);
  EXPECT_NE(mixer_->channelOf(once), ch);
  // A volume of -1 asks without setting. The gain of 0.5 is the last argument above, and half of
  // SDL_mixer's maximum of 128 is 64.
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
  // Wait (up to two seconds) for the one-shot to end; the loop goes on.
  for (int i = 0; i < 200 && mixer_->channelOf(once) != -1; ++i) SDL_Delay(10);
  EXPECT_EQ(mixer_->channelOf(once), -1);
  EXPECT_EQ(mixer_->channelOf(looping), ch);
  mixer_->stopEffect(looping);
  EXPECT_EQ(mixer_->channelOf(looping), -1);
  // Asks SDL_mixer itself, so the sound has really stopped and the mixer has not merely forgotten
  // the id.
  EXPECT_FALSE(Mix_Playing(ch));
  // Stopping an effect that already ended leaves a later one on its channel alone.
  int later = mixer_->playEffect("sfx/click.wav", true, 1, 0, 1);
  // The id is out of date, and the later effect may have been given the channel it once had.
  // Stopping goes by id, so the later one must play on.
  mixer_->stopEffect(once);
  EXPECT_GE(mixer_->channelOf(later), 0);
  mixer_->stopAllEffects();
  EXPECT_EQ(mixer_->channelOf(later), -1);
}

// All of them loop, so no channel comes free by itself and the three beyond the limit can only
// play by taking over a channel. The effect started first is the one to lose its place, and its id
// then has no channel.
TEST_F(MixerTest, MoreEffectsThanChannelsReplaceTheOldest) {
  writeWav(root_ + "/sfx/hum.wav", 0.1);
  std::vector<int> ids;
  for (int i = 0; i < MixerAudio::kChannels + 3; ++i) ids.push_back(mixer_->playEffect("sfx/hum.wav", true, 1, 0, 1));
  for (int id : ids) EXPECT_GT(id, 0);
  EXPECT_EQ(mixer_->channelOf(ids[0]), -1);
  EXPECT_GE(mixer_->channelOf(ids.back()), 0);
}

TEST(MixerInstall, WithoutAnAudioDeviceTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-audio", 1);
  // Put in place first, so the test can tell that a failed install leaves the backend it found.
  Audio::get().setBackend(std::make_unique<RecordingAudio>());
  std::vector<std::string> logs;
  LogSink old = setLogSink([&](const std::string& l) { logs.push_back(l); });
  EXPECT_FALSE(installMixerAudio());
  // The sink holds a reference to the local list, so it must be gone before the test returns.
  setLogSink(old);
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<RecordingAudio*>(&Audio::get().backend()), nullptr);
  EXPECT_EQ(logs.size(), 1u);
  Audio::get().playMusic("music/bg.wma");  // still heard by the recording backend
  EXPECT_EQ(static_cast<RecordingAudio&>(Audio::get().backend()).music, "music/bg.wma");
}

TEST(MixerInstall, WithADeviceTheMixerPlaysTheGamesSounds) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(installMixerAudio());
  EXPECT_NE(dynamic_cast<MixerAudio*>(&Audio::get().backend()), nullptr);
  // The audio object is shared by the whole process and would otherwise keep the mixer after this
  // test.
  Audio::get().setBackend(nullptr);  // closes the device again
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace eng::sdl
