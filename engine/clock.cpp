#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {
bool fixedClock = false;
double fixedSeconds = 0;
}  // namespace

double wallSeconds() {
  if (fixedClock) return fixedSeconds;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

long wallWholeSeconds() { return static_cast<long>(std::floor(wallSeconds())); }

std::tm localTime() {
  std::time_t t = static_cast<std::time_t>(wallWholeSeconds());
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

bool setClock(const std::string& iso) {
  std::tm tm{};
  char tail = 0;
  if (std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &tail) != 6)
    return false;
  if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour < 0 || tm.tm_hour > 23 ||
      tm.tm_min < 0 || tm.tm_min > 59 || tm.tm_sec < 0 || tm.tm_sec > 60)
    return false;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return false;
  setClockSeconds(static_cast<double>(t));
  return true;
}

void setClockSeconds(double s) {
  fixedClock = true;
  fixedSeconds = s;
}

void useRealClock() { fixedClock = false; }

void advanceClock(double dt) {
  if (fixedClock && dt > 0) fixedSeconds += dt;
}

}  // namespace eng
