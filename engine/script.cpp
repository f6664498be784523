/*
 * Drives the engine through a Driver, either from a text script or with seeded random input.
 * runScript takes one line at a time, cuts its comment, checks the arguments and only then acts,
 * so a bad line stops the run with the effects of the earlier lines in place. runMonkey repeats a
 * random action, a pause and a round of checks until its virtual time or its allowance of failures
 * is used up. Both watch for the game asking to end: the script stops there, the monkey run starts
 * the game again.
 */
#include "engine/script.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>

#include "engine/clock.h"
#include "engine/driver.h"
#include "engine/files.h"
#include "engine/invariants.h"
#include "engine/lifecycle.h"
#include "engine/log.h"
#include "engine/scene_dump.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace eng {
namespace {

// Numbers are checked before they are used: "nan", "inf" and values past what
// a wait or a touch can mean are refused, never converted.
constexpr double kMaxWaitSeconds = 24 * 3600;
constexpr double kMaxCoordinate = 1e6;

bool parseDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The end test refuses trailing text such as "12x", and the empty test is needed because strtod
  // reads "" as 0 with nothing left over. "1e999" becomes infinite and is refused too.
  return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

bool point(std::istringstream& in, Vec2& p) {
  std::string xs, ys, extra;
  double x, y;
  // A third word fails the line, so "10 20 30" is refused rather than read as (10, 20).
  if (!(in >> xs >> ys) || (in >> extra) || !parseDouble(xs, x) || !parseDouble(ys, y)) return false;
  if (std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate) return false;
  p = Vec2(static_cast<float>(x), static_cast<float>(y));
  return true;
}

bool setValue(const std::string& key, const std::string& type, const std::string& value) {
  Settings& s = settings();
  if (type == "string") {
    s.setString(key, value);
    return true;
  }
  if (type == "bool") {
    if (value != "true" && value != "false") return false;
    s.setBool(key, value == "true");
    return true;
  }
  double v;
  // Only int and float get here, so an unknown type is refused either way: here when its value is
  // no number, at the end otherwise.
  if (!parseDouble(value, v)) return false;
  if (type == "int") {
    char* end = nullptr;
    // Parsed a second time as a whole number: "1.5" and "1e3" pass parseDouble, but strtol stops
    // at the '.' or the 'e' and the value is refused.
    long n = std::strtol(value.c_str(), &end, 10);
    if (*end != '\0' || n < INT32_MIN || n > INT32_MAX) return false;
    s.setInt(key, static_cast<int>(n));
    return true;
  }
  if (type == "float") {
    // Checked first because converting a double beyond float's range is undefined.
    if (std::fabs(v) > FLT_MAX) return false;
    s.setFloat(key, static_cast<float>(v));
    return true;
  }
  return false;
}

// One line of the script into `line`, without its newline; false at the end. A
// line longer than kMaxScriptLine stops the read (`tooLong`): a file with no
// newlines (a stream of zeros) must not be held whole.
bool scriptLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    // Reading from the buffer directly leaves the stream's state alone, so the end of the file has
    // to be marked by hand.
    int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // A last line without a newline still counts; the call after it finds nothing and ends the
      // loop.
      return !line.empty();
    }
    if (c == '\n') return true;
    // Tested after the newline, so a line of exactly kMaxScriptLine characters is still accepted.
    if (line.size() >= kMaxScriptLine) {
      tooLong = true;
      return false;
    }
    line += static_cast<char>(c);
  }
}

}  // namespace

bool runScript(std::istream& in, Driver& d, const ScriptHooks& hooks) {
  std::string raw;
  int lineNo = 0;
  size_t total = 0;
  bool tooLong = false;
  while (scriptLine(in, raw, tooLong)) {
    ++lineNo;
    // Counts the newline as well, and comments too, since they are cut only afterwards.
    total += raw.size() + 1;
    if (total > kMaxScriptBytes) {
      log("script line %d: the script is longer than %zu bytes", lineNo, kMaxScriptBytes);
      return false;
    }
    // A '#' cuts the line wherever it stands, even inside a name or value: "set k string a#b"
    // stores "a". Messages from bad() show the line after this cut.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream line(raw);
    std::string cmd;
    if (!(line >> cmd)) continue;
    // Returns false so that a command can log its reason and stop the script in one statement.
    auto bad = [&](const char* why) {
      log("script line %d: %s: %s", lineNo, why, raw.c_str());
      return false;
    };
    Vec2 p;
    if (cmd == "wait") {
      std::string s;
      double secs;
      if (!(line >> s) || !parseDouble(s, secs) || secs < 0 || secs > kMaxWaitSeconds) {
        return bad("wait needs seconds from 0 to 86400");
      }
      d.advance(secs);
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
      if (!point(line, p)) return bad("needs X Y, each a number within 1000000 of 0");
      if (cmd == "down") d.down(p);
      if (cmd == "move") d.move(p);
      if (cmd == "up") d.up(p);
      if (cmd == "tap") d.tap(p);
      // A tap gets no extra frame here, unlike the single touch events.
      if (cmd != "tap") d.frame();
    } else if (cmd == "tap-node") {
      std::string name;
      // Takes the rest of the line, so a name may contain spaces; blanks at its end belong to it
      // as well.
      std::getline(line >> std::ws, name);
      if (name.empty()) return bad("tap-node needs a name");
      if (!d.tapNode(name)) return bad("no visible node of that name");
    } else if (cmd == "back") {
      d.back();
    } else if (cmd == "key") {
      std::string name;
      line >> name;
      const Key k = keyNamed(name);
      if (k == Key::Other) return bad("key needs back, menu, 0-9, delete, backspace, left, right, up or down");
      d.key(k);
    } else if (cmd == "clock") {
      std::string iso;
      if (!(line >> iso) || !setClock(iso)) return bad("clock needs YYYY-MM-DDTHH:MM:SS");
    } else if (cmd == "set") {
      std::string key, type, value;
      if (!(line >> key >> type)) return bad("set needs KEY TYPE VALUE");
      // The value may be missing: a string is then stored empty, while the other types refuse it.
      std::getline(line >> std::ws, value);
      if (!setValue(key, type, value)) return bad("bad type or value");
    } else if (cmd == "get") {
      std::string key;
      if (!(line >> key)) return bad("get needs a key");
      // Prints the stored text whatever type it was set with, so a bool set to true prints as
      // "true". An unknown key prints an empty value.
      std::printf("get %s %s\n", key.c_str(), settings().getString(key, "").c_str());
    } else if (cmd == "dump") {
      std::string file, error;
      if (!(line >> file)) return bad("dump needs a file");
      if (std::string refused = outputRefusal(file); !refused.empty()) {
        return bad(("cannot write the dump: " + refused).c_str());
      }
      if (!writeWholeFile(file, dumpScene(), error)) return bad(("cannot write the dump: " + error).c_str());
    } else if (cmd == "shot") {
      std::string file;
      if (!(line >> file)) return bad("shot needs a file");
      // Calling an empty std::function would throw, so a missing backend is reported as a bad line
      // instead.
      if (!hooks.shot) return bad("no drawing backend for shot");
      if (std::string refused = outputRefusal(file); !refused.empty()) {
        return bad(("cannot write the screenshot: " + refused).c_str());
      }
      if (!hooks.shot(file)) return bad("screenshot failed");
    } else {
      return bad("unknown command");
    }
    // Flushed after each command, so that a failed write stops the script at the line where it
    // shows.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      log("script line %d: cannot write the answers to standard output (%s)", lineNo, std::strerror(errno));
      return false;
    }
    // The remaining lines are dropped and the run counts as a success. The request stays set for
    // the caller.
    if (endRequested()) break;
  }
  if (tooLong) {
    // The overlong line was never counted, hence the + 1.
    log("script line %d: longer than %zu bytes", lineNo + 1, kMaxScriptLine);
    return false;
  }
  return true;
}

