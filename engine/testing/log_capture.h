#pragma once
// Collects the engine log's lines while it lives, for tests of code that runs
// without a harness (a harness keeps its own list: Driver::logs()).
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace eng {

class LogCapture {
 public:
  LogCapture() {
    previous_ = setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Every line, one per line, for a failure message.
  std::string all() const {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
  }

  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

}  // namespace eng
