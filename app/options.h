#pragma once
// The command line of starhall.
#include <string>
#include <vector>

struct Options {
  bool headless = false;
  std::string dataDir;      // empty: the platform's place (app/progress_place.h)
  std::string assetDir;     // empty: the built-in asset root
  std::string script;       // replay this script (headless unless --window)
  std::string screenshot;   // after the script (or the first frame), write a PNG
  bool monkey = false;
  unsigned monkeySeed = 0;
  double seconds = 60;
  std::string clock;        // fix the wall clock at this local time (a monkey run: UTC, kMonkeyClock)
  std::string host;         // empty: the host that loaded the library, else the desktop (app/host_select.h)
  std::string language;     // --lang zh|en; empty: the locale's (app/language_choice.h)
  float windowScale = 0;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  bool verbose = false;     // every log line, not only warnings and errors
};

// False with a message for an unknown option or a bad value.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
std::string usage();
// "starhall VERSION", the project's version.
std::string versionText();
