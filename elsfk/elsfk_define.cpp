#include "elsfk/elsfk_define.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/files.h"
#include "engine/log.h"

namespace {
const ElsfkLayout kEmptyLayout;

const ElsfkLayout& lookup(const ElsfkLayoutTable& table, int number) {
  auto it = table.find(number);
  return it == table.end() ? kEmptyLayout : it->second;
}

int specialCount(const ElsfkLayout& rows) {
  int n = 0;
  for (const std::string& row : rows) n += static_cast<int>(std::count(row.begin(), row.end(), '2'));
  return n;
}
}  // namespace

ElsfkDefine* ElsfkDefine::getInstance() {
  // Held for the whole run; never released.
  static ElsfkDefine* instance = [] {
    auto* made = new ElsfkDefine();
    made->keep();
    eng::debug("###1");
    return made;
  }();
  return instance;
}

ElsfkDefine::ElsfkDefine(std::string layoutAsset) : layoutAsset_(std::move(layoutAsset)) {
  const auto& table = elsfkLevelTable();
  levels_.assign(table.begin(), table.end());
}

void ElsfkDefine::addLevel() { fill(ElsfkLayoutMode::Level, levelLayouts_, levelFilled_); }
void ElsfkDefine::addCJLevel() { fill(ElsfkLayoutMode::Endgame, endgameLayouts_, endgameFilled_); }
void ElsfkDefine::addMDLevel() {
  fill(ElsfkLayoutMode::Challenge, challengeLayouts_, challengeFilled_);
}

const ElsfkLayoutFile* ElsfkDefine::layoutFile() {
  if (!fileRead_) {
    fileRead_ = true;
    if (std::optional<std::string> text = eng::readAsset(layoutAsset_)) {
      file_ = parseElsfkLayoutFile(*text, layoutAsset_);
    }
  }
  return file_ ? &*file_ : nullptr;
}

void ElsfkDefine::fill(ElsfkLayoutMode mode, ElsfkLayoutTable& table, bool& filled) {
  if (filled) return;
  filled = true;
  const ElsfkLayoutRules& rules = elsfkLayoutRules(mode);
  const bool levelMode = mode == ElsfkLayoutMode::Level;
  const ElsfkLayoutFile* file = layoutFile();
  if (!file) {
    eng::log("elsfk layouts: %s could not be read; the %s mode plays on %s", layoutAsset_.c_str(),
             rules.name, levelMode ? "stand-in layouts" : "empty boards");
  }
  for (int n = 1; n <= rules.entries; ++n) {
    if (table.count(n)) continue;
    const ElsfkLayout* rows = nullptr;
    std::string why;
    if (file) {
      const ElsfkLayoutTable& stored = file->table(mode);
      const ElsfkLayoutRefusals& refused = file->refused(mode);
      if (auto it = stored.find(n); it != stored.end()) {
        rows = &it->second;
      } else if (auto bad = refused.find(n); bad != refused.end()) {
        why = bad->second;
      } else {
        why = "no section";
      }
    }
    const ElsfkLevelInfo* info = levelMode ? &levels_[static_cast<size_t>(n - 1)] : nullptr;
    if (rows && info && info->kind == ElsfkGoalKind::SpecialBlocks && specialCount(*rows) < info->goal) {
      // Fewer special blocks than the goal asks for: the level could never be won.
      why = "holds " + std::to_string(specialCount(*rows)) + " special blocks for a goal of " +
            std::to_string(info->goal);
      rows = nullptr;
    }
    if (rows) {
      table.emplace(n, *rows);
      continue;
    }
    ElsfkLayout standIn = info ? standInLevelLayout(*info) : ElsfkLayout{};
    if (file) {
      eng::log("elsfk layouts %s [%s %d]: %s; it plays on %s", layoutAsset_.c_str(), rules.name, n,
               why.c_str(), standIn.empty() ? "an empty board" : "a stand-in layout");
    }
    if (!standIn.empty()) table.emplace(n, std::move(standIn));
  }
  // Once every mode holds its table, the parsed file is no longer needed.
  if (levelFilled_ && endgameFilled_ && challengeFilled_) file_.reset();
}

ElsfkLayout ElsfkDefine::standInLevelLayout(const ElsfkLevelInfo& info) {
  ElsfkLayout rows;
  if (info.kind != ElsfkGoalKind::SpecialBlocks) return rows;
  // Five special blocks on the left of each row, the right half open: every row
  // is one five-wide fill away from being removed.
  for (int left = std::max(info.goal, 0); left > 0; left -= 5) {
    int specials = std::min(left, 5);
    rows.push_back(std::string(static_cast<size_t>(specials), '2') +
                   std::string(static_cast<size_t>(5 - specials), '1') + "00000");
  }
  return rows;
}

const ElsfkLayout& ElsfkDefine::levelLayout(int level) const { return lookup(levelLayouts_, level); }
const ElsfkLayout& ElsfkDefine::endgameLayout(int level) const {
  return lookup(endgameLayouts_, level);
}
const ElsfkLayout& ElsfkDefine::challengeLayout(int number) const {
  return lookup(challengeLayouts_, number);
}

const ElsfkLevelInfo& ElsfkDefine::levelInfo(int level) const {
  int used = std::clamp(level, 1, kElsfkLevelCount);
  if (used != level) eng::log("elsfk: level %d has no level data; level %d is used", level, used);
  return levels_[static_cast<size_t>(used - 1)];
}

int ElsfkDefine::CanJuNeddScoreByLevel(int level) const {
  if (level < 1) return 0;
  if (level == 1) return 100;
  if (level == 2) return 250;
  if (level <= 10) return 250 * level - 200;
  // Level 11 sits halfway between level 10 (2300) and level 12 (3500): the two
  // levels that bridge the slower and the faster rise each ask for 600 more.
  if (level == 11) return 2900;
  // A stored level far out of range must not overflow the target.
  int64_t target = 400 * static_cast<int64_t>(level) - 1300;
  return static_cast<int>(std::min<int64_t>(target, INT_MAX));
}
