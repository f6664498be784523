/*
 * Keeps one map from screen name to factory and makes a new scene on each request. Opening goes
 * through make first and touches the Stage only once there is a scene to show.
 */
#include "app/screens.h"

#include <map>

#include "engine/log.h"
#include "engine/stage.h"

namespace screens {
namespace {

// Built on first use, so a screen can be added during static initialisation of another source
// file.
std::map<std::string, Factory>& directory() {
  static std::map<std::string, Factory> d;
  return d;
}

}  // namespace

void add(const std::string& name, Factory make) {
  // An empty factory removes the name, as calling an empty std::function would throw.
  if (make)
    directory()[name] = std::move(make);
  else
    directory().erase(name);
}

bool has(const std::string& name) { return directory().count(name) != 0; }

eng::Node* make(const std::string& name) {
  auto it = directory().find(name);
  if (it == directory().end()) {
    eng::log("screens: no screen is registered as \"%s\"", name.c_str());
    return nullptr;
  }
  eng::Node* scene = it->second();
  if (!scene) eng::log("screens: the screen \"%s\" could not be made", name.c_str());
  return scene;
}

bool open(const std::string& name) {
  eng::Node* scene = make(name);
  if (!scene) return false;
  eng::Stage::get().replace(scene);
  return true;
}

void keepOnly(std::initializer_list<const char*> names) {
  std::erase_if(directory(), [&names](const auto& entry) {
    for (const char* name : names)
      if (entry.first == name) return false;
    return true;
  });
}

void clear() { directory().clear(); }

}  // namespace screens
