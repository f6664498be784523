/*
 * Formats printf-style text into one line, then routes it to a sink, to standard error or to the
 * Android system log. The log and debug calls differ just in the flag they pass to write, which
 * picks the route from the sink, echo and verbose settings. The helpers firstReport and
 * logRefusedLines keep repeated or bulky complaints short.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#if defined(__ANDROID__)
#include <android/log.h>
#endif

namespace eng {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
std::atomic<bool> verbose{true};
std::atomic<bool> echo{false};

// Two passes: the first measures, the second fills a buffer one byte larger for the terminator.
// Measuring consumes its va_list, hence the copy. A formatting error gives an empty line.
std::string format(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string line;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    line.assign(buf.data(), static_cast<size_t>(n));
  }
  return line;
}

// The sink comes before the verbosity test, so it also gets debug lines that standard error would
// hide.
void write(bool isDebug, const std::string& line) {
  const bool watched = static_cast<bool>(sink());
  if (watched) sink()(line);
  if (watched && !echo) return;
#if defined(__ANDROID__)
  // The system log keeps both kinds; its own filter decides what is shown.
  __android_log_write(isDebug ? ANDROID_LOG_DEBUG : ANDROID_LOG_WARN, "starhall", line.c_str());
#else
  if (isDebug && !verbose) return;
  std::fprintf(stderr, "%s\n", line.c_str());
#endif
}
}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string line = format(fmt, args);
  va_end(args);
  write(false, line);
}

void debug(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string line = format(fmt, args);
  va_end(args);
  write(true, line);
}

void setLogVerbose(bool v) { verbose = v; }

bool firstReport(const std::string& kind, const std::string& subject) {
  static std::mutex guard;
  static std::set<std::pair<std::string, std::string>> reported;
  std::lock_guard<std::mutex> lock(guard);
  return reported.emplace(kind, subject).second;
}

// Five problems give the first three, joined by semicolons, then "and 2 more"; an empty list logs
// nothing.
void logRefusedLines(const std::string& who, const std::string& file, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  constexpr size_t kShown = 3, kShownChars = 80;
  std::string shown;
  for (size_t i = 0; i < problems.size() && i < kShown; ++i) {
    if (i) shown += "; ";
    shown += problems[i].size() > kShownChars ? problems[i].substr(0, kShownChars) + "..." : problems[i];
  }
  if (problems.size() > kShown) shown += "; and " + std::to_string(problems.size() - kShown) + " more";
  log("%s: %s: %zu line%s refused: %s", who.c_str(), file.c_str(), problems.size(),
      problems.size() == 1 ? "" : "s", shown.c_str());
}

LogSink setLogSink(LogSink s) {
  LogSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

bool setLogEcho(bool e) { return echo.exchange(e); }

}  // namespace eng
