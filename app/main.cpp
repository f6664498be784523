// SDL_main, the game's one entry inside libstarhall.so (the executable's main
// is app/executable.cpp; a phone's SDL glue calls it too). The composition
// root: it alone knows every game, picks the host and the backend, and
// starts GameApp.
#include "app/entry.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/asset_root.h"
#include "app/demo_scene.h"
#include "app/game_app.h"
#include "app/host_select.h"
#include "app/language_choice.h"
#include "app/options.h"
#include "app/progress_place.h"
#include "engine/backend/sdl/asset_files.h"
#include "engine/backend/sdl/platform_paths.h"
#include "engine/backend/sdl/frame_check.h"
#include "engine/backend/sdl/preferred_locales.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/clock.h"
#include "engine/driver.h"
#include "engine/files.h"
#include "engine/layout.h"
#include "engine/lifecycle.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/text_catalog.h"
#include "app/game_screens.h"
#include "app/screens.h"

namespace {

// The hub; a build without the games starts the engine's demo.
eng::Node* firstScene() {
  if (screens::has(screens::kHub)) return screens::make(screens::kHub);
  return DemoScene::create();
}

// Whatever way main ends, the scene goes before the engine's singletons do,
// and the store is closed: false when changes could not be saved (logged).
struct StageReset {
  bool finish() {
    if (done) return saved;
    done = true;
    eng::Stage::get().shutdown();
    saved = eng::settings().close();
    return saved;
  }
  ~StageReset() { finish(); }
  bool done = false, saved = true;
};

// A screen that lost its layout (too few file handles, a damaged file) is not
// the screen the run was asked for: false, with one line, when one was lost.
bool layoutsWhole() {
  const size_t lost = eng::lostLayouts();
  if (lost == 0) return true;
  eng::log("%zu layout%s could not be loaded (said above); the run fails", lost, lost == 1 ? "" : "s");
  return false;
}

int runHeadless(const Options& o, GameApp& app) {
  eng::Driver driver;
  driver.setEcho(true);
  StageReset resetAtEnd;
  std::ifstream script;
  // A FIFO or a device would block the run or never end; refused before anything runs.
  if (!o.screenshot.empty()) {
    if (std::string refused = eng::outputRefusal(o.screenshot); !refused.empty()) {
      eng::log("cannot write the screenshot %s: %s", o.screenshot.c_str(), refused.c_str());
      return 2;
    }
  }
  if (!o.script.empty()) {
    if (std::string refused = eng::inputRefusal(o.script); !refused.empty()) {
      eng::log("cannot read the script %s: %s", o.script.c_str(), refused.c_str());
      return 2;
    }
    script.open(o.script);
    if (!script) {
      eng::log("cannot read the script %s", o.script.c_str());
      return 2;
    }
  }
  if (!app.launch()) return 1;
  driver.frame();
  bool ok = true;
  if (script.is_open()) {
    eng::ScriptHooks hooks;
    hooks.shot = [](const std::string& file) { return eng::sdl::saveScreenshot(file); };
    ok = eng::runScript(script, driver, hooks);
    if (script.bad()) {
      eng::log("cannot read the script %s to its end", o.script.c_str());
      ok = false;
    }
  }
  if (o.monkey) {
    // Each step's frame is drawn as the window would draw it and checked
    // against a whole redraw. Nothing asks what the monkey heard: none of it
    // is kept, so a run of any length holds what its first minutes did.
    driver.setKeepHeard(false);
    ok = eng::runMonkey(o.monkeySeed, o.seconds, driver, [] { eng::Stage::get().replace(firstScene()); },
                        eng::sdl::stageFrameCheck()) &&
         ok;
  }
  if (!o.screenshot.empty() && !eng::sdl::saveScreenshot(o.screenshot)) ok = false;
  if (!layoutsWhole()) ok = false;
  // Progress that could not be saved fails the run, even when all else passed.
  if (!resetAtEnd.finish()) ok = false;
  return ok ? 0 : 1;
}

// The place for progress when --data-dir does not name one: the phone's
// private storage, else the desktop's XDG place. Empty after one line on
// stderr when there is none.
std::string progressDir() {
  std::string dir, error;
  if (!eng::sdl::platformPrefPath(dir, error)) {
    ProgressPlace place = desktopProgressPlace(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    dir = place.dir;
    error = place.refusal;
  }
  if (dir.empty()) std::fprintf(stderr, "starhall: %s\n", error.c_str());
  return dir;
}

}  // namespace

int SDL_main(int argc, char* argv[]) {
  // A host may pass nothing at all, not even the program's name.
  std::vector<std::string> args;
  for (int i = 1; argv && i < argc; ++i)
    if (argv[i]) args.emplace_back(argv[i]);
  Options o;
  std::string error;
  if (!parseOptions(args, o, error)) {
    std::fprintf(stderr, "starhall: %s\n%s", error.c_str(), usage().c_str());
    return 2;
  }
  if (o.help) {
    std::printf("%s", usage().c_str());
    return 0;
  }
  if (o.version) {
    std::printf("%s", versionText().c_str());
    return 0;
  }
  // A run shows warnings and errors; what the game is doing only when asked.
  eng::setLogVerbose(o.verbose);
  // Every asset is read through SDL's file layer, which on a phone reads the
  // app's asset store by relative path.
  eng::sdl::installAssetStore();
  AssetRootSearch assets = findAssetRoot(o.assetDir, executableDir());
  if (!assets.found && o.assetDir.empty() && eng::sdl::platformHasAssetStore()) {
    // The app's asset store: relative paths, no root.
    eng::setAssetRoot("");
    assets.tried = {"the app's asset store"};
    assets.found = eng::assetExists(kAssetRootMark);
  }
  if (!assets.found) {
    std::string tried;
    for (const std::string& dir : assets.tried) tried += (tried.empty() ? "" : ", ") + dir;
    std::fprintf(stderr, "starhall: no game assets found (looked in %s); give their directory with --assets DIR\n",
                 tried.empty() ? "no place" : tried.c_str());
    return 2;
  }
  eng::setAssetRoot(assets.root);
  // --lang for this run only; else the phone's preferred locales, or the
  // desktop's locale variables. A missing catalogue leaves the game in Chinese (logged).
  std::string language = o.language;
#ifdef __ANDROID__
  if (language.empty()) language = languageFromPreferred(eng::sdl::preferredLocales());
#else
  if (language.empty()) language = languageFromEnvironment([](const char* name) { return std::getenv(name); });
#endif
  eng::setLanguage(language);
  // A monkey run replays byte for byte: its clock starts fixed (the games
  // seed from it) and reads its calendar in UTC, so the same instant and the
  // same dates on every machine whatever its time zone; without --data-dir
  // it plays on a fresh store, not on the player's progress.
  if (o.monkey && o.clock.empty()) o.clock = eng::kMonkeyClock;
  if (o.monkey) eng::useUtcCalendar(true);
  if (!o.clock.empty() && !eng::setClock(o.clock)) {
    std::fprintf(stderr, "starhall: --clock needs a %s time YYYY-MM-DDTHH:MM:SS, not \"%s\"\n",
                 o.monkey ? "UTC" : "local", o.clock.c_str());
    return 2;
  }
  if (o.monkey) {
    std::printf("monkey seed %u from the clock %s UTC (--clock), on %s\n", o.monkeySeed, o.clock.c_str(),
                o.dataDir.empty() ? "a fresh store (--data-dir)" : "the store in --data-dir");
  }
  if (o.monkey && o.dataDir.empty()) {
    eng::settings().openInMemory();
  } else {
    const std::string dir = o.dataDir.empty() ? progressDir() : o.dataDir;
    if (dir.empty()) return 2;
    eng::settings().open(dir);
  }
  if (o.host.empty()) o.host = defaultHostName();
  if (!selectHost(o.host)) {
    std::fprintf(stderr, "starhall: cannot use the host \"%s\"\n", o.host.c_str());
    return 2;
  }
  eng::sdl::installTextMetrics();
  registerGameScreens();
  GameApp app(firstScene);
  // A script or a screenshot on its own runs without a window.
  if (o.headless || !o.script.empty() || !o.screenshot.empty()) return runHeadless(o, app);

  eng::sdl::installMixerAudio();
  eng::sdl::WindowOptions w;
  w.scale = o.windowScale;
  w.fullscreen = o.fullscreen;
  w.onBackground = [&app] { app.wentToBackground(); };
  w.onForeground = [&app] { app.cameToForeground(); };
  StageReset resetAtEnd;
  int code = eng::sdl::runWindowed(w, [&app] { app.launch(); });
  if (!layoutsWhole() && code == 0) code = 1;
  // Progress that could not be saved fails the run (the store's line names it).
  if (!resetAtEnd.finish() && code == 0) code = 1;
  return code;
}
