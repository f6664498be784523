// The per-kind singletons: loading the level in "sudu_present_level" into the
// working grid and the answer, and loading nothing (with one log line) for a
// level the catalogue does not hold or whose stored line is bad.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"
#include "sudu/catalogue_global.h"
#include "sudu/four_global.h"
#include "sudu/nine_global.h"
#include "sudu/six_global.h"
#include "sudu/x_global.h"

namespace {

// Drives the shared per-kind puzzle objects, and private CatalogueGlobal objects over a temporary
// file, by storing "sudu_present_level" in the settings and then calling createSudoku, which takes
// the level from there and not as an argument. The fixture swaps the engine's log sink for one
// that collects lines, so a test can tell a silent load from a reported failure. What shareGlobal
// returns outlives a test, so grids and pencil marks carry over to the next test in the same
// process; each test therefore sets a level and loads it before it looks at a grid.
class Loading : public testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this, so it must be taken out again before the fixture is destroyed.
    // setLogSink hands back the sink it replaces, which TearDown puts in place again.
    previous_ = eng::setLogSink([this](const std::string& line) { logged_.push_back(line); });
  }
  void TearDown() override { eng::setLogSink(previous_); }

  static void setLevel(int level) { eng::settings().setInt("sudu_present_level", level); }

  // A cell that is not given becomes -1, so the list records both where the givens sit and what
  // they show.
  static std::vector<int> givenValues(const GlobalFather& g) {
    std::vector<int> v;
    for (const SuduCell& cell : g.grid()) v.push_back(cell.given ? cell.value : -1);
    return v;
  }

  // A failed load must leave a blank board, not the puzzle loaded before it. The loops also pass
  // on an empty grid or answer, so sizes are not checked here.
  static void expectEmpty(const GlobalFather& g) {
    EXPECT_FALSE(g.hasPuzzle());
    for (const SuduCell& cell : g.grid()) {
      EXPECT_EQ(cell.value, 0);
      EXPECT_FALSE(cell.given);
    }
    for (int v : g.answer()) EXPECT_EQ(v, 0);
  }

  std::vector<std::string> logged_;
  eng::LogSink previous_;
};

TEST_F(Loading, FourLevelOneIsTheOpeningPuzzle) {
  FourGlobal* g = FourGlobal::shareGlobal();
  EXPECT_EQ(g, FourGlobal::shareGlobal());
  setLevel(1);
  g->createSudoku();
  ASSERT_TRUE(g->hasPuzzle());
  EXPECT_EQ(g->level(), 1);
  // Row by row, with 0 for an empty cell. The rows hold 2, 2, 3 and 2 givens, which makes the 9
  // counted below.
  EXPECT_EQ(g->values(), (std::vector<int>{0, 2, 1, 0, 4, 0, 0, 3, 2, 3, 0, 1, 0, 4, 3, 0}));
  EXPECT_EQ(g->answer(), (std::vector<int>{3, 2, 1, 4, 4, 1, 2, 3, 2, 3, 4, 1, 1, 4, 3, 2}));
  int givens = 0;
  for (const SuduCell& cell : g->grid()) {
    givens += cell.given;
    EXPECT_EQ(cell.given, cell.value != 0);
    EXPECT_FALSE(cell.flagged);
  }
  EXPECT_EQ(givens, 9);
  EXPECT_TRUE(logged_.empty());
}