Key keyNamed(const std::string& name) {
  // Only a single digit is a key: "10" goes on to the table, matches nothing there and gives
  // Key::Other. Names are matched with their case.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return keyOfDigit(name[0] - '0');
  static const std::pair<const char*, Key> kNames[] = {
      {"back", Key::Back},           {"menu", Key::Menu}, {"delete", Key::Delete}, {"backspace", Key::Backspace},
      {"left", Key::Left},           {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
      {"space", Key::Space}};
  for (const auto& [n, k] : kNames)
    if (name == n) return k;
  return Key::Other;
}

bool runMonkey(unsigned seed, double seconds, Driver& d, const std::function<void()>& restart,
               const std::function<std::string()>& checkFrame) {
  // The engine's own mapping of the generator's words, one draw per
  // statement: the standard distributions differ between libraries, and two
  // draws in one expression come in whichever order the compiler likes.
  std::mt19937 rng(seed);
  // Keeps the top 24 bits, which a float holds exactly, and divides by 2 to the 24th: a draw of
  // 8388608 with max 540 gives 270.
  auto coord = [&](float max) { return max * static_cast<float>(rng() >> 8) / 16777216.0f; };
  auto below = [&](uint32_t n) { return static_cast<int>(rng() % n); };
  double start = Stage::get().time();
  long steps = 0, restarts = 0;
  std::vector<std::string> failures;
  // Failures are counted between steps, so the last step may take the list past 20.
  while (Stage::get().time() - start < seconds && failures.size() < 20) {
    const int kind = below(100);
    const Size area = Stage::get().designSize();
    // The point is drawn for every kind of step, even those that ignore it. Adding, removing or
    // reordering a draw changes everything that follows for a given seed.
    const float x = coord(area.width);
    const float y = coord(area.height);
    const Vec2 p(x, y);
    // Of 100 values, 60 tap, 25 drag, 3 go back and 12 wait for up to 3 seconds.
    if (kind < 60) {
      d.tap(p);
    } else if (kind < 85) {
      const float dx = coord(200) - 100;
      const float dy = coord(200) - 100;
      // Gives 1 to 10 moves, over an offset of up to 100 points each way.
      const int moves = 1 + static_cast<int>(coord(10));
      d.drag(p, p + Vec2(dx, dy), moves);
    } else if (kind < 88) {
      d.back();
    } else {
      d.advance(coord(3));
    }
    // Lets 1 to 21 frames pass, so that the checks see the scene after the input has taken effect.
    d.advance(Driver::kFrame * (1 + below(21)));
    ++steps;
    for (auto& f : checkInvariants()) failures.push_back("step " + std::to_string(steps) + ": " + f);
    if (checkFrame) {
      const std::string stale = checkFrame();
      if (!stale.empty()) failures.push_back("step " + std::to_string(steps) + ": " + stale);
    }
    if (endRequested()) {
      // Cleared before restart(), so that a request made while restarting is not wiped out.
      clearEndRequest();
      ++restarts;
      restart();
      d.frame();
    }
  }
  for (auto& f : failures) log("monkey: %s", f.c_str());
  std::printf("monkey seed %u: %ld steps, %.0f s of virtual time, %ld restarts, %zu failed checks\n", seed, steps,
              Stage::get().time() - start, restarts, failures.size());
  // A summary that cannot be written fails the run even when the checks passed.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    log("monkey seed %u: cannot write the summary to standard output (%s)", seed, std::strerror(errno));
    return false;
  }
  return failures.empty();
}

}  // namespace eng
