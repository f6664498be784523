// Reading the role and pattern files, the small pieces beside them (level
// targets, the sound switches), and the shipped files' content.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/testing/harness.h"
#include "engine/testing/log_capture.h"
#include "mallow/game/mallow_data.h"

namespace {

// The level and role lists are static and outlive a test, so the teardown finalizes both to keep
// one test's entries from reaching the next.
class DataFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    mallowLevel::finalizeStatic();
    mallowRole::finalizeStatic();
  }
  eng::Harness h;  // catches the log
};

// Role 7 is accepted, the note element is passed over and role 8 is accepted although its type is
// unknown. Role 9 lacks a width and ends the reading, so the valid role 10 never enters the list.
// The call then returns false but keeps the two roles it already had.
TEST_F(DataFiles, RolesAreReadInFileOrderUntilTheFirstBadOne) {
  const std::string xml =
      "<whatever>"
      "<role id='7' image_name='a.png' type='two_hor' width='2' height='1'/>"
      "<note/>"
      "<role id='8' image_name='b.png' type='One_hor' width='1' height='1'/>"
      "<role id='9' image_name='c.png' type='one_hor' height='1'/>"
      "<role id='10' image_name='d.png' type='one_hor' width='1' height='1'/>"
      "</whatever>";
  EXPECT_FALSE(mallowRole::initFromText(xml));
  ASSERT_EQ(mallowRole::s_roleVec.size(), 2u);
  const mallowRole& first = *mallowRole::s_roleVec[0];
  EXPECT_EQ(first.getID(), 7);
  EXPECT_EQ(first.getImageName(), "a.png");
  EXPECT_EQ(first.getType(), ROLE_TWO_HOR);
  EXPECT_EQ(first.getWidth(), 2);
  EXPECT_EQ(first.getHeight(), 1);
  // A type that differs only in case is unknown.
  EXPECT_EQ(mallowRole::s_roleVec[1]->getType(), ROLE_UNKNOWN);
  EXPECT_TRUE(h.logged("m_id 7"));
  EXPECT_TRUE(h.logged("m_id 9"));  // the id is read (and logged) before the missing width
}

// The hall reads both files again each time it is built: a bad file was
// logged 7 to 14 times a run.
TEST_F(DataFiles, AFileReadAgainWithTheSameFaultIsLoggedOnce) {
  eng::LogCapture log;
  // The two faults alternate, so remembering only the latest message would not be enough: each
  // build would log both again. Ten builds make twenty failed reads and must leave one line for
  // each fault.
  for (int build = 0; build < 10; ++build) {
    EXPECT_FALSE(mallowLevel::initFromText("<levels><level"));
    EXPECT_FALSE(mallowRole::initFromText("<roles><role id='1'/></roles>"));
  }
  size_t unreadable = 0, rejected = 0;
  for (const std::string& l : log.lines) {
    unreadable += l.find("is not readable XML") != std::string::npos;
    // The number in the message is the element's position counted from 0, not its id, which is 1
    // here.
    rejected += l.find("role element 0 rejected") != std::string::npos;
  }
  EXPECT_EQ(unreadable, 1u) << log.all();
  EXPECT_EQ(rejected, 1u) << log.all();
}

TEST_F(DataFiles, TypeTextsMapExactly) {
  struct Case {
    const char* text;
    RoleType type;
  };
  // Case and trailing blanks count, since nothing is folded or trimmed before the comparison. The
  // failure message puts the text in quotes so that a trailing blank or an empty text can be seen.
  for (const Case& c : {Case{"one_hor", ROLE_ONE_HOR}, Case{"two_hor", ROLE_TWO_HOR},
                        Case{"three_hor", ROLE_THREE_HOR}, Case{"four_hor", ROLE_FOUR_HOR},
                        Case{"ONE_HOR", ROLE_UNKNOWN}, Case{"one_hor ", ROLE_UNKNOWN}, Case{"", ROLE_UNKNOWN},
                        Case{"five_hor", ROLE_UNKNOWN}})
    EXPECT_EQ(mallowRole::getTypeByChar(c.text), c.type) << '"' << c.text << '"';
}

