// Starting a game: the screen, the first board, the banner, what it reads
// from the profile and the store, and data files that are short or missing.
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

TEST_F(GameTest, StartsWithTwoPatternsSettledAndTheBannerShown) {
  mallowReviveNum = 0;
  mallowGameLayer* g = start();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(mallowReviveNum, 2);
  EXPECT_TRUE(g->busy());  // the first board settles like any turn
  settle();
  EXPECT_EQ(g->level(), 1);
  EXPECT_EQ(h.text("level"), "1");
  EXPECT_EQ(h.text("aim"), "80");
  EXPECT_EQ(h.text("scoreLabel"), "0");
  EXPECT_GT(g->board().blockCount(), 0);
  EXPECT_NE(g->startPattern(), nullptr);
  EXPECT_NE(g->nextPattern(), nullptr);
  EXPECT_EQ(g->invariantProblem(), "");
  EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"showBannerStatic"});
  // Level 1 draws five colours: no flash block comes with the rows.
  for (const mallow::BoardBlock& b : g->board().blocks()) EXPECT_LT(b.colour, 5);
}

TEST_F(GameTest, TheLevelFollowsTheProfileAndTheCountsTheStore) {
  mallowProfile::getInstance()->setSeleLevelID(3);
  h.settings().setInt("mallow_zuanshi", 345);
  h.settings().setInt("mallow_flash_num", 2);
  h.settings().setInt("mallow_color_num", 0);
  h.settings().setInt("mallow_hammer_num", 11);
  mallowGameLayer* g = start();
  EXPECT_EQ(g->level(), 4);
  EXPECT_EQ(h.text("level"), "4");
  EXPECT_EQ(h.text("aim"), "570");
  EXPECT_EQ(h.text("jewel"), "345");
  EXPECT_EQ(h.text("prop1_num"), "2");
  EXPECT_FALSE(visible("prop1_add"));
  EXPECT_FALSE(visible("prop2_num"));
  EXPECT_TRUE(visible("prop2_add"));
  EXPECT_EQ(h.text("prop3_num"), "11");
}

TEST_F(GameTest, AProfileLevelFarOutOfRangeStartsAtLevelOne) {
  mallowProfile::getInstance()->setSeleLevelID(-5);
  EXPECT_EQ(start()->level(), 1);
  EXPECT_TRUE(h.logged("out of range"));
}

TEST_F(GameTest, ShortOrMissingPatternListsLeaveAnEmptyBoardAndNoCrash) {
  mallowLevel::s_levelVec.resize(20);  // no normal patterns at all
  mallowGameLayer* g = start();
  settle();
  EXPECT_EQ(g->board().blockCount(), 0);
  EXPECT_TRUE(h.logged("pattern"));
  EXPECT_EQ(g->invariantProblem(), "");
  // The props still work on it.
  h.settings().setInt("mallow_hammer_num", 1);
  mallowLevel::finalizeStatic();
  mallowRole::finalizeStatic();
  g = start();
  tapNode("prop_3");
  h.advance(3);
  settle();
  EXPECT_EQ(g->board().blockCount(), 0);
}

TEST_F(GameTest, PatternsNamingUnknownRolesOrCellsOffTheBoardLoseOnlyThoseBlocks) {
  eng::Ref<mallowLevel> odd(new mallowLevel());
  odd->setRoleID({0, 9, 1, -1, 2});
  odd->setRolePos({{0, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}});  // the three-cell block leaves the board
  for (size_t i = 1; i < mallowLevel::s_levelVec.size(); ++i) mallowLevel::s_levelVec[i] = odd;
  mallowGameLayer* g = start();
  settle();
  EXPECT_EQ(g->board().blockCount(), 4);  // two rows of a one-cell and a two-cell block
  EXPECT_TRUE(h.logged("not in the role list"));
  EXPECT_TRUE(h.logged("blocks refused"));
  EXPECT_EQ(g->invariantProblem(), "");
}

TEST_F(GameTest, APatternOfThousandsOfBadBlocksIsReportedOncePerKind) {
  eng::Ref<mallowLevel> bad(new mallowLevel());
  bad->setID(7);
  std::vector<int> roles(20000, 0);
  std::vector<eng::Vec2> cells(20000, eng::Vec2(40, 0));  // every one off the board
  roles[0] = 99;                                          // and one of an unknown role
  bad->setRoleID(roles);
  bad->setRolePos(cells);
  for (size_t i = 1; i < mallowLevel::s_levelVec.size(); ++i) mallowLevel::s_levelVec[i] = bad;
  start();  // the first board places it twice: its rows and the first new row
  settle();
  size_t lines = 0;
  for (const std::string& line : h.logs()) lines += line.find("pattern 7") != std::string::npos;
  EXPECT_EQ(lines, 2u);
  EXPECT_TRUE(h.logged("pattern 7: 19999 blocks refused"));
  EXPECT_TRUE(h.logged("pattern 7: 1 blocks name a role"));
}

}  // namespace
}  // namespace mallowtest
