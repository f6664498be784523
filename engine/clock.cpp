#include "engine/clock.h"

#include <chrono>
#include <cmath>

namespace eng {
namespace {
bool fixedClock = false;
double fixedSeconds = 0;
bool utcCalendar = false;
}  // namespace

double wallSeconds() {
  if (fixedClock) return fixedSeconds;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Floor rather than a plain cast, which would round times before the epoch upwards: -0.5 gives -1,
// not 0.
long wallWholeSeconds() { return static_cast<long>(std::floor(wallSeconds())); }

std::tm localTime() {
  std::time_t t = static_cast<std::time_t>(wallWholeSeconds());
  std::tm out{};
  if (utcCalendar) {
    gmtime_r(&t, &out);
  } else {
    localtime_r(&t, &out);
  }
  return out;
}

namespace {
// "YYYY-MM-DDTHH:MM:SS" into its six fields, each a run of digits of its own
// length, so no field can overflow on the way in.
bool isoFields(const std::string& iso, int field[6]) {
  static const char kShape[] = "dddd-dd-ddTdd:dd:dd";
  if (iso.size() != sizeof kShape - 1) return false;
  int n = -1;
  for (size_t i = 0; i < iso.size(); ++i) {
    bool digit = iso[i] >= '0' && iso[i] <= '9';
    if (kShape[i] != 'd') {
      if (iso[i] != kShape[i]) return false;
      continue;
    }
    if (!digit) return false;
    // A digit at the start or after a separator opens the next field: in "2024-05" the 0 after the
    // dash opens field 1, which ends as 5.
    if (i == 0 || kShape[i - 1] != 'd') field[++n] = 0;
    field[n] = field[n] * 10 + (iso[i] - '0');
  }
  return n == 5;
}
}  // namespace

bool setClock(const std::string& iso) {
  std::tm tm{};
  int f[6];
  if (!isoFields(iso, f)) return false;
  tm.tm_year = f[0];
  tm.tm_mon = f[1];
  tm.tm_mday = f[2];
  tm.tm_hour = f[3];
  tm.tm_min = f[4];
  tm.tm_sec = f[5];
  // Years before 1900 would underflow the calendar's count from 1900.
  if (tm.tm_year < 1900 || tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 ||
      tm.tm_hour > 23 || tm.tm_min > 59 || tm.tm_sec > 60)
    return false;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_isdst = -1;
  // -1 is also the second before 1970 in UTC: only a conversion that leaves
  // the weekday unset failed.
  tm.tm_wday = -1;
  std::time_t t = utcCalendar ? timegm(&tm) : std::mktime(&tm);
  if (tm.tm_wday < 0) return false;
  setClockSeconds(static_cast<double>(t));
  return true;
}

void setClockSeconds(double s) {
  fixedClock = true;
  fixedSeconds = s;
}

void useUtcCalendar(bool utc) { utcCalendar = utc; }

void useRealClock() { fixedClock = false; }

void advanceClock(double dt) {
  // Steps of zero or less are ignored, so a frame cannot turn the fixed clock back.
  if (fixedClock && dt > 0) fixedSeconds += dt;
}

}  // namespace eng
