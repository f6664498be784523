// libstarhall.so started the way a phone starts it. This process stands in
// for the phone's Java runtime, and for SDL's Java glue: its Java VM sees
// nothing of the host on its class path; the host's classes (and the tests'
// device and activity stand-in) come through a class loader of their own, as
// an app's classes do on a phone. The game is reached only through the VM and
// the library's one entry, SDL_main.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/test_vm.h"
#include "engine/backend/sdl/tests/finger_events.h"

namespace {

namespace fs = std::filesystem;

std::string& vmOutput() { return test_vm::output(); }

// The process's one VM, with no class of the host on its class path.
JNIEnv* mainEnv() {
  static JNIEnv* env = []() -> JNIEnv* {
    JavaVM* vm = test_vm::startOn("/nonexistent");
    void* created = nullptr;
    if (!vm || vm->GetEnv(&created, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(created);
  }();
  return env;
}

std::string text(JNIEnv* env, jstring s) {
  const char* chars = env->GetStringUTFChars(s, nullptr);
  std::string out(chars);
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

// What a pending Java exception says, cleared ("" when none).
std::string thrown(JNIEnv* env) {
  jthrowable e = env->ExceptionOccurred();
  if (!e) return "";
  env->ExceptionClear();
  jmethodID toString = env->GetMethodID(env->FindClass("java/lang/Object"), "toString", "()Ljava/lang/String;");
  return text(env, static_cast<jstring>(env->CallObjectMethod(e, toString)));
}

// A class loader of the app's own over the host's classes and the tests' doubles.
jobject appLoader(JNIEnv* env) {
  static jobject loader = [env]() -> jobject {
    jclass fileClass = env->FindClass("java/io/File");
    jmethodID newFile = env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V");
    jmethodID toUri = env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;");
    jmethodID toUrl = env->GetMethodID(env->FindClass("java/net/URI"), "toURL", "()Ljava/net/URL;");
    const std::vector<std::string> dirs = {STAR_HOST_TEST_CLASS_DIR, STAR_HOST_CLASS_DIR};
    jobjectArray urls = env->NewObjectArray(static_cast<jsize>(dirs.size()), env->FindClass("java/net/URL"), nullptr);
    for (size_t i = 0; i < dirs.size(); ++i) {
      jobject file = env->NewObject(fileClass, newFile, env->NewStringUTF((dirs[i] + "/").c_str()));
      jobject uri = env->CallObjectMethod(file, toUri);
      if (env->ExceptionCheck()) return nullptr;
      jobject url = env->CallObjectMethod(uri, toUrl);
      if (env->ExceptionCheck()) return nullptr;
      env->SetObjectArrayElement(urls, static_cast<jsize>(i), url);
    }
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jobject made = env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
    if (env->ExceptionCheck()) return nullptr;
    return env->NewGlobalRef(made);
  }();
  return loader;
}

// A class of the app, initialised, through its loader (a global reference).
jclass appClass(JNIEnv* env, const char* dottedName) {
  jclass classClass = env->FindClass("java/lang/Class");
  jmethodID forName = env->GetStaticMethodID(classClass, "forName",
                                             "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  auto cls = static_cast<jclass>(
      env->CallStaticObjectMethod(classClass, forName, env->NewStringUTF(dottedName), JNI_TRUE, appLoader(env)));
  EXPECT_EQ(thrown(env), "") << dottedName;
  jclass kept = cls ? static_cast<jclass>(env->NewGlobalRef(cls)) : nullptr;
  env->DeleteLocalRef(cls);
  env->DeleteLocalRef(classClass);
  return kept;
}

void callStatic(JNIEnv* env, const char* dottedName, const char* method) {
  jclass cls = appClass(env, dottedName);
  ASSERT_NE(cls, nullptr);
  env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, method, "()V"));
  EXPECT_EQ(thrown(env), "") << method;
}

// The host calls the tests' doubles recorded since the last drain.
std::string drainCalls(JNIEnv* env) {
  static jclass log = appClass(env, "bridgetest.CallLog");
  env->PushLocalFrame(8);
  auto calls = static_cast<jstring>(
      env->CallStaticObjectMethod(log, env->GetStaticMethodID(log, "drain", "()Ljava/lang/String;")));
  std::string out = env->ExceptionCheck() ? "(" + thrown(env) + ")" : text(env, calls);
  env->PopLocalFrame(nullptr);
  return out;
}

using Entry = int (*)(int, char**);

// The one entry of the library the VM loaded.
Entry entry() {
  void* handle = ::dlopen(STAR_NATIVE_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  auto run = reinterpret_cast<Entry>(::dlsym(handle, "SDL_main"));
  ::dlclose(handle);  // the VM's load keeps it
  return run;
}

int runEntry(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Entry run = entry();
  return run ? run(static_cast<int>(args.size()), argv.data()) : -1;
}

// What SDL's Java glue does for the activity on a phone: runs the entry, and
// turns the activity's touches, keys and lifecycle into SDL events.
jint JNICALL glueRunMain(JNIEnv* env, jclass, jstring library, jstring function, jobjectArray arguments) {
  void* handle = ::dlopen(text(env, library).c_str(), RTLD_NOW);
  if (!handle) return -1;
  auto run = reinterpret_cast<Entry>(::dlsym(handle, text(env, function).c_str()));
  std::vector<std::string> args = {"app_process"};  // SDL's glue names the program so
  for (jsize i = 0; i < env->GetArrayLength(arguments); ++i)
    args.push_back(text(env, static_cast<jstring>(env->GetObjectArrayElement(arguments, i))));
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int status = run ? run(static_cast<int>(args.size()), argv.data()) : -1;
  ::dlclose(handle);
  return status;
}

void JNICALL glueTouch(JNIEnv*, jclass, jint action, jlong finger, jfloat x, jfloat y) {
  eng::sdl::testing::pushFinger(action == 0 ? SDL_FINGERDOWN : action == 1 ? SDL_FINGERUP : SDL_FINGERMOTION, finger, x, y);
}

void JNICALL glueKey(JNIEnv*, jclass, jboolean down, jint androidKeyCode) {
  if (androidKeyCode != 4) return;  // only the back key here
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

void pushApp(Uint32 first, Uint32 second) {
  for (Uint32 type : {first, second}) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
}
void JNICALL gluePause(JNIEnv*, jclass) { pushApp(SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND); }
void JNICALL glueResume(JNIEnv*, jclass) { pushApp(SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND); }

class PhoneHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = mainEnv();
    ASSERT_NE(env, nullptr) << vmOutput();
    dir = fs::temp_directory_path() / ("starhall-phone-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // The device and advertising the app installs, then the callbacks class,
    // which loads the library (its JNI_OnLoad runs under the app's loader).
    callStatic(env, "bridgetest.TestHost", "install");
    ASSERT_NE(appClass(env, "com.brontel.util.JNIHelper"), nullptr);
    ASSERT_NE(entry(), nullptr) << "the VM did not load " STAR_NATIVE_LIBRARY;
    drainCalls(env);
  }
  void TearDown() override {
    EXPECT_EQ(vmOutput().substr(0, 3000), "") << "the Java VM complained";
    vmOutput().clear();
    fs::remove_all(dir);
  }

  // Waits until the host has heard `call` (polling its log, up to 20 s);
  // everything heard so far is kept in `heard`.
  bool hears(const std::string& call) {
    for (int i = 0; i < 400; ++i) {
      heard += drainCalls(env);
      size_t at = heard.find(call + "\n", checked);
      if (at != std::string::npos) {
        checked = at + call.size() + 1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  JNIEnv* env = nullptr;
  fs::path dir;
  std::string heard;
  size_t checked = 0;
};

// A thread the game's side attached itself (the phone's game thread sees only
// the boot class loader) still reaches the host's classes: they were found
// when the library was loaded, under the loader that loaded it.
TEST_F(PhoneHostTest, AThreadTheNativeSideAttachedReachesTheAppsClasses) {
  ASSERT_EQ(env->FindClass("com/brontel/AppHandler"), nullptr) << "the VM's own loader must not see the host";
  env->ExceptionClear();
  {
    std::ofstream script(dir / "run.txt");
    script << "tap-node jieshao_start\nwait 1\nback\nwait 1\n";
  }
  int status = -1;
  std::thread game([&] {
    status = runEntry({"starhall", "--headless", "--host", "jni", "--data-dir", (dir / "data").string(), "--script",
                       (dir / "run.txt").string()});
  });
  game.join();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(drainCalls(env), "getModuleFlag()\nshowBannerStatic()\ngetModuleFlag()\ncloseBannerStatic()\n");
}

// The activity stand-in starts the game on a Java thread as SDL's activity
// does, with no host named: a library a Java host loaded calls that host.
// Touches and the back key arrive as SDL events in the real window loop, the
// app goes to the background and back, and the host's exit callback comes
// from another thread than the game's.
TEST_F(PhoneHostTest, TheActivityPlaysTheHubAGameAndBackAndTheHostEndsIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  jclass activityClass = appClass(env, "bridgetest.ActivityStandIn");
  ASSERT_NE(activityClass, nullptr);
  const JNINativeMethod glue[] = {
      {const_cast<char*>("nativeRunMain"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)I"),
       reinterpret_cast<void*>(&glueRunMain)},
      {const_cast<char*>("onNativeTouch"), const_cast<char*>("(IJFF)V"), reinterpret_cast<void*>(&glueTouch)},
      {const_cast<char*>("onNativeKey"), const_cast<char*>("(ZI)V"), reinterpret_cast<void*>(&glueKey)},
      {const_cast<char*>("nativePause"), const_cast<char*>("()V"), reinterpret_cast<void*>(&gluePause)},
      {const_cast<char*>("nativeResume"), const_cast<char*>("()V"), reinterpret_cast<void*>(&glueResume)},
  };
  ASSERT_EQ(env->RegisterNatives(activityClass, glue, sizeof glue / sizeof glue[0]), JNI_OK);

  jclass stringClass = env->FindClass("java/lang/String");
  const std::vector<std::string> args = {"--data-dir", (dir / "data").string(), "--window-scale", "0.5"};
  jobjectArray jargs = env->NewObjectArray(static_cast<jsize>(args.size()), stringClass, nullptr);
  for (size_t i = 0; i < args.size(); ++i)
    env->SetObjectArrayElement(jargs, static_cast<jsize>(i), env->NewStringUTF(args[i].c_str()));
  jobject activity = env->NewObject(activityClass,
                                    env->GetMethodID(activityClass, "<init>", "(Ljava/lang/String;[Ljava/lang/String;)V"),
                                    env->NewStringUTF(STAR_NATIVE_LIBRARY), jargs);
  auto call = [&](const char* method, const char* sig = "()V") {
    env->CallVoidMethod(activity, env->GetMethodID(activityClass, method, sig));
    EXPECT_EQ(thrown(env), "") << method;
  };
  call("onCreate");
  ASSERT_TRUE(hears("getModuleFlag()")) << "the hub did not come up: " << heard;
  // The intro card's start button, a fifth of its height from the screen's
  // top: x 270 of 540, y 270 of 960 from the bottom.
  env->CallVoidMethod(activity, env->GetMethodID(activityClass, "tap", "(FF)V"), 0.5f, 1.0f - 270.0f / 960.0f);
  EXPECT_EQ(thrown(env), "");
  ASSERT_TRUE(hears("showBannerStatic()")) << "the tap did not start the game: " << heard;
  call("onPause");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  call("onResume");
  call("back");
  EXPECT_TRUE(hears("closeBannerStatic()")) << "back did not leave the game: " << heard;
  // The new hub is built before the game's scene leaves the stage.
  EXPECT_EQ(heard, "getModuleFlag()\nshowBannerStatic()\ngetModuleFlag()\ncloseBannerStatic()\n");

  jclass helper = appClass(env, "com.brontel.util.JNIHelper");
  env->CallStaticVoidMethod(helper, env->GetStaticMethodID(helper, "exitGame", "()V"));
  EXPECT_EQ(thrown(env), "");
  jint status = env->CallIntMethod(activity, env->GetMethodID(activityClass, "waitForEnd", "(J)I"), jlong{10000});
  EXPECT_EQ(thrown(env), "");
  EXPECT_EQ(status, 0) << "the game did not end on the host's exit callback";
  EXPECT_EQ(heard.find("onPressBack"), std::string::npos) << "the game's back key went to the hub's host: " << heard;
}

}  // namespace
