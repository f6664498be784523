/*
 * Reads and writes the saved progress by key in the settings store. Reads pass through a range
 * check, and the two record functions read the old value first so that a replay cannot lower it.
 */
#include "elsfk/elsfk_stored_levels.h"

#include <algorithm>
#include <string>

#include "app/stored_number.h"
#include "elsfk/elsfk_level_data.h"
#include "engine/settings.h"

namespace elsfkStored {
namespace {
constexpr const char* kWho = "elsfk";
}

int presentLevel() { return stored::readClamped("Elsfk_at_present_level", 1, kElsfkLevelCount, 1, kWho); }

// The upper end is one past the level table, so 81 must not be used to index it.
int maxLevel() { return stored::readClamped("max_level", 1, kElsfkLevelCount + 1, 1, kWho); }

void recordLevelWon(int level) {
  // With 5 stored, winning level 5 gives 6, while replaying level 3 keeps 5.
  int next = std::max(maxLevel(), std::min(level + 1, kElsfkLevelCount + 1));
  eng::settings().setInt("max_level", next);
}

namespace {
std::string starsKey(int level) { return "Elsfk_level_stars_" + std::to_string(level); }
}  // namespace

int levelStars(int level) { return stored::readClamped(starsKey(level), 0, 3, 0, kWho); }

void recordLevelStars(int level, int stars) {
  // Keeps keys for levels outside the table from being written.
  if (level < 1 || level > kElsfkLevelCount) return;
  const int best = std::max(levelStars(level), std::clamp(stars, 0, 3));
  eng::settings().setInt(starsKey(level), best);
}

int savedEndgameLevel() { return stored::readClamped("canju_level", 1, kMaxEndgameLevel, 1, kWho); }

int savedEndgameScore() { return stored::readClamped("canju_score", 0, kMaxScore, 0, kWho); }

int bestScore() { return stored::readClamped("history_max_point", 0, kMaxScore, 0, kWho); }

int undoItems() { return stored::readClamped("fhdj", 0, 9999, 0, kWho); }

}  // namespace elsfkStored
