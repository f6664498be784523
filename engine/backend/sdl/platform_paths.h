#pragma once
// What the platform says about where things are, for the one entry.
#include <string>

namespace eng::sdl {

// Whether the platform keeps the game's assets in an app asset store that SDL's
// file layer reads by relative path (a phone), so no asset root is needed.
bool platformHasAssetStore();

// On a platform whose apps keep private storage (a phone): true, with `dir` set
// to SDL's pref path, or `error` set when it cannot be made. False elsewhere:
// the desktop keeps its XDG place (app/progress_place.h).
bool platformPrefPath(std::string& dir, std::string& error);

}  // namespace eng::sdl
