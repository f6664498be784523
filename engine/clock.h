#pragma once
// Wall-clock time for seeds and daily resets. Everything in the game asks this
// one function, so tests and scripts can fix the clock; a fixed clock then runs
// on with virtual time as frames advance.
#include <ctime>
#include <string>

namespace eng {

// Seconds since the epoch (fractional), from the real clock or the fixed one.
double wallSeconds();
// Whole seconds, as the games seed their random generator with.
long wallWholeSeconds();
// The local calendar date and time of wallSeconds().
std::tm localTime();

// Fix the clock at a local time (UTC under useUtcCalendar) "YYYY-MM-DDTHH:MM:SS"; false when malformed.
bool setClock(const std::string& isoLocal);
void setClockSeconds(double epochSeconds);
// Reads and sets the calendar in UTC instead of the local time zone, so that a
// run's dates and seeds are the same on every machine (monkey runs).
void useUtcCalendar(bool utc);
// Back to the real clock.
void useRealClock();
// Called by the director with each frame's (unscaled) dt: a fixed clock runs on.
void advanceClock(double dt);

}  // namespace eng
