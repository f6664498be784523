/*
 * Sets up the engine's shared singletons for one test and puts them back afterwards. The
 * constructor resets the stage before it swaps in a temporary store, a recording audio backend and
 * a fixed clock.
 */
#include "engine/testing/harness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/stage.h"

namespace eng {

Harness::Harness(const std::string& iso) {
  Stage::get().reset();
  char tmpl[] = "/tmp/star-harness-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("cannot make a temporary directory");
  dir_ = tmpl;
  eng::settings().open(dir_);
  Audio::get().setBackend(std::make_unique<RecordingAudio>());
  clock(iso);
}

Harness::~Harness() {
  // The reset runs the scene's exit hooks, so it comes while the store is still open.
  Stage::get().reset();
  eng::settings().close();
  eng::settings().openInMemory();
  useRealClock();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void Harness::clock(const std::string& iso) {
  if (!setClock(iso)) throw std::runtime_error("bad clock " + iso);
}

void Harness::run(Node* scene) {
  Stage::get().run(scene);
  // With a scene already running, Stage::run only marks the new one as pending; this frame makes
  // the switch.
  frame();
}

Settings& Harness::settings() { return eng::settings(); }

void Harness::reopenStore() {
  eng::settings().close();
  eng::settings().open(dir_);
}

// The cast holds only while the constructor's backend is still installed.
RecordingAudio& Harness::audio() { return static_cast<RecordingAudio&>(Audio::get().backend()); }

std::string Harness::text(const std::string& name) const {
  Node* n = find(name);
  return n ? n->shownText() : "";
}

std::string Harness::picture(const std::string& name) const {
  Node* n = find(name);
  return n ? n->shownPicture() : "";
}

}  // namespace eng