struct KindCase {
  const char* name;
  // The lambdas in the table capture nothing and so convert to this pointer. They put off the call
  // to shareGlobal until the test runs, instead of making it while the parameters are built.
  GlobalFather* (*share)();
  int n;
  // Levels 1 to this number must load, and both maps must end up with this many entries.
  int levels;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct
// as raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class EveryLevel : public Loading, public testing::WithParamInterface<KindCase> {};

// Every level loads; its givens show the answer and every other cell is empty;
// loading again changes nothing and the maps keep one entry per level.
TEST_P(EveryLevel, LoadsGivensFromTheAnswer) {
  const KindCase& c = GetParam();
  // The cast is unchecked, so each share function in the table must return an object that really
  // is a CatalogueGlobal.
  auto* g = static_cast<CatalogueGlobal*>(c.share());
  ASSERT_EQ(g->size(), c.n);
  for (int level = 1; level <= c.levels; ++level) {
    setLevel(level);
    g->createSudoku();
    ASSERT_TRUE(g->hasPuzzle()) << "level " << level;
    ASSERT_EQ(g->grid().size(), static_cast<size_t>(c.n * c.n));
    for (size_t i = 0; i < g->grid().size(); ++i) {
      const SuduCell& cell = g->grid()[i];
      // In level 1 of the four kind, cell 0 is not given and must hold 0 although the answer has
      // 3; cell 1 is given and must hold the answer's 2.
      EXPECT_EQ(cell.value, cell.given ? g->answer()[i] : 0) << "level " << level << " cell " << i;
    }
  }
  setLevel(c.levels);
  // Copies, not references: after the reload the object would otherwise be compared with itself.
  const std::vector<int> answer = g->answer();
  const std::vector<int> givens = givenValues(*g);
  g->createSudoku();
  EXPECT_EQ(g->answer(), answer);
  EXPECT_EQ(givenValues(*g), givens);
  EXPECT_EQ(g->answerMap().size(), static_cast<size_t>(c.levels));
  EXPECT_EQ(g->questionMap().size(), static_cast<size_t>(c.levels));
  EXPECT_TRUE(logged_.empty());
}

// The last lambda makes the kind's name the test suffix, which has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryLevel,
    testing::Values(
        KindCase{"four", []() -> GlobalFather* { return FourGlobal::shareGlobal(); }, 4, 162},
        KindCase{"six", []() -> GlobalFather* { return SixGlobal::shareGlobal(); }, 6, 100},
        KindCase{"nine", []() -> GlobalFather* { return NineGlobal::shareGlobal(); }, 9, 100},
        KindCase{"x", []() -> GlobalFather* { return XGlobal::shareGlobal(); }, 9, 100}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(Loading, LevelOutsideTheCatalogueLoadsNothing) {
  NineGlobal* g = NineGlobal::shareGlobal();
  // The nine catalogue runs from 1 to 100, so 0 and 101 are its nearest misses.
  for (int level : {0, 101, -3}) {
    // A good level goes in first, so the blank board checked below proves that the failed load
    // cleared it. The log is emptied afterwards to count that failure alone.
    setLevel(7);
    g->createSudoku();
    ASSERT_TRUE(g->hasPuzzle());
    logged_.clear();
    setLevel(level);
    g->createSudoku();
    SCOPED_TRACE(level);
    expectEmpty(*g);
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_NE(logged_[0].find("level " + std::to_string(level) + " not loaded"),
              std::string::npos)
        << logged_[0];
  }
}

TEST_F(Loading, PencilMarksSurviveALoad) {
  SixGlobal* g = SixGlobal::shareGlobal();
  setLevel(3);
  g->createSudoku();
  g->grid()[5].flagged = true;
  g->createQuestion();
  // The mark must outlast createQuestion, so code that wants an unmarked board has to call
  // clearFlags. That call also leaves the shared object unmarked for later tests.
  EXPECT_TRUE(g->grid()[5].flagged);
  g->clearFlags();
  EXPECT_FALSE(g->grid()[5].flagged);
}

// The board's conflicts come from the kind's rules: the anti-diagonal only binds X.
TEST_F(Loading, ConflictsFollowTheKindOfBoard) {
  setLevel(1);
  for (GlobalFather* g : {static_cast<GlobalFather*>(XGlobal::shareGlobal()),
                          static_cast<GlobalFather*>(NineGlobal::shareGlobal())}) {
    g->createSudoku();
    // Blanking the loaded puzzle leaves the two fives as the only values that could conflict.
    for (SuduCell& cell : g->grid()) cell.value = 0;
    // The index is row * 9 + column, so the fives go into cells 8 and 72. They share no row,
    // column or box.
    g->grid()[0 * 9 + 8].value = 5;
    g->grid()[8 * 9 + 0].value = 5;
    const bool x = g == XGlobal::shareGlobal();
    EXPECT_EQ(g->cellConflicts(0, 8), x);
    EXPECT_EQ(g->cellConflicts(8, 0), x);
    g->grid()[8 * 9 + 0].value = 0;
    EXPECT_FALSE(g->cellConflicts(0, 8));
    EXPECT_FALSE(g->cellConflicts(8, 0));
    // Row 9 is just past the board, and the query must answer false for it.
    EXPECT_FALSE(g->cellConflicts(9, 0));
  }
}

// A catalogue of our own, with level 1 good and level 2 bad in one way each.
class BadCatalogue : public Loading, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Loading::SetUp();
    // The process id keeps test programs running at the same time from writing to one another's
    // file.
    path_ = (std::filesystem::temp_directory_path() /
             ("sudu_bad_" + std::to_string(getpid()) + ".txt"))
                .string();
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    Loading::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // catalogue reads it.
  void write(const std::string& text) { std::ofstream(path_, std::ios::trunc) << text; }

  std::string path_;
};

TEST_P(BadCatalogue, BadLineLoadsNothingAndLogsOnce) {
  write(std::string("1 3214412323411432 0210400323010430\n") + GetParam() + "\n");
  CatalogueGlobal g(sudu::kind(sudu::KindId::Four), path_);
  setLevel(2);
  g.createSudoku();
  expectEmpty(g);
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("level 2 not loaded"), std::string::npos) << logged_[0];
  EXPECT_NE(logged_[0].find("line 2"), std::string::npos) << logged_[0];

  // One bad line must not spoil the rest: the same object still loads level 1, and does so without
  // logging again.
  logged_.clear();
  setLevel(1);
  g.createSudoku();
  EXPECT_TRUE(g.hasPuzzle());
  EXPECT_TRUE(logged_.empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, BadCatalogue,
                         testing::Values("2 321441232341143 0210400323010430",     // short
                                         "2 3214412323411432 02104003230104300",   // long
                                         "2 3214412323411432 021040032301043a",    // not a digit
                                         "2 3214412323411439 0210400323010430",    // out of range
                                         "2 3214412323411432 0210400323010420",    // disagrees
                                         "2 1234234134124123 1000000000000000",    // broken answer
                                         "2 3214412323411432"));                   // field missing

// TEST_F shares the fixture but supplies no parameter, so GetParam must not be called here or in
// the next test. The second createSudoku must add no further log line.
TEST_F(BadCatalogue, LineWithoutALevelIsLoggedOnceWhenTheFileIsRead) {
  write("1 3214412323411432 0210400323010430\nnonsense\n");
  CatalogueGlobal g(sudu::kind(sudu::KindId::Four), path_);
  setLevel(1);
  g.createSudoku();
  EXPECT_TRUE(g.hasPuzzle());
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("line 2"), std::string::npos) << logged_[0];
  g.createSudoku();
  EXPECT_EQ(logged_.size(), 1u);
}

TEST_F(BadCatalogue, MissingFileLoadsNothing) {
  CatalogueGlobal g(sudu::kind(sudu::KindId::Four), path_ + ".absent");
  setLevel(1);
  g.createSudoku();
  expectEmpty(g);
  // Unlike the bad-line tests, this one does not fix the number of log lines.
  EXPECT_FALSE(logged_.empty());
}

}  // namespace
