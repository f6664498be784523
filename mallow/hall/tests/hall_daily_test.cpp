// The daily reward: the reset on a new calendar day, the claim, the second
// claim's notice and damaged stored dates.
#include <gtest/gtest.h>

#include "mallow/hall/tests/hall_test_support.h"

namespace hall_test {
namespace {

class DailyTest : public HallTest {
 protected:
  void storeDate(int y, int m, int d) {
    h.settings().setInt("theyear", y);
    h.settings().setInt("themonth", m);
    h.settings().setInt("theday", d);
  }
  // Also works on a day already claimed: the press then only floats the notice. A granted claim
  // closes the panel, so a second call can press "get" again.
  void claim() {
    ASSERT_TRUE(tapVisible("get"));
    ASSERT_TRUE(tapVisible("lingqu"));
  }
  // Counts the video requests recorded by the host; a granted claim makes one, a refused claim
  // none.
  size_t videos() const { return std::count(h.hostCalls().begin(), h.hostCalls().end(), "showVideoStatic"); }
};

// One opening of the hall: the date stored beforehand, the clock, and whether the claim should be
// cleared.
struct DayCase {
  const char* what;
  int y, m, d;      // the date of the last reset
  const char* now;  // the clock when the hall opens
  bool reset;
};

TEST_F(DailyTest, ANewCalendarDayMakesTheRewardClaimableAgain) {
  // Each part of the date must match for the day to count as the same. Dates are compared for
  // equality, not order, so a clock turned back also gives a new day.
  const DayCase cases[] = {
      {"same day, late evening", 2026, 12, 23, "2026-12-23T23:59:59", false},
      {"next day, just after midnight", 2026, 12, 22, "2026-12-23T00:00:01", true},
      {"first day of a new month", 2026, 1, 31, "2026-02-01T09:00:00", true},
      {"first day of a new year", 2025, 12, 31, "2026-01-01T09:00:00", true},
      {"same day and month, a year later", 2025, 12, 23, "2026-12-23T10:00:00", true},
      {"same day of another month", 2026, 11, 23, "2026-12-23T10:00:00", true},
      {"the clock turned back a day", 2026, 12, 24, "2026-12-23T10:00:00", true},
  };
  for (const DayCase& c : cases) {
    returningPlayer();
    storeDate(c.y, c.m, c.d);
    h.settings().setBool("isCanget", true);
    // The clock is set before opening because the hall reads the date while it is being built.
    h.clock(c.now);
    openHall();
    EXPECT_EQ(h.settings().getBool("isCanget", false), !c.reset) << c.what;
    // Today is what is stored now.
    const std::string day(c.now, 10);
    // Month and day are padded to two digits, so 2026, 2 and 1 give "2026-02-01", the first ten
    // characters of the clock text.
    EXPECT_EQ(std::to_string(stored("theyear")) + "-" + (stored("themonth") < 10 ? "0" : "") +
                  std::to_string(stored("themonth")) + "-" + (stored("theday") < 10 ? "0" : "") +
                  std::to_string(stored("theday")),
              day)
        << c.what;
  }
}

TEST_F(DailyTest, OneClaimPerDayAcrossOpeningsOfTheHall) {
  returningPlayer();
  h.settings().setInt("mallow_zuanshi", 12);
  openHall();
  claim();
  EXPECT_EQ(videos(), 1u);
  // 12 + 30 = 42.
  EXPECT_EQ(stored("mallow_zuanshi"), 42);
  EXPECT_EQ(h.text("Text_1"), "42");
  EXPECT_EQ(h.find("Panel_lingqu"), nullptr);
  EXPECT_TRUE(h.settings().getBool("isCanget", false));

  // Back to the hub later the same day: the reward stays claimed.
  h.clock("2026-12-23T21:00:00");
  openHall();
  claim();
  // The second claim that day asks for no video and adds nothing; the visible notice below shows
  // that the press was refused.
  EXPECT_EQ(videos(), 1u);
  EXPECT_EQ(stored("mallow_zuanshi"), 42);
  EXPECT_NE(h.find("lingqu_text"), nullptr);

  // The next morning it is there again, once.
  h.clock("2026-12-24T08:00:00");
  openHall();
  claim();
  // Refused, as the first claim of the morning has set the flag again: 42 + 30 = 72, not 102.
  claim();
  EXPECT_EQ(videos(), 2u);
  EXPECT_EQ(stored("mallow_zuanshi"), 72);
}

TEST_F(DailyTest, ASecondClaimOnlyFloatsTheNotice) {
  returningPlayer();
  h.settings().setInt("mallow_zuanshi", 5);
  openHall();
  // Set after opening, since opening the hall on a new day would clear it.
  h.settings().setBool("isCanget", true);
  // The notice may be hidden at this point; findAny sees hidden nodes, find does not.
  eng::Node* notice = h.findAny("lingqu_text");
  ASSERT_NE(notice, nullptr);
  const float home = notice->y();
  claim();
  ASSERT_NE(h.find("lingqu_text"), nullptr);
  // It rises 50 units over 0.6 s...
  h.advance(0.3);
  EXPECT_NEAR(notice->y(), home + 25, 2.0);
  // 0.55 s in all, just short of the moment the sequence hides the notice.
  h.advance(0.25);
  EXPECT_TRUE(notice->visible());
  EXPECT_NEAR(notice->y(), home + 50, 4.0);
  // ...then it is hidden and moved back down.
  h.advance(0.1);
  EXPECT_FALSE(notice->visible());
  EXPECT_NEAR(notice->y(), home, 0.01);
  EXPECT_EQ(stored("mallow_zuanshi"), 5);
  EXPECT_EQ(videos(), 0u);
  // A refused claim leaves the panel open, unlike a granted one.
  EXPECT_NE(h.find("Panel_lingqu"), nullptr);
}

TEST_F(DailyTest, PressingAgainWhileTheNoticeFloatsStartsItOverFromItsPlace) {
  returningPlayer();
  openHall();
  h.settings().setBool("isCanget", true);
  eng::Node* notice = h.findAny("lingqu_text");
  ASSERT_NE(notice, nullptr);
  const eng::Vec2 home = notice->position();
  claim();
  h.advance(0.3);
  // Pressed about 25 units up. Without the return to its place, the new run would rise 50 and drop
  // 50 from there and end 25 too high.
  ASSERT_TRUE(tapVisible("lingqu"));
  h.advance(1.0);
  EXPECT_FALSE(notice->visible());
  EXPECT_NEAR(notice->y(), home.y, 0.01);
}

// The parts are text so that values which are no numbers can be stored.
struct DamagedDate {
  const char* what;
  const char* year;
  const char* month;
  const char* day;  // nullptr: not stored
};

TEST_F(DailyTest, DamagedStoredDatesCountAsANewDayWithOneLogLine) {
  // Where a single part is damaged, the other two match today, so one bad part must be enough to
  // make the day new.
  const DamagedDate cases[] = {
      {"not a number", "abc", "12", "23"},
      {"negative year", "-2026", "12", "23"},
      {"huge year", "99999999999999999999999", "12", "23"},
      {"month 13", "2026", "13", "23"},
      {"day 0", "2026", "12", "0"},
      {"day beyond any month", "2026", "12", "2147483647"},
      {"empty text", "2026", "", "23"},
      {"only a year stored", "2026", nullptr, nullptr},
  };
  for (const DamagedDate& c : cases) {
    returningPlayer();
    // The case before left today's date in the store; a nullptr part would otherwise find it still
    // there.
    h.settings().erase("theyear");
    h.settings().erase("themonth");
    h.settings().erase("theday");
    if (c.year) h.settings().setString("theyear", c.year);
    if (c.month) h.settings().setString("themonth", c.month);
    if (c.day) h.settings().setString("theday", c.day);
    h.settings().setBool("isCanget", true);
    h.forget();
    ASSERT_NE(openHall(), nullptr) << c.what;
    EXPECT_EQ(logsContaining("is not a date"), 1u) << c.what;
    // The fallback is true, so false proves that the flag was really written.
    EXPECT_FALSE(h.settings().getBool("isCanget", true)) << c.what;
    EXPECT_EQ(stored("theyear"), 2026) << c.what;
    EXPECT_EQ(stored("themonth"), 12) << c.what;
    EXPECT_EQ(stored("theday"), 23) << c.what;
  }
}

TEST_F(DailyTest, AFirstOpeningIsANewDayWithoutComplaint) {
  // Nothing is stored, and all three parts absent means a first visit, not damage; a lone year, as
  // above, is damage.
  openHall();
  EXPECT_EQ(logsContaining("is not a date"), 0u);
  EXPECT_EQ(stored("theday"), 23);
  EXPECT_FALSE(h.settings().getBool("isCanget", true));
}

}  // namespace
}  // namespace hall_test
