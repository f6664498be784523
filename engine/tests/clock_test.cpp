// The fixed clock: which texts it takes, and the instant each one means.
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Runs the body under the time zone `zone`, then puts the old one back.
class InZone {
 public:
  explicit InZone(const char* zone) {
    // The value is copied, since the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Also resets the calendar and clock that the test bodies set, so a body that leaves early
  // through a failed ASSERT passes nothing on to the next case.
  ~InZone() {
    if (hadOld_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
    eng::useUtcCalendar(false);
    eng::useRealClock();
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};

TEST(FixedClock, TakesEveryValidInstantIncludingTheSecondBefore1970) {
  struct Case {
    const char* zone;
    bool utcCalendar;
    const char* iso;
    long seconds;
  };
  // Tokyo is 9 hours ahead of UTC, so 08:59:59 there on 1 January is 23:59:59 UTC the day before:
  // second -1. With the UTC calendar the zone no longer counts. The value -1 is also what mktime
  // returns on failure, yet here it is a valid instant.
  const Case cases[] = {
      {"UTC", false, "1969-12-31T23:59:59", -1},
      {"UTC", false, "1970-01-01T00:00:00", 0},
      {"Asia/Tokyo", false, "1970-01-01T08:59:59", -1},
      {"Asia/Tokyo", true, "1969-12-31T23:59:59", -1},
      {"Pacific/Chatham", true, "2025-01-01T12:00:00", 1735732800},
      {"UTC", true, "2025-01-01T12:00:00", 1735732800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.iso + (c.utcCalendar ? " (UTC calendar)" : ""));
    InZone zone(c.zone);
    eng::useUtcCalendar(c.utcCalendar);
    ASSERT_TRUE(eng::setClock(c.iso));
    EXPECT_EQ(eng::wallWholeSeconds(), c.seconds);
  }
}

TEST(FixedClock, AUtcCalendarShowsTheSameDateInEveryZone) {
  for (const char* name : {"UTC", "Asia/Tokyo", "Pacific/Chatham"}) {
    SCOPED_TRACE(name);
    InZone zone(name);
    eng::useUtcCalendar(true);
    // Late in the day on purpose: read in Tokyo's zone, this instant would be 08:30 on the 2nd.
    ASSERT_TRUE(eng::setClock("2025-01-01T23:30:00"));
    const std::tm t = eng::localTime();
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_hour, 23);
  }
}

TEST(FixedClock, RefusesMalformedTexts) {
  for (const char* iso : {"", "2025-01-01", "2025-13-01T00:00:00", "1899-12-31T23:59:59", "2025-01-01 12:00:00",
                          "2025-01-01T24:00:00"}) {
    SCOPED_TRACE(iso);
    EXPECT_FALSE(eng::setClock(iso));
  }
}

}  // namespace
