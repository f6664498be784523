#pragma once
// The falling-blocks game's content: the pre-filled layouts of the level,
// endgame and challenge modes, the per-level data of the level mode and the
// endgame target. One instance lives for the whole run (getInstance); the
// layout tables fill on the first use of each mode.
#include <optional>
#include <string>
#include <vector>

#include "elsfk/elsfk_layout_file.h"
#include "elsfk/elsfk_level_data.h"
#include "engine/object.h"

class ElsfkDefine : public eng::Object {
 public:
  static constexpr const char* kLayoutAsset = "elsfk/layouts.txt";

  // Made on first use (logs "###1"); its construction fills the per-level data.
  static ElsfkDefine* getInstance();

  // An instance of its own reading `layoutAsset` (an asset path or an absolute path).
  explicit ElsfkDefine(std::string layoutAsset = kLayoutAsset);

  // Fill the level, endgame and challenge layout tables. An entry already present
  // is never replaced, so calling them again changes nothing.
  void addLevel();
  void addCJLevel();
  void addMDLevel();

  // The score the endgame run must have reached by the end of `level`.
  int CanJuNeddScoreByLevel(int level) const;

  // Layout rows, bottom row first; a number without an entry gives an empty list.
  const ElsfkLayout& levelLayout(int level) const;
  const ElsfkLayout& endgameLayout(int level) const;
  const ElsfkLayout& challengeLayout(int number) const;
  const ElsfkLayoutTable& levelLayouts() const { return levelLayouts_; }
  const ElsfkLayoutTable& endgameLayouts() const { return endgameLayouts_; }
  const ElsfkLayoutTable& challengeLayouts() const { return challengeLayouts_; }

  // The data of a level-mode level. A level outside 1..80 (a stale stored level)
  // is logged and answered with the nearest level's data.
  const ElsfkLevelInfo& levelInfo(int level) const;
  bool isRowsLevel(int level) const { return levelInfo(level).kind == ElsfkGoalKind::Rows; }
  const std::vector<ElsfkLevelInfo>& levels() const { return levels_; }

  // What a level stands on when its layout in the file is missing or unusable:
  // nothing for a rows goal; for a special-block goal, rows whose left half holds
  // exactly `goal` special blocks, so the level can still be won.
  static ElsfkLayout standInLevelLayout(const ElsfkLevelInfo& info);

 private:
  void fill(ElsfkLayoutMode mode, ElsfkLayoutTable& table, bool& filled);
  const ElsfkLayoutFile* layoutFile();

  std::string layoutAsset_;
  std::vector<ElsfkLevelInfo> levels_;  // index level - 1
  ElsfkLayoutTable levelLayouts_;
  ElsfkLayoutTable endgameLayouts_;
  ElsfkLayoutTable challengeLayouts_;
  bool levelFilled_ = false;
  bool endgameFilled_ = false;
  bool challengeFilled_ = false;
  // The file, read and parsed once on the first fill; empty when unreadable.
  bool fileRead_ = false;
  std::optional<ElsfkLayoutFile> file_;
};
