// Whether sound could play, judged from device nodes, sockets and settings in a
// made-up root: SDL's audio is started only when it might find a device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/backend/sdl/sound_output.h"

namespace eng::sdl {
namespace {

// Each case gets a new root, so a file made for one cannot make another pass. Settings reach the
// function through a lookup passed in, so the audio settings of the machine running the test play
// no part.
TEST(SoundOutput, FoundFromNodesSocketsAndNames) {
  struct Case {
    const char* what;
    const char* file;  // made under the root; "" for none
    // Directories here are absolute, yet the files are made below the root: "/run/user/1000" has
    // to be looked for as root + "/run/user/1000".
    std::map<std::string, std::string> env;
    bool expected;
  };
  const Case cases[] = {
      {"nothing at all", "", {{"HOME", "/home/p"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, false},
      {"only the sound card's control node", "dev/snd/controlC0", {}, false},
      {"a playback node", "dev/snd/pcmC0D0p", {}, true},
      {"a sound server's socket", "run/user/1000/pulse/native", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, true},
      {"a pipewire socket", "run/user/1000/pipewire-0", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, true},
      {"a socket in another user's directory", "run/user/1001/pulse/native", {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
       false},
      {"a hand-written configuration", "home/p/.asoundrc", {{"HOME", "/home/p"}}, true},
      {"a driver named by hand", "", {{"SDL_AUDIODRIVER", "dummy"}}, true},
      {"a network server named", "", {{"PULSE_SERVER", "tcp:host"}}, true},
      {"an empty name counts as none", "", {{"SDL_AUDIODRIVER", ""}}, false},
  };
  for (const Case& c : cases) {
    char pattern[] = "/tmp/sound_output.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    if (*c.file) {
      std::filesystem::path file = root + "/" + c.file;
      std::filesystem::create_directories(file.parent_path());
      // An ordinary file stands in for a node or socket, so the answer must depend on the path
      // being there and not on its type.
      std::ofstream(file).put('\n');
    }
    auto env = [&c](const char* var) -> const char* {
      auto it = c.env.find(var);
      // Null means unset, as with getenv; a variable set to "" comes back as an empty string.
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(soundOutputMayExist(root, env), c.expected) << c.what;
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace eng::sdl
