/*
 * Checks two static switches at the moment a play call arrives, so flipping one leaves anything
 * already playing untouched; the pause popup pauses or resumes running music itself.
 */
#include "mallow/game/mallow_music.h"

#include "engine/audio.h"

bool mallowMusic::m_music = true;
bool mallowMusic::m_sound = true;
eng::Ref<mallowMusic> mallowMusic::s_instance;

mallowMusic* mallowMusic::getInstance() {
  if (!s_instance) s_instance = eng::Ref<mallowMusic>(new mallowMusic());
  return s_instance.get();
}

void mallowMusic::music(const std::string& path) {
  if (m_music) eng::Audio::get().playMusic(path, true);
}

void mallowMusic::sound(const std::string& path) {
  if (m_sound) eng::Audio::get().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}
