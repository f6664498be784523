// Stored balances and counts that are damaged, and the checks the hall keeps
// while it is up.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/invariants.h"
#include "mallow/hall/tests/hall_test_support.h"

namespace hall_test {
namespace {

bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST_F(HallTest, DamagedBalancesAndCountsAreRepairedWithOneLogLineEach) {
  // One text serves as both the label and the stored result. The cases sit on either side of the
  // limits: 99999999 is kept silently, 100000000 is cut to 99999999 with a log line. A number too
  // long for any integer also goes to the top, while text that is no whole number becomes 0.
  const struct {
    const char *stored, *shown;
    bool logged;
  } cases[] = {
      {"120", "120", false},
      {"0", "0", false},
      {"-50", "0", true},
      {"-2147483648", "0", true},
      {"99999999", "99999999", false},
      {"100000000", "99999999", true},
      {"2147483647", "99999999", true},
      {"123456789012345678901234567890", "99999999", true},
      {"diamonds", "0", true},
      {"12.5", "0", true},
      {"", "0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    returningPlayer();
    // All four amounts get the same damage, so each case proves that they share one repair rule.
    for (const char* key : {"mallow_zuanshi", "mallow_flash_num", "mallow_color_num", "mallow_hammer_num"})
      h.settings().setString(key, c.stored);
    // Clears the log, so the counts below belong to this case alone.
    h.forget();
    ASSERT_NE(openHall(), nullptr);
    EXPECT_EQ(h.text("Text_1"), c.shown);
    for (const char* key : {"mallow_zuanshi", "mallow_flash_num", "mallow_color_num", "mallow_hammer_num"}) {
      EXPECT_EQ(std::to_string(stored(key)), c.shown) << key;
      EXPECT_EQ(logsContaining(std::string("stored ") + key), c.logged ? 1u : 0u) << key;
    }
    EXPECT_TRUE(eng::checkInvariants().empty());
  }
}

TEST_F(HallTest, TheRewardStopsAtTheMostDiamondsAPlayerCanHold) {
  returningPlayer();
  // 99999990 + 30 would be 100000020, so only 9 of the 30 diamonds fit.
  h.settings().setInt("mallow_zuanshi", 99999990);
  openHall();
  ASSERT_TRUE(tapVisible("get"));
  ASSERT_TRUE(tapVisible("lingqu"));
  EXPECT_EQ(stored("mallow_zuanshi"), 99999999);
  EXPECT_EQ(h.text("Text_1"), "99999999");
}

TEST_F(HallTest, TheChecksCatchANegativeAmountOrAStaleBalanceWhileTheHallIsUp) {
  returningPlayer();
  h.settings().setInt("mallow_zuanshi", 50);
  openHall();
  EXPECT_TRUE(eng::checkInvariants().empty());
  // Written past the hall, which does not redraw; the checks have to notice it by themselves.
  h.settings().setInt("mallow_color_num", -1);
  EXPECT_TRUE(anyContains(eng::checkInvariants(), "mallow_color_num is -1"));
  h.settings().setInt("mallow_color_num", 0);
  h.settings().setInt("mallow_zuanshi", 80);
  EXPECT_TRUE(anyContains(eng::checkInvariants(), "Text_1 shows 50 of a balance of 80"));
  // The balance is put back before the skin is broken, because a stale label is reported first and
  // would hide the skin message.
  h.settings().setInt("mallow_zuanshi", 50);
  h.settings().setInt("mallow_skinNum", 3);
  EXPECT_TRUE(anyContains(eng::checkInvariants(), "skin 3 is chosen but locked"));
  h.settings().setInt("mallow_skinNum", 0);
  EXPECT_TRUE(eng::checkInvariants().empty());

  // Gone with the hall.
  h.settings().setInt("mallow_zuanshi", -7);
  // Leaving the hall must remove its checks; one still registered would report the -7.
  ASSERT_TRUE(tapVisible("start"));
  // The new screen takes the stage on the next frame, not during the press.
  h.frame();
  EXPECT_FALSE(anyContains(eng::checkInvariants(), "mallow_zuanshi"));
}

}  // namespace
}  // namespace hall_test
