#include "engine/backend/sdl/sound_output.h"

#include <cstdlib>
#include <filesystem>

namespace eng::sdl {
namespace {
bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool nonEmpty(const char* v) { return v && *v; }
}  // namespace

bool soundOutputMayExist(const std::string& root, const std::function<const char*(const char*)>& env) {
  // Asked for by name (the tests' dummy driver, a network server): always tried.
  for (const char* var : {"SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE", "AUDIODEV"})
    if (nonEmpty(env(var))) return true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/dev/snd", ec))
    if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
  if (exists(root + "/dev/dsp")) return true;
  // Hand-written sound configurations may route sound anywhere.
  if (exists(root + "/etc/asound.conf")) return true;
  if (const char* home = env("HOME"); nonEmpty(home) && exists(root + home + "/.asoundrc")) return true;
  if (const char* run = env("XDG_RUNTIME_DIR"); nonEmpty(run)) {
    for (const char* socket : {"/pulse/native", "/pipewire-0"})
      if (exists(root + run + socket)) return true;
  }
  return exists(root + "/run/pulse/native");  // a system-wide sound server
}

bool soundOutputMayExist() { return soundOutputMayExist("", [](const char* var) { return std::getenv(var); }); }

}  // namespace eng::sdl