TEST_F(DataFiles, ALevelPlacesEachRoleAtItsColumnAndRow) {
  ASSERT_TRUE(mallowLevel::initFromText(
      "<levels><level id='4' role_id='3' row='0' col='5' exit_col='2' exit_row='6'/></levels>"));
  ASSERT_EQ(mallowLevel::s_levelVec.size(), 1u);
  const mallowLevel& level = *mallowLevel::s_levelVec[0];
  EXPECT_EQ(level.getID(), 4);
  EXPECT_EQ(level.getRoleID(), std::vector<int>{3});
  ASSERT_EQ(level.getRolePos().size(), 1u);
  // The column becomes x and the row becomes y, so col 5 and row 0 give (5, 0).
  EXPECT_EQ(level.getRolePos()[0], eng::Vec2(5, 0));
  EXPECT_EQ(level.getExitCol(), 2);
  EXPECT_EQ(level.getExitRow(), 6);
}

// The number of role ids sets how many rows and columns are needed: '0,1' with the single row '0'
// leaves the second block without a row.
TEST_F(DataFiles, ALevelIsRejectedForAMissingAttributeOrShortLists) {
  struct Case {
    const char* bad;
    const char* why;
  };
  const Case cases[] = {
      {"<level id='2' role_id='0,1' row='0' col='0,3' exit_col='0' exit_row='0'/>", "row list short"},
      {"<level id='2' role_id='0,1' row='0,0' col='3' exit_col='0' exit_row='0'/>", "col list short"},
      {"<level id='2' role_id='0' row='0' col='0' exit_row='0'/>", "no exit_col"},
      {"<level id='2' role_id='0' col='0' exit_col='0' exit_row='0'/>", "no row"},
      {"<level role_id='0' row='0' col='0' exit_col='0' exit_row='0'/>", "no id"},
  };
  for (const Case& c : cases) {
    // The bad element sits between two good ones, so a list of one shows that reading stops there
    // and does not skip ahead to id 3. The size stays 1 from case to case, which also shows that
    // each read starts with an empty list.
    const std::string xml = std::string("<levels>") +
                            "<level id='1' role_id='0' row='0' col='1' exit_col='0' exit_row='0'/>" + c.bad +
                            "<level id='3' role_id='0' row='0' col='2' exit_col='0' exit_row='0'/></levels>";
    EXPECT_FALSE(mallowLevel::initFromText(xml)) << c.why;
    ASSERT_EQ(mallowLevel::s_levelVec.size(), 1u) << c.why;  // what came before stays, the rest is not read
    EXPECT_EQ(mallowLevel::s_levelVec[0]->getID(), 1) << c.why;
  }
  // Longer row and column lists are fine: the extra items are not used.
  EXPECT_TRUE(mallowLevel::initFromText(
      "<levels><level id='1' role_id='0' row='0,4' col='1,6' exit_col='0' exit_row='0'/></levels>"));
  // One role id takes only the first pair, column 1 and row 0; the 6 and the 4 are left over.
  EXPECT_EQ(mallowLevel::s_levelVec[0]->getRolePos().size(), 1u);
}

TEST_F(DataFiles, TextThatIsNoXmlOrHoldsNoElementLeavesTheListsEmpty) {
  // A good read comes first, so that the empty list after the failed one shows the old entries
  // were dropped.
  ASSERT_TRUE(mallowLevel::initFromText("<levels><level id='1' role_id='0' row='0' col='1' exit_col='0' "
                                        "exit_row='0'/></levels>"));
  EXPECT_FALSE(mallowLevel::initFromText("<levels><level"));
  EXPECT_TRUE(mallowLevel::s_levelVec.empty());
  EXPECT_FALSE(mallowRole::initFromText("<!-- nothing -->"));
  EXPECT_TRUE(mallowRole::s_roleVec.empty());
}

// Each separator ends a piece, so n separators give n + 1 pieces, and even an empty text gives
// one. Blanks stay in the pieces.
TEST_F(DataFiles, SplittingKeepsEmptyPiecesAndReadsThemAsZero) {
  using V = std::vector<std::string>;
  EXPECT_EQ(mallowLevel::splitString("1,2,", ","), (V{"1", "2", ""}));
  EXPECT_EQ(mallowLevel::splitString("", ","), (V{""}));
  EXPECT_EQ(mallowLevel::splitString("1,,3", ","), (V{"1", "", "3"}));
  EXPECT_EQ(mallowLevel::splitString(" 4 ,5", ","), (V{" 4 ", "5"}));
  EXPECT_EQ(mallowLevel::splitInt("1,2,", ","), (std::vector<int>{1, 2, 0}));
  // Leading blanks and a sign are accepted and reading stops at the first character that is no
  // digit: " 4x" gives 4, and "abc", with no digits, gives 0.
  EXPECT_EQ(mallowLevel::splitInt(" 4x, -3,+2,abc", ","), (std::vector<int>{4, -3, 2, 0}));
  // Values beyond the int range are held at its ends. The lower end is written as a subtraction
  // because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(mallowLevel::splitInt("99999999999,-99999999999", ","), (std::vector<int>{2147483647, -2147483647 - 1}));
}

