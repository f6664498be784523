#pragma once
// The audio facade: background music and sound effects. A backend plays them
// (the desktop mixer, or a recording one in tests); an observer hears of every
// sound started.
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace eng {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::string& path, bool loop) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  virtual int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
  virtual void stopEffect(int id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void preloadEffect(const std::string& path) = 0;
  virtual void setMusicVolume(float) {}
  virtual void setEffectsVolume(float) {}
};

// Plays nothing; remembers what was asked: the music, and of the effects
// their counts and the names preloaded, not every call (it is the backend
// of headless runs, which may play for days of virtual time).
class RecordingAudio : public AudioBackend {
 public:
  void playMusic(const std::string& path, bool loop) override;
  void pauseMusic() override { musicPaused = true; }
  void resumeMusic() override { musicPaused = false; }
  void stopMusic() override { music.clear(); musicPaused = false; }
  int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
  void stopEffect(int) override {}
  void stopAllEffects() override { ++stopAllCount; }
  void preloadEffect(const std::string& path) override;

  std::string music;  // playing now ("" when stopped)
  bool musicLoop = false, musicPaused = false;
  int effectsStarted = 0, preloads = 0, stopAllCount = 0;
  std::set<std::string> preloaded;  // each name once
};

class Audio {
 public:
  static Audio& get();
  // Installs a backend (null: a recording one), playing nothing yet. Returns the old one.
  std::unique_ptr<AudioBackend> setBackend(std::unique_ptr<AudioBackend> b);
  AudioBackend& backend() { return *backend_; }

  void playMusic(const std::string& path, bool loop = true);
  void pauseMusic();
  void resumeMusic();
  void stopMusic();
  bool musicPlaying() const { return !music_.empty() && !musicPaused_; }
  const std::string& music() const { return music_; }
  int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
  void stopEffect(int id);
  void stopAllEffects();
  void preloadEffect(const std::string& path);
  void preloadMusic(const std::string&) {}
  void setMusicVolume(float v);
  void setEffectsVolume(float v);

  using Observer = std::function<void(const std::string& kind, const std::string& path)>;
  Observer setObserver(Observer o);

 private:
  Audio();
  std::unique_ptr<AudioBackend> backend_;
  Observer observer_;
  std::string music_;
  bool musicPaused_ = false;
};

}  // namespace eng
