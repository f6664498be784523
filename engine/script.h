#pragma once
// Replays a script of touches, keys and waits against the running engine, for
// bug reports and tests. One command per line; '#' starts a comment.
//
//   wait SECONDS          down X Y    move X Y    up X Y    tap X Y
//   tap-node NAME         back        clock YYYY-MM-DDTHH:MM:SS
//   key NAME              (back, menu, 0-9, delete, backspace, left, right, up, down, space)
//   set KEY int|bool|float|string VALUE          get KEY
//   dump FILE             shot FILE
//
// Coordinates are design points (540 x 960, origin bottom left).
#include <cstddef>
#include <functional>
#include <istream>
#include <string>

#include "engine/input.h"

namespace eng {

class Driver;

struct ScriptHooks {
  // Writes a PNG of the running scene; absent without a drawing backend.
  std::function<bool(const std::string& file)> shot;
};

// Runs the script; false (with one log line naming the line) at the first bad
// command, at a line longer than kMaxScriptLine, past kMaxScriptBytes in all,
// and when the answers of `get` cannot be written to standard output. `dump`
// and `shot` refuse a FIFO or a device as their file.
inline constexpr size_t kMaxScriptLine = 1 << 20;
inline constexpr size_t kMaxScriptBytes = size_t(64) << 20;
bool runScript(std::istream& in, Driver& driver, const ScriptHooks& hooks);
// The key a script names, or Key::Other.
Key keyNamed(const std::string& name);

// Feeds random taps, drags and back keys for `seconds` of virtual time,
// checking the invariants after every step. restart() brings up the first
// scene again whenever the game ends itself. Prints a one-line summary; false
// when any check failed. The draws come in a fixed order from a fixed mapping
// of the generator, so a seed plays the same run on every build and machine,
// given the same clock (the games seed from it: fix it first, kMonkeyClock)
// and the same stored state.
// Where a monkey run's fixed clock starts unless told otherwise (UTC: the
// program reads a monkey run's calendar in UTC, useUtcCalendar).
inline constexpr const char* kMonkeyClock = "2025-01-01T12:00:00";

// checkFrame, when given, runs after every step too (the stale-screen guard
// draws the step's frame): a non-empty answer is a failed check.
bool runMonkey(unsigned seed, double seconds, Driver& driver, const std::function<void()>& restart,
               const std::function<std::string()>& checkFrame = nullptr);

}  // namespace eng
