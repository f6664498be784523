/*
 * Turns a host name into a bridge and installs it, building the bridge first and calling
 * setJavaBridge last so that a failed choice leaves the current one in place.
 */
#include "app/host_select.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop_host.h"
#include "engine/java_bridge.h"
#include "engine/log.h"

#if STAR_HAVE_JNI
#include "engine/backend/jni/java_vm.h"
#include "engine/backend/jni/jni_java_bridge.h"
#endif

namespace {

#if STAR_HAVE_JNI
std::unique_ptr<eng::JavaBridge> makeJniHost(const std::string& classPath) {
  JavaVM* vm = eng::jni::runningJavaVm();
  if (!vm) {
    std::string path = classPath;
    // The environment is read only for an empty classPath: with "" and a variable of "a.jar" the
    // option becomes "-Djava.class.path=a.jar".
    if (path.empty()) {
      if (const char* env = std::getenv("STAR_HOST_CLASSPATH")) path = env;
    }
    std::vector<std::string> options;
    if (!path.empty()) options.push_back("-Djava.class.path=" + path);
    vm = eng::jni::startJavaVm(options);
  }
  if (!vm) return nullptr;
  return eng::jni::makeJniJavaBridge(vm);
}
#else
std::unique_ptr<eng::JavaBridge> makeJniHost(const std::string&) {
  eng::log("host jni: this build has no Java support");
  return nullptr;
}
#endif

}  // namespace

std::string defaultHostName() {
#if STAR_HAVE_JNI
  if (eng::jni::hostJavaVm()) return "jni";
#endif
  return kDefaultHost;
}

bool selectHost(const std::string& name, const std::string& classPath) {
  std::unique_ptr<eng::JavaBridge> bridge;
  if (name == "none") {
    bridge = eng::makeNoJavaBridge();
  } else if (name == "desktop") {
    bridge = makeDesktopHost();
  } else if (name == "jni") {
    bridge = makeJniHost(classPath);
    // Without this return a null bridge would replace the one already installed.
    if (!bridge) return false;
  } else {
    return false;
  }
  eng::setJavaBridge(std::move(bridge));
  return true;
}