TEST(ScoreTargets, FollowTheirThreeRules) {
  struct Case {
    int level, target;
  };
  // The target rises by 100 from level 1 to 2, by 135 a level from 3 to 10 and by 180 a level
  // after that. Levels 0 and -1 fall under the last rule, 180 * level - 420, which gives 1560 for
  // level 11 and -420 for level 0; they are not raised to level 1.
  for (const Case& c : {Case{1, 80}, Case{2, 180}, Case{3, 435}, Case{4, 570}, Case{9, 1245}, Case{10, 1380},
                        Case{11, 1560}, Case{12, 1740}, Case{0, -420}, Case{-1, -600}})
    EXPECT_EQ(getMallowScoreByLevel(c.level), c.target) << "level " << c.level;
}

TEST(SoundSwitches, EffectsOffSilenceSoundButNotTheMusicPlaying) {
  eng::Harness h;
  mallowMusic::m_music = true;
  mallowMusic::m_sound = true;
  mallowMusic::getInstance()->music("mallowBlock/music/bg.mp3");
  mallowMusic::m_sound = false;
  mallowMusic::getInstance()->sound("mallowBlock/music/move.mp3");
  EXPECT_FALSE(h.played("mallowBlock/music/move.mp3"));
  // Switching the music off blocks the new request but leaves the current track in place, so
  // bg.mp3 is still reported.
  mallowMusic::m_music = false;
  mallowMusic::getInstance()->music("mallowBlock/music/other.mp3");
  EXPECT_EQ(eng::Audio::get().music(), "mallowBlock/music/bg.mp3");
  // Both switches are static and go back on for later tests. The effect that was silent before now
  // plays, so it was the switch that held it back.
  mallowMusic::m_music = true;
  mallowMusic::m_sound = true;
  mallowMusic::getInstance()->sound("mallowBlock/music/move.mp3");
  EXPECT_TRUE(h.played("mallowBlock/music/move.mp3"));
}

TEST(Profile, StartsAtLevelIdZeroAfterEveryReload) {
  mallowProfile::getInstance()->setSeleLevelID(5);
  mallowProfile::initStatic();
  EXPECT_EQ(mallowProfile::getInstance()->getSeleLevelID(), 0);
  // The profile can still be fetched after it was finalized, and it again starts at 0.
  mallowProfile::finalizeStatic();
  EXPECT_EQ(mallowProfile::getInstance()->getSeleLevelID(), 0);
}

// ---- the shipped files

struct Row {
  int cells = 0, blocks = 0, longest = 0;
};

// Roles are loaded along with the levels because a pattern stores only role positions; the block
// widths come from the role list.
class ShippedFiles : public DataFiles {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mallowRole::initStatic());
    ASSERT_TRUE(mallowLevel::initStatic());
  }
  // Checks a pattern's blocks lie in row 0 without overlap and never fill it.
  Row rowOf(int position) {
    const mallowLevel& level = *mallowLevel::s_levelVec[position];
    Row row;
    // Counts the blocks on each column. The check below reads the count before raising it, so a
    // second block on a column finds 1 and fails.
    int cover[8] = {};
    const auto ids = level.getRoleID();
    const auto cells = level.getRolePos();
    for (size_t n = 0; n < ids.size(); ++n) {
      EXPECT_TRUE(ids[n] >= 0 && ids[n] < static_cast<int>(mallowRole::s_roleVec.size())) << position;
      // A pattern's role id is used as a position in the role list, not matched against the role's
      // id attribute.
      const int width = mallowRole::s_roleVec[ids[n]]->getWidth();
      EXPECT_EQ(cells[n].y, 0) << "pattern " << position << " block " << n;
      for (int i = 0; i < width; ++i) {
        const int col = static_cast<int>(cells[n].x) + i;
        EXPECT_TRUE(col >= 0 && col < 8) << "pattern " << position << " leaves the board";
        // The range is tested again because EXPECT_TRUE does not stop the function, and a column
        // outside 0 to 7 must not index the array.
        if (col >= 0 && col < 8) {
          EXPECT_EQ(cover[col]++, 0) << "pattern " << position << " overlaps at " << col;
        }
      }
      row.cells += width;
      row.blocks += 1;
      // A two-cell block at column 0 and a three-cell block at column 3 give cells 5, blocks 2 and
      // longest 3.
      row.longest = std::max(row.longest, width);
    }
    EXPECT_LT(row.cells, 8) << "pattern " << position << " fills its row";
    EXPECT_GT(row.blocks, 0) << "pattern " << position << " is empty";
    return row;
  }
};

