#pragma once
// The player's profile for one hall visit: the level id a game starts from
// (the game's level number is this id + 1).
#include "engine/object.h"

class mallowProfile : public eng::Object {
 public:
  static mallowProfile* getInstance();  // made on first use
  // Replaces the profile with a fresh one (selected level id 0).
  static bool initStatic();
  static void finalizeStatic();

  int getSeleLevelID() const { return seleLevelId_; }
  void setSeleLevelID(int id) { seleLevelId_ = id; }

 private:
  static eng::Ref<mallowProfile> s_pProfile;
  int seleLevelId_ = 0;
};
