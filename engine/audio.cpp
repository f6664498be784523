/*
 * Forwards music and effect requests to a replaceable backend and tells an optional observer of
 * each start. Audio keeps its own music name and pause flag, so musicPlaying() answers without
 * asking the backend.
 */
#include "engine/audio.h"

#include <limits>

namespace eng {

void RecordingAudio::playMusic(const std::string& path, bool loop) {
  music = path;
  musicLoop = loop;
  musicPaused = false;
}

// Counting from 0, the first id is 1 and INT_MAX is followed by 1, so the signed addition cannot
// overflow.
int RecordingAudio::playEffect(const std::string&, bool, float, float, float) {
  // Ids count up and wrap past the largest, as a mixer's channels come round.
  effectsStarted = effectsStarted == std::numeric_limits<int>::max() ? 1 : effectsStarted + 1;
  return effectsStarted;
}

// Preloading one name twice adds 2 to the count but leaves one entry in the set.
void RecordingAudio::preloadEffect(const std::string& path) {
  ++preloads;
  preloaded.insert(path);
}

Audio& Audio::get() {
  static Audio a;
  return a;
}

Audio::Audio() : backend_(std::make_unique<RecordingAudio>()) {}

std::unique_ptr<AudioBackend> Audio::setBackend(std::unique_ptr<AudioBackend> b) {
  // Keeps backend_ non-null, since the forwarding methods dereference it unchecked.
  if (!b) b = std::make_unique<RecordingAudio>();
  // After the swap b holds the former backend, whose ownership passes to the caller.
  std::swap(b, backend_);
  // The new backend plays nothing yet: no music is left to pause or resume.
  music_.clear();
  musicPaused_ = false;
  return b;
}

void Audio::playMusic(const std::string& path, bool loop) {
  music_ = path;
  musicPaused_ = false;
  backend_->playMusic(path, loop);
  if (observer_) observer_("music", path);
}

void Audio::pauseMusic() {
  musicPaused_ = true;
  backend_->pauseMusic();
}

void Audio::resumeMusic() {
  musicPaused_ = false;
  backend_->resumeMusic();
}

void Audio::stopMusic() {
  music_.clear();
  musicPaused_ = false;
  backend_->stopMusic();
}

int Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  int id = backend_->playEffect(path, loop, pitch, pan, gain);
  if (observer_) observer_("effect", path);
  return id;
}

void Audio::stopEffect(int id) { backend_->stopEffect(id); }
void Audio::stopAllEffects() { backend_->stopAllEffects(); }
void Audio::preloadEffect(const std::string& path) { backend_->preloadEffect(path); }
void Audio::setMusicVolume(float v) { backend_->setMusicVolume(v); }
void Audio::setEffectsVolume(float v) { backend_->setEffectsVolume(v); }

// Returns the former observer so a caller can restore it; an empty one turns reporting off.
Audio::Observer Audio::setObserver(Observer o) {
  std::swap(o, observer_);
  return o;
}

}  // namespace eng
