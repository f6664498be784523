#pragma once
// The one-time copy of the shipped level strings ("flow/levels.txt", one "KEY VALUE"
// line per level) into the settings store. The strings are committed first and the
// "installed" marker after them, so an install cut off at any point leaves the
// marker unset and is simply done again on the next visit.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Settings;
}

namespace flow {

inline constexpr char kLevelFile[] = "flow/levels.txt";

struct LevelFile {
  std::vector<std::pair<std::string, std::string>> levels;  // key, value, in file order
  std::vector<std::string> problems;                        // one line per refused line
};

// Reads the level file's text. A line whose key is not "level<0-3>_<1-100>", whose
// value is not a well-formed level of that slot's board, or whose key came before is
// refused (with its line number in `problems`); blank lines are skipped.
LevelFile parseLevelFile(const std::string& text);

enum class InstallResult {
  AlreadyInstalled,  // the marker was set: nothing was written
  Installed,
  NoLevelFile,  // the asset could not be read: nothing was written, tried again next time
  NotSaved,     // the store could not commit the levels: no marker, tried again next time
};

// What the install has just done, for tests that cut it off at a chosen moment.
enum class InstallStep { WroteLevel, WroteSoundOn, FlushedLevels, WroteMarker, FlushedMarker };
using InstallWatcher = std::function<void(InstallStep, const std::string& key)>;

// Installs the levels of `fileText` (nothing = the asset was missing) into `store`.
InstallResult installLevels(eng::Settings& store, const std::optional<std::string>& fileText,
                            const InstallWatcher& watch = {});

}  // namespace flow
