/*
 * Sorts stored text into absent, number or garbage, then clamps it for the caller. A read writes
 * to the store and logs only when the value had to change.
 */
#include "app/stored_number.h"

#include <charconv>
#include <climits>
#include <system_error>

#include "engine/log.h"
#include "engine/settings.h"

namespace stored {

Whole peekWhole(const std::string& key) {
  Whole w;
  if (!eng::settings().has(key)) return w;
  const std::string text = eng::settings().getString(key, "");
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, w.value);
  // An out-of-range number passes, because from_chars consumes all its digits but leaves the value
  // unset; the sign picks the limit below. "12x" is garbage.
  if (text.empty() || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    w.state = Whole::Garbage;
    w.value = 0;
    return w;
  }
  w.state = Whole::Number;
  if (ec == std::errc::result_out_of_range) w.value = text[0] == '-' ? LLONG_MIN : LLONG_MAX;
  return w;
}

std::string shownForLog(const std::string& key) {
  std::string was = eng::settings().getString(key, "");
  if (was.size() > 24) was = was.substr(0, 24) + "...";
  return was;
}

int readClamped(const std::string& key, int lo, int hi, int absent, const char* who) {
  Whole w = peekWhole(key);
  if (w.state == Whole::Absent) return absent;
  // With 1 to 10 and absent 0, garbage becomes 1, while a missing key has already returned 0.
  long long fixed = w.state == Whole::Garbage ? absent : w.value;
  if (fixed < lo) fixed = lo;
  if (fixed > hi) fixed = hi;
  if (w.state == Whole::Number && fixed == w.value) return static_cast<int>(fixed);
  // Logged before setInt, which replaces the text that shownForLog reads.
  eng::log("%s: the stored %s \"%s\" is not a whole number from %d to %d; it is now %lld", who, key.c_str(),
           shownForLog(key).c_str(), lo, hi, fixed);
  eng::settings().setInt(key, static_cast<int>(fixed));
  return static_cast<int>(fixed);
}

void writeClamped(const std::string& key, long long value, int lo, int hi) {
  if (value < lo) value = lo;
  if (value > hi) value = hi;
  eng::settings().setInt(key, static_cast<int>(value));
}

}  // namespace stored
