#pragma once
// Everything the main hall needs of the main game's data: the role and pattern
// lists, the profile, the sound switches, the settings wrappers, the level targets.
#include "mallow/game/mallow_define.h"
#include "mallow/game/mallow_level.h"
#include "mallow/game/mallow_music.h"
#include "mallow/game/mallow_profile.h"
#include "mallow/game/mallow_role.h"
#include "mallow/game/mallow_ruser_data.h"
#include "mallow/game/mallow_score_target.h"
