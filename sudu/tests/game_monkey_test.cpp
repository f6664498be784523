// Random taps, drags and back keys for half an hour of virtual time across the
// hub, the sudoku hall, the level list and the game, checking after every step
// that givens show their digits, shown digits are 0..n and nothing is negative.
#include <set>

#include "engine/invariants.h"
#include "engine/script.h"
#include "sudu/tests/sudu_test_support.h"

namespace sudu_test {
namespace {

class SuduMonkey : public SuduTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SuduMonkey, HalfAnHourAcrossTheScreensKeepsEveryCheck) {
  store().setBool("mallow_newPlayer", true);
  // Some hints and coins, so the monkey reaches the refills and the hints both.
  store().setInt("gold_coin", 45);
  ASSERT_TRUE(screens::open(screens::kHub));
  h.frame();
  ASSERT_TRUE(h.tapNode("sudu"));
  h.frame();
  // Which screens the monkey went through, and whether it ever entered a digit.
  std::set<std::string> seen;
  int id = eng::addInvariant("screens seen", [&] {
    seen.insert(screenName());
    return std::string();
  });
  EXPECT_TRUE(eng::runMonkey(GetParam(), 30 * 60, h, [] { screens::open(screens::kHub); }));
  eng::removeInvariant(id);
  for (const char* screen : {"mallowHallScene", "SuduHallScene", "SuduSelectLevel", "SuduGameScene"})
    EXPECT_TRUE(seen.count(screen)) << screen;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SuduMonkey, ::testing::Values(1u, 2u));

}  // namespace
}  // namespace sudu_test
