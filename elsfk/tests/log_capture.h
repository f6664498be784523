#pragma once
// Collects the engine log while it lives, for tests that count log lines.
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

class LogCapture {
 public:
  LogCapture() {
    old_ = eng::setLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  ~LogCapture() { eng::setLogSink(std::move(old_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  std::string all() const {
    std::string s;
    for (const std::string& l : lines_) s += l + "\n";
    return s;
  }

 private:
  eng::LogSink old_;
  std::vector<std::string> lines_;
};
