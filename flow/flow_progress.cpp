/*
 * Reads and writes the line-connect numbers in the settings store the caller passes in, forcing
 * them into range on the way. A read corrects only the value it returns: the store keeps the bad
 * number until a write replaces it, so each later read logs again. The size-based functions rely
 * on maxLevelKey returning null to recognise a size that has no key.
 */
#include "flow/flow_progress.h"

#include "engine/log.h"
#include "engine/settings.h"

namespace flow {
namespace {

// An absent key reads as 0. With the range 0-81, a stored 95 comes back as 81 and a stored -3 as
// 0.
int clamped(eng::Settings& store, const char* key, int low, int high) {
  int value = store.getInt(key, 0);
  if (value >= low && value <= high) return value;
  int fixed = value < low ? low : high;
  eng::log("flow: stored %s = %d is outside %d-%d; read as %d", key, value, low, high, fixed);
  return fixed;
}

}  // namespace

const char* maxLevelKey(int sizeIndex) {
  static const char* const keys[] = {"flow_five_max_level", "flow_six_max_level",
                                     "flow_seven_max_level", "flow_eight_max_level",
                                     "flow_nine_max_level"};
  // The bound 5 has to match the number of keys in the table above.
  if (sizeIndex < 0 || sizeIndex >= 5) return nullptr;
  return keys[sizeIndex];
}

int readMaxLevel(eng::Settings& store, int sizeIndex) {
  const char* key = maxLevelKey(sizeIndex);
  if (!key) return 0;
  return clamped(store, key, 0, kMaxUnlockedLevel);
}

void writeMaxLevel(eng::Settings& store, int sizeIndex, int level) {
  const char* key = maxLevelKey(sizeIndex);
  if (!key) return;
  if (level < 0 || level > kMaxUnlockedLevel) {
    int fixed = level < 0 ? 0 : kMaxUnlockedLevel;
    eng::log("flow: %s = %d is outside 0-%d; stored as %d", key, level, kMaxUnlockedLevel, fixed);
    level = fixed;
  }
  store.setInt(key, level);
}

int readGameCount(eng::Settings& store) { return clamped(store, kGameCountKey, 0, kMaxGameCount); }

// Only the lower end is checked; a balance has no upper limit here.
int readGoldCoin(eng::Settings& store) {
  int value = store.getInt(kGoldCoinKey, 0);
  if (value >= 0) return value;
  eng::log("flow: stored %s = %d is negative; read as 0", kGoldCoinKey, value);
  return 0;
}

bool readSoundOn(eng::Settings& store) { return store.getBool(kSoundOnKey, false); }

}  // namespace flow
