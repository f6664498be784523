/*
 * Builds the numbered settings keys and passes stored numbers through one clamping helper, so
 * callers get values inside the range named for each reader.
 */
#include "star/star_store.h"

#include <cstdio>

#include "app/stored_number.h"
#include "engine/settings.h"
#include "star/star_level_table.h"
#include "star/star_rules.h"

namespace starkey {

// Column 3, row 7 gives "row37_col". The digits run together, so keys stay distinct only while
// both numbers have one digit.
std::string cellKey(int column, int row) {
  char key[32];
  std::snprintf(key, sizeof key, "row%d%d_col", column, row);
  return key;
}

std::string levelGradeKey(int level) {
  char key[32];
  std::snprintf(key, sizeof key, "level_%d_grade", level);
  return key;
}

}  // namespace starkey

namespace starstore {

namespace {
constexpr int kMaxCount = 9999;
constexpr int kMaxScore = 1000000000;
}  // namespace

int readCount(const char* key) { return stored::readClamped(key, 0, kMaxCount, 0, "star"); }

int readEndlessLevel() { return stored::readClamped(starkey::kLevel, 1, kStarMaxLevel, 1, "star"); }

int readScore(const std::string& key) { return stored::readClamped(key, 0, kMaxScore, 0, "star"); }

// lo is both the lower bound and the default, so the caller chooses what a missing level reads as.
int readMapLevel(const char* key, int lo) { return stored::readClamped(key, lo, kStarLevelCount, lo, "star"); }

bool effectsOff() { return eng::settings().getInt(starkey::kEffectsOff, 0) == 1; }

}  // namespace starstore
