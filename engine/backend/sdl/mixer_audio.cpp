#include "engine/backend/sdl/mixer_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/asset_files.h"
#include "engine/backend/sdl/bounded_call.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/sound_file_check.h"
#include "engine/backend/sdl/sound_output.h"
#include "engine/files.h"
#include "engine/log.h"

namespace eng::sdl {
namespace {
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// What a decoder made of a file, and what it said when it made nothing.
template <typename Sound>
struct Decoded {
  Sound* sound = nullptr;
  std::string error;
};

// What `load` makes of the asset at `path`, remembered in `cache`: null, with one
// line, when the file is refused before the decoder sees it, does not decode, or
// keeps the decoder longer than kDecodeBound (it is then abandoned, and what it
// makes at last is freed).
template <typename Sound, typename Load, typename Free>
Sound* loadOnce(std::unordered_map<std::string, Sound*>& cache, const std::string& path, const char* what,
                Load load, Free free) {
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  Sound* sound = nullptr;
  AssetMiss why;
  SDL_RWops* file = nullptr;
  if (std::string refused = soundFileRefusal(path); !refused.empty()) {
    log("%s not played: %s (%s)", what, path.c_str(), refused.c_str());
  } else if (!(file = openAssetRW(path, why))) {
    log("%s not played: %s (%s)", what, path.c_str(), missText(why));
  } else {
    // The decoder owns the file from here, on whichever thread it ends.
    auto decoded = callWithin<Decoded<Sound>>(
        MixerAudio::kDecodeBound,
        [load, file] {
          Decoded<Sound> d;
          d.sound = load(file);
          if (!d.sound) d.error = Mix_GetError();  // the error is the decoding thread's
          SDL_TLSCleanup();                        // which SDL does not free for a thread not its own
          return d;
        },
        [free](Decoded<Sound> late) {
          if (late.sound) free(late.sound);
        });
    if (!decoded) {
      log("%s not played: %s (the decoder did not finish within %lld ms)", what, path.c_str(),
          static_cast<long long>(MixerAudio::kDecodeBound.count()));
    } else if (!(sound = decoded->sound)) {
      log("%s not played: %s (%s)", what, path.c_str(), decoded->error.c_str());
    }
  }
  cache[path] = sound;
  return sound;
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
  if (!soundOutputMayExist()) {
    log("no audio device (no sound card or sound server): the game runs silent");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("no audio device (SDL: %s): the game runs silent", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // formats it cannot start simply fail to load later
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("no audio device (mixer: %s): the game runs silent", Mix_GetError());
    // The subsystem stays: shutting it down waits for SDL's device-watching
    // thread to finish its sleep, a tenth of a second at start for nothing.
    Mix_Quit();
    return nullptr;
  }
  return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::MixerAudio() : channelEffect_(kChannels, 0) { Mix_AllocateChannels(kChannels); }

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [path, m] : music_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Mix_LoadMUS picks the decoder from the data when the extension means nothing to it.
Mix_Music* MixerAudio::music(const std::string& path) {
  return loadOnce(music_, path, "music", [](SDL_RWops* f) { return Mix_LoadMUS_RW(f, 1); }, Mix_FreeMusic);
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
  return loadOnce(chunks_, path, "effect", [](SDL_RWops* f) { return Mix_LoadWAV_RW(f, 1); }, Mix_FreeChunk);
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
  Mix_HaltMusic();
  Mix_Music* m = music(path);
  if (m && Mix_PlayMusic(m, loop ? -1 : 1) != 0) log("music not played: %s (%s)", path.c_str(), Mix_GetError());
}

void MixerAudio::pauseMusic() { Mix_PauseMusic(); }
void MixerAudio::resumeMusic() { Mix_ResumeMusic(); }
void MixerAudio::stopMusic() { Mix_HaltMusic(); }

int MixerAudio::playEffect(const std::string& path, bool loop, float /*pitch: the mixer cannot*/, float pan,
                           float gain) {
  Mix_Chunk* c = chunk(path);
  if (!c) return 0;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    // Every channel busy: the sound started first gives way to the new one.
    // (Ids grow, so the smallest is the oldest, even within one millisecond.)
    for (size_t ch = 0; ch < channelEffect_.size(); ++ch)
      if (channel < 0 || channelEffect_[ch] < channelEffect_[static_cast<size_t>(channel)])
        channel = static_cast<int>(ch);
    if (channel < 0) return 0;
    Mix_HaltChannel(channel);
  }
  Mix_Volume(channel, mixVolume(gain));
  pan = std::clamp(std::isfinite(pan) ? pan : 0.0f, -1.0f, 1.0f);
  auto side = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
  Mix_SetPanning(channel, side(1 - pan), side(1 + pan));
  if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return 0;
  int id = nextId_++;
  if (channel < static_cast<int>(channelEffect_.size())) channelEffect_[static_cast<size_t>(channel)] = id;
  return id;
}

int MixerAudio::channelOf(int id) const {
  if (id <= 0) return -1;
  for (size_t ch = 0; ch < channelEffect_.size(); ++ch)
    if (channelEffect_[ch] == id && Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  return -1;
}

void MixerAudio::stopEffect(int id) {
  int ch = channelOf(id);
  if (ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

void MixerAudio::preloadEffect(const std::string& path) { chunk(path); }

void MixerAudio::setMusicVolume(float v) { Mix_VolumeMusic(mixVolume(v)); }

// The master volume scales every channel and leaves the music alone.
void MixerAudio::setEffectsVolume(float v) { Mix_MasterVolume(mixVolume(v)); }

bool installMixerAudio() {
  auto mixer = MixerAudio::open();
  if (!mixer) return false;  // the recording backend stays: the game runs silent
  Audio::get().setBackend(std::move(mixer));
  return true;
}

}  // namespace eng::sdl
