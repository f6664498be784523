#pragma once
// What the mixer must never be handed, whatever the file's form: a file that is
// not a regular file (a FIFO blocks the decoder for ever); a WAV, AIFF, Ogg or
// FLAC header the decoder would divide by (0 channels, a rate or block size of
// 0) or that claims more sound than the file holds; an MP3 frame of reserved
// values; a MIDI file that is damaged anywhere (its header, a track's length,
// an event) or starts more notes at one instant than the synthesiser can hold.
#include <string>

namespace eng::sdl {

// `path` names an asset (or is absolute). "" when the file may be decoded;
// otherwise why not, for one log line.
std::string soundFileRefusal(const std::string& path);

}  // namespace eng::sdl
