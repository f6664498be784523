#pragma once
// The engine's debug log. Formats are checked by the compiler; outside text is
// only ever passed as an argument ("%s"), never as the format itself.
#include <functional>
#include <string>

namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// True the first time `kind` is reported for `subject` (a file, a key) in this
// run: a file refused or missing is logged once, however often it is used.
bool firstReport(const std::string& kind, const std::string& subject);

// Tests and scripts can watch the log; the sink sees each line without its newline.
// Returns the previous sink. An empty sink restores plain stderr output.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);

}  // namespace eng
