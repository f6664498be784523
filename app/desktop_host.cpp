/*
 * Answers calls to static Java methods from a native table, with no Java VM.
 * DesktopHost::findStatic looks for the row with the wanted class path, name and signature and
 * wraps it in a DesktopMethod, whose call() runs the row's body on the caller's arguments. A body
 * gives a fixed value, writes a debug line or, for onPressBack, also ends the game through
 * host_callback.
 */
#include "app/desktop_host.h"

#include <functional>
#include <string>
#include <vector>

#include "app/host_bridge.h"
#include "app/jni_helper.h"
#include "engine/log.h"

namespace {

using eng::JavaValue;
using Args = std::vector<JavaValue>;
using Body = std::function<JavaValue(const Args&)>;

// One row of the table. The signature binds the body: with "(I)V" it may read args[0] as an
// int32_t and returns an empty JavaValue.
struct HostMethod {
  const char* classPath;
  const char* name;
  const char* signature;
  Body body;
};

// Neither the index nor the type is tested first: std::get throws when args[i] holds something
// other than a string, so use this only where the row's signature has a String at position i.
const std::string& text(const Args& args, size_t i) { return std::get<std::string>(args[i]); }

// The value's type must fit the row's return type, hence the spelled-out int32_t{0} for "()I" and
// std::string for a String.
Body answer(JavaValue value) {
  return [value](const Args&) { return value; };
}

// An advertisement request: nothing to show on the desktop, one line to say so.
Body advertisement(const char* name) {
  // Captures the pointer, not the characters, so name must outlive the table; the string literals
  // passed below do.
  return [name](const Args&) {
    eng::debug("desktop host: %s, no advertisement on the desktop", name);
    return JavaValue();
  };
}

// Built on the first call and constant afterwards, so references to its rows stay valid while
// DesktopMethod objects use them.
const std::vector<HostMethod>& methods() {
  static const std::vector<HostMethod> table = {
      {kAppHandlerClass, "isNetWorkOK", "()Z", answer(true)},
      {kAppHandlerClass, "doVibrate", "(I)V",
       [](const Args& args) {
         eng::debug("desktop host: doVibrate %d, no vibration on the desktop",
                  std::get<int32_t>(args[0]));
         return JavaValue();
       }},
      {kAppHandlerClass, "getGameVer", "()Ljava/lang/String;",
       answer(std::string(STAR_GAME_VERSION))},
      {kAppHandlerClass, "getGameVerCode", "()I", answer(int32_t{STAR_GAME_VERSION_CODE})},
      {kAppHandlerClass, "getGameId", "()I", answer(int32_t{1})},
      {kAppHandlerClass, "getGameStoreType", "()I", answer(int32_t{0})},
      {kAppHandlerClass, "getModuleFlag", "()I", answer(int32_t{0})},  // the hall keeps "more"
      {kAppHandlerClass, "getVideoPicType", "()I", answer(int32_t{0})},
      // No device identifier is collected on the desktop.
      {kAppHandlerClass, "getImei", "()Ljava/lang/String;", answer(std::string())},
      {kAppHandlerClass, "dial", "(Ljava/lang/String;)V",
       [](const Args& args) {
         eng::debug("desktop host: dial %s, no phone on the desktop", text(args, 0).c_str());
         return JavaValue();
       }},
      {kAppHandlerClass, "copyToClipboard", "(Ljava/lang/String;)V",
       [](const Args& args) {
         eng::debug("desktop host: copyToClipboard %s, not copied", text(args, 0).c_str());
         return JavaValue();
       }},
      {kAppHandlerClass, "getNotice", "()V",
       [](const Args&) {
         eng::debug("desktop host: getNotice, no notice on the desktop");
         return JavaValue();
       }},
      // A phone host asks whether to leave and then calls the exit callback;
      // the desktop leaves at once.
      {kAppHandlerClass, "onPressBack", "()V",
       [](const Args&) {
         eng::debug("desktop host: onPressBack, the game ends");
         // Control still comes back here after the request, and the body returns normally to its
         // caller.
         host_callback::exitGame();
         return JavaValue();
       }},
      {kAppHandlerClass, "getExitType", "()I", answer(int32_t{0})},
      {kAdManagerClass, "showInsertStatic", "()V", advertisement("showInsertStatic")},
      {kAdManagerClass, "showNativeStatic", "()V", advertisement("showNativeStatic")},
      {kAdManagerClass, "showNativeStaticHall", "()V", advertisement("showNativeStaticHall")},
      {kAdManagerClass, "showVideoStatic", "()V", advertisement("showVideoStatic")},
      {kAdManagerClass, "showSplashStatic", "()V", advertisement("showSplashStatic")},
      {kAdManagerClass, "showBannerStatic", "()V", advertisement("showBannerStatic")},
      {kAdManagerClass, "closeBannerStatic", "()V", advertisement("closeBannerStatic")},
  };
  return table;
}

class DesktopMethod : public eng::JavaStaticMethod {
 public:
  explicit DesktopMethod(const HostMethod& method) : method_(method) {}
  JavaValue call(const Args& args) override { return method_.body(args); }

 private:
  const HostMethod& method_;
};

class DesktopHost : public eng::JavaBridge {
 public:
  std::unique_ptr<eng::JavaStaticMethod> findStatic(const std::string& classPath,
                                                    const std::string& method,
                                                    const std::string& signature) override {
    for (const HostMethod& m : methods()) {
      // All three must match, since Java overloads share a name: "doVibrate" with "()V" finds
      // nothing.
      if (classPath == m.classPath && method == m.name && signature == m.signature) {
        return std::make_unique<DesktopMethod>(m);
      }
    }
    return nullptr;
  }
};

}  // namespace

std::unique_ptr<eng::JavaBridge> makeDesktopHost() { return std::make_unique<DesktopHost>(); }
