/*
 * Takes over the engine log's sink on construction and puts the previous one back on destruction,
 * so nested captures must end in reverse order.
 */
#pragma once
// Collects the engine log's lines while it lives.
#include <string>
#include <vector>

#include "engine/log.h"

class LogCapture {
 public:
  LogCapture() {
    previous_ = eng::setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { eng::setLogSink(previous_); }
  // The sink holds this object's address, so it must not be copied.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};
