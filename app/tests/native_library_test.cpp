// libstarhall.so loaded the way a phone host loads it. This process stands in
// for the phone's Java runtime: it starts a VM on the test host classes of
// app/tests/java, whose com/brontel/util/JNIHelper loads the built library
// with System.load. Nothing is bound by hand: the VM finds the callbacks by
// their exported names, and the game finds the VM through JNI_OnLoad. This
// executable links no part of the game; it reaches the game only through the
// VM and the library's one command-line entry.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/test_vm.h"

namespace {

namespace fs = std::filesystem;

std::string& vmOutput() { return test_vm::output(); }

JNIEnv* testEnv() {
  static JNIEnv* env = []() -> JNIEnv* {
    JavaVM* vm = test_vm::start();
    void* created = nullptr;
    if (!vm || vm->GetEnv(&created, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(created);
  }();
  return env;
}

// What the process writes to stdout and stderr while one of these lives.
class CapturedOutput {
 public:
  CapturedOutput() {
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd : {1, 2}) {
      char name[] = "/tmp/starhall-output-XXXXXX";
      files_[fd - 1] = ::mkstemp(name);
      names_[fd - 1] = name;
      saved_[fd - 1] = ::dup(fd);
      ::dup2(files_[fd - 1], fd);
    }
  }
  ~CapturedOutput() { stop(); }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // Ends the capture; the texts written to stdout and stderr.
  std::pair<std::string, std::string> stop() {
    if (saved_[0] >= 0) {
      std::fflush(stdout);
      std::fflush(stderr);
      for (int fd : {1, 2}) {
        ::dup2(saved_[fd - 1], fd);
        ::close(saved_[fd - 1]);
        ::close(files_[fd - 1]);
        saved_[fd - 1] = -1;
        std::ifstream in(names_[fd - 1]);
        texts_[fd - 1].assign(std::istreambuf_iterator<char>(in), {});
        fs::remove(names_[fd - 1]);
      }
    }
    return {texts_[0], texts_[1]};
  }

 private:
  int files_[2] = {-1, -1}, saved_[2] = {-1, -1};
  std::string names_[2], texts_[2];
};

class NativeLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = testEnv();
    ASSERT_NE(env, nullptr) << vmOutput();
    drainCalls();
    vmOutput().clear();
  }
  void TearDown() override {
    EXPECT_EQ(vmOutput(), "") << "the Java VM complained";
    vmOutput().clear();
  }

  // The host calling one of the game's callbacks; the exception it threw, if any.
  std::string hostCallsBack(const char* which, jlong arg) {
    jclass probe = env->FindClass("bridgetest/Probe");
    jmethodID callBack = env->GetStaticMethodID(probe, "callBack", "(Ljava/lang/String;J)V");
    jstring name = env->NewStringUTF(which);
    env->CallStaticVoidMethod(probe, callBack, name, arg);
    std::string thrown;
    if (jthrowable e = env->ExceptionOccurred()) {
      env->ExceptionClear();
      jclass type = env->GetObjectClass(e);
      jmethodID getName = env->GetMethodID(env->FindClass("java/lang/Class"), "getName",
                                           "()Ljava/lang/String;");
      auto text = static_cast<jstring>(env->CallObjectMethod(type, getName));
      const char* chars = env->GetStringUTFChars(text, nullptr);
      thrown = chars;
      env->ReleaseStringUTFChars(text, chars);
    }
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(probe);
    return thrown;
  }

  std::string drainCalls() { return test_vm::drainCalls(env); }

  // The library the VM loaded (the same file, not a second copy).
  void* library() {
    void* handle = ::dlopen(STAR_NATIVE_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (handle) ::dlclose(handle);  // the VM's load keeps it
    return handle;
  }

  JNIEnv* env = nullptr;
};

TEST_F(NativeLibraryTest, TheHostsClassesLoadTheLibraryAndItsCallbacksReachTheGame) {
  struct Case {
    const char* which;
    jlong arg;
    const char* stderrText;
  };
  const Case cases[] = {
      {"setUserInfo", 1234567890123LL, "###UserID:1234567890123\n"},
      {"setUserInfo", -9223372036854775807LL - 1, "###UserID:-9223372036854775808\n"},
      {"setEntries", 0, ""},
      {"onNetworkStateChanged", 0, ""},
      {"onVideoComplete", 0, ""},
      {"showNotice", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.which);
    CapturedOutput output;
    // An UnsatisfiedLinkError here would mean the VM found no such export.
    EXPECT_EQ(hostCallsBack(c.which, c.arg), "");
    EXPECT_EQ(output.stop(), std::make_pair(std::string(), std::string(c.stderrText)));
  }
  EXPECT_NE(library(), nullptr) << "the VM did not load " STAR_NATIVE_LIBRARY;
}

// A headless run of the game inside the loaded library, with the Java host:
// the hall asks AppHandler for its type, the main game shows AdManager's
// banner and closes it once the new hall is built, and the hall's back key goes to AppHandler, whose
// answer (the exit callback) ends the game before the script's last line.
TEST_F(NativeLibraryTest, TheGameCallsTheHostThroughTheVmItWasLoadedInto) {
  ASSERT_EQ(hostCallsBack("showNotice", 0), "");  // the host has loaded the library
  void* handle = library();
  ASSERT_NE(handle, nullptr);
  auto run = reinterpret_cast<int (*)(int, char**)>(::dlsym(handle, "SDL_main"));
  ASSERT_NE(run, nullptr);

  const fs::path dir = fs::temp_directory_path() / ("starhall-library-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path notReached = dir / "not-reached.txt";
  {
    std::ofstream script(dir / "run.txt");
    script << "tap-node jieshao_start\nwait 1\nback\nwait 1\nback\ndump " << notReached.string()
           << "\n";
  }
  std::vector<std::string> args = {"starhall", "--headless", "--host", "jni", "--data-dir",
                                   (dir / "data").string(), "--script", (dir / "run.txt").string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  CapturedOutput output;
  const int rc = run(static_cast<int>(args.size()), argv.data());
  auto [out, err] = output.stop();
  EXPECT_EQ(rc, 0) << err;
  EXPECT_EQ(drainCalls(),
            "getModuleFlag()\nshowBannerStatic()\ngetModuleFlag()\ncloseBannerStatic()\n"
            "onPressBack()\n");
  EXPECT_NE(out.find("host onPressBack"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(notReached)) << "the exit callback did not end the run";
  fs::remove_all(dir);
}

}  // namespace
