#pragma once
// The engine's debug log. Formats are checked by the compiler; outside text is
// only ever passed as an argument ("%s"), never as the format itself.
//
// Two kinds of line: `log` for what went wrong (a file refused or missing, a
// value out of range, a failure and its fallback), always shown; `debug` for
// what the game is doing (the ids it reads, the host calls the desktop stands
// in for), shown only when the log is verbose. Lines go to standard error (on
// a phone, to the system log); a sink set by a test or the headless driver
// sees every line of both kinds.
#include <functional>
#include <string>
#include <vector>

namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Whether debug lines reach standard error. Verbose unless told otherwise (the
// tests' output keeps every line); starhall is quiet unless run with --verbose.
void setLogVerbose(bool verbose);

// True the first time `kind` is reported for `subject` (a file, a key) in this
// run: a file refused or missing is logged once, however often it is used.
bool firstReport(const std::string& kind, const std::string& subject);

// One line for all the lines of a file refused in one reading of it: how many,
// and the first few of them (each clipped), so 20,000 bad lines write one line.
//   "sudoku four: sudoku/four.txt: 3 lines refused: line 2: ...; line 5: ...; line 9: ..."
void logRefusedLines(const std::string& who, const std::string& file, const std::vector<std::string>& problems);

// Tests and scripts can watch the log; the sink sees each line without its newline.
// Returns the previous sink. An empty sink restores plain stderr output.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);

// While a sink is set, lines also reach standard error (by the verbosity rule
// above) when echo is on: the headless driver keeps them and shows them.
// Returns the previous setting.
bool setLogEcho(bool echo);

}  // namespace eng
