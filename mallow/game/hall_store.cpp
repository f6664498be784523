/*
 * Keeps the stored amounts within 0 to kMaxAmount. A read returns at once when the key is absent
 * or the value fits; otherwise it logs, stores the corrected number and returns it, so the next
 * read finds a good value and stays quiet.
 */
#include "mallow/game/hall_store.h"

#include <string>

#include "engine/log.h"
#include "engine/settings.h"

namespace hallStore {

std::string skinLockKey(int skin) { return "skyArray" + std::to_string(skin); }

int readAmount(const std::string& key) {
  Whole w = peekWhole(key);
  if (w.state == Whole::Absent) return 0;
  int fixed;
  if (w.state == Whole::Garbage) {
    fixed = 0;
  } else if (w.value < 0) {
    fixed = 0;
  } else if (w.value > kMaxAmount) {
    fixed = kMaxAmount;
  } else {
    return static_cast<int>(w.value);
  }
  eng::log("hall: the stored %s \"%s\" is not an amount from 0 to %d; it is now %d", key.c_str(),
           stored::shownForLog(key).c_str(),
           kMaxAmount, fixed);
  eng::settings().setInt(key, fixed);
  // A stored -3 or a text gives 0, and 100000000 gives 99999999.
  return fixed;
}

void writeAmount(const std::string& key, long long amount) {
  if (amount < 0) amount = 0;
  if (amount > kMaxAmount) amount = kMaxAmount;
  eng::settings().setInt(key, static_cast<int>(amount));
}

void repairAmounts() {
  // Called for the write-back alone; the returned amounts are dropped.
  for (const char* key : {kBalance, kFlashNum, kColorNum, kHammerNum}) readAmount(key);
}

std::string amountProblem() {
  for (const char* key : {kBalance, kFlashNum, kColorNum, kHammerNum}) {
    Whole w = peekWhole(key);
    if (w.state == Whole::Number && w.value < 0) return std::string(key) + " is " + std::to_string(w.value);
  }
  return "";
}

}  // namespace hallStore
