#pragma once
// Whether this machine could play sound at all, judged without starting SDL's
// audio: starting it loads the sound libraries and, with no device, leaves a
// device-watching thread whose shutdown takes a tenth of a second.
#include <functional>
#include <string>

namespace eng::sdl {

// True when a sound card node, a sound server's socket, a hand-written sound
// configuration or an audio driver named by hand exists; false only when none
// does. `root` stands for "/" and `env` for getenv, so a test can set up both.
bool soundOutputMayExist(const std::string& root, const std::function<const char*(const char*)>& env);
bool soundOutputMayExist();

}  // namespace eng::sdl
