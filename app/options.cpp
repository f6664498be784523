/*
 * Turns the argument list into an Options in one pass from left to right, and supplies the usage
 * and version texts. Parsing stops at the first argument it cannot accept, with one message in
 * `error` and the options read before it already stored in `o`. A repeated option overwrites its
 * earlier value. Numbers go through strict helpers that must consume the whole text before a range
 * check is applied.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// A finite number, the whole text of it: "nan", "inf" and "2x" are refused.
bool toFinite(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// An unsigned target makes from_chars refuse a minus sign, so "-1" fails instead of wrapping to a
// huge number. Too many digits fail through `ec`.
bool toWhole(const std::string& s, unsigned long long& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Longer monkey runs are typing mistakes: a year of virtual time.
constexpr double kMaxMonkeySeconds = 365.0 * 24 * 3600;
}  // namespace

std::string usage() {
  return "usage: starhall [--window-scale F] [--fullscreen] [--data-dir DIR] [--assets DIR]\n"
         "                [--host none|desktop|jni] [--headless] [--script FILE] [--screenshot FILE]\n"
         "                [--monkey SEED --seconds S] [--clock YYYY-MM-DDTHH:MM:SS] [--lang zh|en]\n"
         "                [--verbose] [--version] [--help]\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` onto the value, so the loop does not read it again as an option. The next argument
    // is taken whatever it looks like: "--script --verbose" sets the script to "--verbose".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    double d;
    unsigned long long whole;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--verbose") {
      o.verbose = true;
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
    } else if (a == "--lang") {
      if (!value(o.language)) return false;
      if (o.language != "zh" && o.language != "en") {
        error = "--lang takes zh (Chinese) or en (English)";
        return false;
      }
    } else if (a == "--monkey") {
      // The order matters: `whole` is set only once toWhole has succeeded. The upper bound keeps
      // the cast below from losing bits, as 4294967296 would become seed 0 with a 32-bit unsigned.
      if (!value(v) || !toWhole(v, whole) || whole > 4294967295ull) {
        error = "--monkey needs a seed, a whole number from 0 to 4294967295";
        return false;
      }
      o.monkey = true;
      o.monkeySeed = static_cast<unsigned>(whole);
    } else if (a == "--seconds") {
      if (!value(v) || !toFinite(v, d) || d <= 0 || d > kMaxMonkeySeconds) {
        error = "--seconds needs a number of seconds above 0 and at most a year (31536000)";
        return false;
      }
      o.seconds = d;
    } else if (a == "--clock") {
      if (!value(o.clock)) return false;
    } else if (a == "--window-scale") {
      // Zero is refused, so a windowScale of 0 still means that no scale was given.
      if (!value(v) || !toFinite(v, d) || d <= 0 || d > 8) {
        error = "--window-scale needs a number in (0, 8]";
        return false;
      }
      o.windowScale = static_cast<float>(d);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Done after the loop, so --monkey implies headless wherever it stands among the arguments.
  if (o.monkey) o.headless = true;
  return true;
}

std::string versionText() { return std::string("starhall ") + STAR_VERSION + "\n"; }
