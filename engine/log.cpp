/*
 * Formats each line at its full length, passes it to the installed sink or to stderr, and
 * remembers which problems were already reported.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace eng {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // Measuring uses up a va_list, so the first pass reads a copy and leaves args intact for the
  // second.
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
  va_end(args);
  if (sink()) {
    sink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

bool firstReport(const std::string& kind, const std::string& subject) {
  static std::mutex guard;
  static std::set<std::pair<std::string, std::string>> reported;
  std::lock_guard<std::mutex> lock(guard);
  // emplace() tells whether the pair was new, so the test and the insertion are one step under the
  // lock.
  return reported.emplace(kind, subject).second;
}

LogSink setLogSink(LogSink s) {
  LogSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace eng
