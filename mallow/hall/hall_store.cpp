/*
 * Keeps whole-number amounts in the settings, where the stored text may be anything. Parsing sorts
 * the text into absent, garbage or number and changes nothing; reading an amount builds on that
 * and writes back a corrected value when the text is unusable or out of range. Writes are clamped
 * to the same range, and the problem check only parses, so it never mends what it reports.
 */
#include "mallow/hall/hall_store.h"

#include <charconv>
#include <climits>
#include <string>
#include <system_error>

#include "engine/log.h"
#include "engine/settings.h"

namespace hallStore {

std::string skinLockKey(int skin) { return "skyArray" + std::to_string(skin); }

Whole peekWhole(const std::string& key) {
  Whole w;
  if (!eng::settings().has(key)) return w;
  const std::string text = eng::settings().getString(key, "");
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // No leading space or plus sign is accepted, and "12x" stops at the x, so end differs from last
  // and the text counts as garbage.
  auto [end, ec] = std::from_chars(first, last, w.value);
  if (text.empty() || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    w.state = Whole::Garbage;
    w.value = 0;
    return w;
  }
  w.state = Whole::Number;
  // On overflow from_chars leaves the value unset, so the sign picks the limit; readAmount then
  // clamps it like any other number.
  if (ec == std::errc::result_out_of_range) w.value = text[0] == '-' ? LLONG_MIN : LLONG_MAX;
  return w;
}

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
  std::string was = eng::settings().getString(key, "");
  if (was.size() > 24) was = was.substr(0, 24) + "...";
  eng::log("hall: the stored %s \"%s\" is not an amount from 0 to %d; it is now %d", key.c_str(), was.c_str(),
           kMaxAmount, fixed);
  eng::settings().setInt(key, fixed);
  return fixed;
}

void writeAmount(const std::string& key, long long amount) {
  if (amount < 0) amount = 0;
  if (amount > kMaxAmount) amount = kMaxAmount;
  eng::settings().setInt(key, static_cast<int>(amount));
}

// Called for readAmount's write-back; the returned values are not needed.
void repairAmounts() {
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
