/*
 * Turns the text of the shipped level file into checked key and value pairs and copies them into
 * the settings store once. The parser sorts lines into accepted levels and problem messages, and
 * the installer logs the latter and writes the former. A stored marker decides whether the copy
 * runs, so its order matters: levels and sound setting, a flush, then the marker and a second
 * flush. The watcher hears of each of these steps just after it is done.
 */
#include "flow/flow_level_install.h"

#include <cstdio>
#include <set>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "flow/flow_grid.h"
#include "flow/flow_level_index.h"
#include "flow/flow_level_string.h"
#include "flow/flow_progress.h"

namespace flow {
namespace {

std::string problem(int line, const std::string& what) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "line %d: ", line);
  return buf + what;
}

}  // namespace

LevelFile parseLevelFile(const std::string& text) {
  LevelFile file;
  std::set<std::string> seen;
  eng::forEachLine(text, [&](int lineNo, std::string_view line) {
    if (line.empty()) return;
    size_t space = line.find(' ');
    std::string key(line.substr(0, space));
    std::string value;
    if (space != std::string_view::npos) value = line.substr(space + 1);
    std::optional<LevelAddress> at = parseLevelKey(key);
    if (!at) {
      file.problems.push_back(problem(lineNo, "no level key"));
      return;
    }
    // The key is remembered before its value is checked, so a line refused for a bad value still
    // makes a later line with the same key a duplicate.
    if (!seen.insert(key).second) {
      file.problems.push_back(problem(lineNo, key + " is given twice"));
      return;
    }
    // The slot alone gives the board size: slot 45 belongs to size index (45 - 1) / 20 = 2. The
    // square of the side is the cell count that bounds the ball numbers.
    int n = gridSizeOfSection(at->section);
    std::string why;
    std::optional<std::vector<FlowPair>> pairs = parseLevelString(value, n * n, &why);
    // A key without a value arrives here as empty text, which parses to a level without pairs and
    // is refused as "no pairs".
    if (!pairs || pairs->empty()) {
      file.problems.push_back(problem(lineNo, key + ": " + (pairs ? "no pairs" : why)));
      return;
    }
    file.levels.emplace_back(std::move(key), std::move(value));
  });
  return file;
}

InstallResult installLevels(eng::Settings& store, const std::optional<std::string>& fileText,
                            const InstallWatcher& watch) {
  // Tested before the file text, so a store that already has the marker returns here even when the
  // asset is missing.
  if (store.getBool(kInstalledKey, false)) return InstallResult::AlreadyInstalled;
  if (!fileText) {
    eng::log("flow: the level file %s cannot be read; levels are not installed", kLevelFile);
    return InstallResult::NoLevelFile;
  }
  auto tell = [&](InstallStep step, const std::string& key) {
    if (watch) watch(step, key);
  };
  LevelFile file = parseLevelFile(*fileText);
  eng::logRefusedLines("flow", kLevelFile, file.problems);
  for (const auto& [key, value] : file.levels) {
    store.setString(key, value);
    tell(InstallStep::WroteLevel, key);
  }
  store.setBool(kSoundOnKey, true);
  tell(InstallStep::WroteSoundOn, kSoundOnKey);
  // One transaction: either every string is on disk or none is. The marker is
  // written only once they are: a store that saves what it can key by key (a
  // full disk) must never hold the marker without every level.
  const bool saved = store.flush();
  tell(InstallStep::FlushedLevels, "");
  if (!saved) {
    eng::log("flow: the levels of %s could not be saved; the install is tried again next time", kLevelFile);
    return InstallResult::NotSaved;
  }
  store.setBool(kInstalledKey, true);
  tell(InstallStep::WroteMarker, kInstalledKey);
  store.flush();
  tell(InstallStep::FlushedMarker, "");
  return InstallResult::Installed;
}

}  // namespace flow
