/*
 * Keeps one shared profile, made on demand; after finalizeStatic the next getInstance starts over
 * at level id 0.
 */
#include "mallow/game/mallow_profile.h"

eng::Ref<mallowProfile> mallowProfile::s_pProfile;

mallowProfile* mallowProfile::getInstance() {
  if (!s_pProfile) s_pProfile = eng::Ref<mallowProfile>(new mallowProfile());
  return s_pProfile.get();
}

bool mallowProfile::initStatic() {
  s_pProfile = eng::Ref<mallowProfile>(new mallowProfile());
  return true;
}

void mallowProfile::finalizeStatic() { s_pProfile.reset(); }
