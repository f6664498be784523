#pragma once
// The mixer as the engine's audio backend: music streamed and looped, effects
// decoded once and played on mixer channels with their gain and pan. Pitch is
// not supported by the mixer and is ignored. Decoders are chosen by content,
// never by name (the sudoku hall's "music/bg.wma" holds Ogg Vorbis); a file
// that is refused (sound_file_check.h), does not decode, or keeps its decoder
// past kDecodeBound is logged once and plays as silence.
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace eng::sdl {

class MixerAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 32;
  // How long a decoder may take over one file before it is abandoned.
  static constexpr std::chrono::milliseconds kDecodeBound{5000};

  // Opens the audio device; null (one log line) when there is none.
  static std::unique_ptr<MixerAudio> open();
  ~MixerAudio() override;

  void playMusic(const std::string& path, bool loop) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;
  // 0 when nothing plays (the effect did not load).
  int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
  void stopEffect(int id) override;
  void stopAllEffects() override;
  void preloadEffect(const std::string& path) override;
  void setMusicVolume(float v) override;
  void setEffectsVolume(float v) override;

  // The mixer channel effect `id` plays on, or -1 once it has finished or stopped.
  int channelOf(int id) const;

 private:
  MixerAudio();
  Mix_Chunk* chunk(const std::string& path);
  Mix_Music* music(const std::string& path);

  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: does not decode
  std::unordered_map<std::string, Mix_Music*> music_;
  std::vector<int> channelEffect_;  // effect id last started on each channel
  int nextId_ = 1;
};

}  // namespace eng::sdl
