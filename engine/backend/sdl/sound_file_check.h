#pragma once
// What the mixer must never be handed: a file that is not a regular file (a FIFO
// blocks the decoder for ever) or a WAV whose header the decoder would divide by
// (0 channels, a rate or block size of 0). Other formats go to their decoders.
#include <string>

namespace eng::sdl {

// `path` names an asset (or is absolute). "" when the file may be decoded;
// otherwise why not, for one log line.
std::string soundFileRefusal(const std::string& path);

}  // namespace eng::sdl
