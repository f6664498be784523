#pragma once
// What the host bridge tests share: a fixture that captures the log and puts
// the host state back, and a bridge that records every call it is given.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/java_bridge.h"
#include "engine/lifecycle.h"
#include "engine/log.h"

namespace host_test {

using eng::JavaValue;

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldSink_ = eng::setLogSink([this](const std::string& line) { lines.push_back(line); });
    eng::clearEndRequest();
  }
  void TearDown() override {
    eng::setLogSink(std::move(oldSink_));
    eng::setJavaBridge(nullptr);
    eng::setHostCallObserver({});
    eng::clearEndRequest();
  }

  std::vector<std::string> lines;  // the log since the test began

 private:
  eng::LogSink oldSink_;
};

struct RecordedCall {
  std::string classPath;
  std::string method;
  std::string signature;
  std::vector<JavaValue> args;
  bool operator==(const RecordedCall&) const = default;
};

inline void PrintTo(const RecordedCall& c, std::ostream* os) {
  *os << c.classPath << "." << c.method << c.signature << " with " << c.args.size() << " args";
}

// What the recording bridge answers for each result kind.
inline JavaValue sampleAnswer(eng::JavaType type) {
  switch (type) {
    case eng::JavaType::Bool:
      return true;
    case eng::JavaType::Int:
      return int32_t{42};
    case eng::JavaType::Long:
      return int64_t{4200000000};
    case eng::JavaType::String:
      return std::string("答案");
    case eng::JavaType::Void:
      break;
  }
  return JavaValue();
}

// Finds every method and records each call into `calls`.
class RecordingBridge : public eng::JavaBridge {
 public:
  explicit RecordingBridge(std::vector<RecordedCall>* calls) : calls_(calls) {}

  std::unique_ptr<eng::JavaStaticMethod> findStatic(const std::string& classPath,
                                                    const std::string& method,
                                                    const std::string& signature) override {
    return std::make_unique<Method>(calls_, RecordedCall{classPath, method, signature, {}});
  }

 private:
  class Method : public eng::JavaStaticMethod {
   public:
    Method(std::vector<RecordedCall>* calls, RecordedCall call)
        : calls_(calls), call_(std::move(call)) {}
    JavaValue call(const std::vector<JavaValue>& args) override {
      call_.args = args;
      calls_->push_back(call_);
      return sampleAnswer(eng::parseJavaSignature(call_.signature)->result);
    }

   private:
    std::vector<RecordedCall>* calls_;
    RecordedCall call_;
  };

  std::vector<RecordedCall>* calls_;
};

}  // namespace host_test
