#pragma once
// The main game's sound switchboard. Both switches start on at every launch
// and are not stored.
#include <string>

#include "engine/object.h"

class mallowMusic : public eng::Object {
 public:
  static bool m_music;  // background music on
  static bool m_sound;  // sound effects on

  static mallowMusic* getInstance();
  // Starts the file as looping background music when music is on.
  void music(const std::string& path);
  // Plays the file once as an effect when effects are on.
  void sound(const std::string& path);

 private:
  static eng::Ref<mallowMusic> s_instance;
};
