#include "app/options.h"

#include <cstdlib>

namespace {
bool toDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}
}  // namespace

std::string usage() {
  return "usage: starhall [--window-scale F] [--fullscreen] [--data-dir DIR] [--assets DIR]\n"
         "                [--host none|desktop|jni] [--headless] [--script FILE] [--screenshot FILE]\n"
         "                [--monkey SEED --seconds S] [--clock YYYY-MM-DDTHH:MM:SS]\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    double d;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--assets") {
      if (!value(o.assetDir)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--host") {
      if (!value(o.host)) return false;
      if (o.host != "none" && o.host != "desktop" && o.host != "jni") {
        error = "--host takes none, desktop or jni";
        return false;
      }
    } else if (a == "--monkey") {
      if (!value(v) || !toDouble(v, d) || d < 0 || d > 4294967295.0) {
        error = "--monkey needs a seed";
        return false;
      }
      o.monkey = true;
      o.monkeySeed = static_cast<unsigned>(d);
    } else if (a == "--seconds") {
      if (!value(v) || !toDouble(v, d) || d <= 0) {
        error = "--seconds needs a positive number";
        return false;
      }
      o.seconds = d;
    } else if (a == "--clock") {
      if (!value(o.clock)) return false;
    } else if (a == "--window-scale") {
      if (!value(v) || !toDouble(v, d) || d <= 0 || d > 8) {
        error = "--window-scale needs a number in (0, 8]";
        return false;
      }
      o.windowScale = static_cast<float>(d);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (o.monkey) o.headless = true;
  return true;
}

std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/starhall";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/starhall";
  return ".starhall";
}
