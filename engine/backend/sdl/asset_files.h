#pragma once
// The engine's asset store on SDL's file layer. A path that names a file on
// this machine is opened without waiting and refused unless it is a regular
// file (a FIFO would block the decoder); any other relative path goes to SDL,
// which on a phone reads it from the app's asset store. The decoders (pictures,
// fonts, sounds) read the same SDL_RWops.
#include <SDL2/SDL.h>

#include <string>

#include "engine/files.h"

namespace eng::sdl {

// An open file for a path as assetPath() gives it; null with `why` set.
SDL_RWops* openPathRW(const std::string& path, AssetMiss& why);
// The same for an asset the game names.
inline SDL_RWops* openAssetRW(const std::string& relative, AssetMiss& why) {
  return openPathRW(assetPath(relative), why);
}
// What a miss reads as in a log line ("missing", "not a regular file", ...).
const char* missText(AssetMiss why);

// Every later asset read of the engine goes through openPathRW.
void installAssetStore();

}  // namespace eng::sdl