TEST_F(ShippedFiles, RolesAreTheFourHorizontalKindsInWidthOrder) {
  ASSERT_EQ(mallowRole::s_roleVec.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const mallowRole& role = *mallowRole::s_roleVec[i];
    // Position i holds the role of width i + 1, and the enum values run from 1 to 4 in the same
    // order. Test boards rely on this when they turn a width into a list position.
    EXPECT_EQ(role.getType(), static_cast<RoleType>(i + 1));
    EXPECT_EQ(role.getWidth(), i + 1);
    EXPECT_EQ(role.getHeight(), 1);
  }
}

TEST_F(ShippedFiles, PatternZeroCoversEveryCellWithOneCellBlocks) {
  ASSERT_GE(mallowLevel::s_levelVec.size(), 181u);
  const mallowLevel& cells = *mallowLevel::s_levelVec[0];
  // Pairs are (row, column), so the set sorts by row and its two ends give the lowest and highest
  // row. 80 different cells match ten rows of eight.
  std::set<std::pair<int, int>> seen;
  const auto ids = cells.getRoleID();
  const auto pos = cells.getRolePos();
  for (size_t n = 0; n < ids.size(); ++n) {
    EXPECT_EQ(mallowRole::s_roleVec[ids[n]]->getWidth(), 1);
    EXPECT_EQ(mallowRole::s_roleVec[ids[n]]->getType(), ROLE_ONE_HOR);
    EXPECT_TRUE(seen.insert({static_cast<int>(pos[n].y), static_cast<int>(pos[n].x)}).second);
  }
  EXPECT_EQ(seen.size(), 80u);
  EXPECT_EQ(seen.begin()->first, 0);
  EXPECT_EQ(seen.rbegin()->first, 9);
}

TEST_F(ShippedFiles, RowPatternsGetHarderByGroup) {
  ASSERT_GE(mallowLevel::s_levelVec.size(), 181u);
  // These ranges hold 9, 19 and 5 patterns, 33 in all. With 29 easy ones, 118 of the 180 are left
  // as normal.
  auto hard = [](int p) { return (p >= 70 && p <= 78) || (p >= 114 && p <= 132) || (p >= 176 && p <= 180); };
  double easyCells = 0, normalCells = 0, hardCells = 0;
  int easyN = 0, normalN = 0, hardN = 0;
  for (int p = 1; p <= 180; ++p) {
    const Row row = rowOf(p);
    if (p <= 29) {
      // Few, short blocks.
      EXPECT_LE(row.blocks, 3) << p;
      EXPECT_LE(row.longest, 2) << p;
      EXPECT_LE(row.cells, 4) << p;
      easyCells += row.cells, ++easyN;
    } else if (hard(p)) {
      // Long blocks and few gaps.
      EXPECT_GE(row.longest, 3) << p;
      EXPECT_GE(row.cells, 6) << p;
      hardCells += row.cells, ++hardN;
    } else {
      EXPECT_GE(row.cells, 3) << p;
      EXPECT_LE(row.cells, 6) << p;
      normalCells += row.cells, ++normalN;
    }
  }
  EXPECT_EQ(easyN, 29);
  EXPECT_EQ(hardN, 33);
  // The limits for single patterns overlap, for example a row of 6 cells may be normal or hard, so
  // the averages are what separate the groups.
  EXPECT_LT(easyCells / easyN, normalCells / normalN);
  EXPECT_LT(normalCells / normalN, hardCells / hardN);
}

}  // namespace
