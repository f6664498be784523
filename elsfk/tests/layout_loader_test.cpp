// Loading the layout tables from a layout file, above all from a damaged one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "elsfk/elsfk_define.h"
#include "elsfk/tests/expected_levels.h"
#include "engine/testing/log_capture.h"

namespace {
namespace fs = std::filesystem;

// Builds a complete layout file in memory, damages it in one chosen way, writes it to a temporary
// directory and lets ElsfkDefine load it. Each test then compares the loaded entries with the
// fixture rows and counts the log lines written while filling. The path is fullFixture, an
// optional change through section, render, LayoutFixtureFile, the ElsfkDefine constructor and
// fillAll. The log capture starts after construction, so only lines from the filling steps are
// counted.
struct FixtureSection {
  std::string header;
  std::vector<std::string> rows;
};
using Fixture = std::vector<FixtureSection>;

// Special blocks on the right, so a loaded layout is told apart from a stand-in.
std::vector<std::string> fixtureLevelRows(const ExpectedLevel& e) {
  // Goal 10 gives this row and then "0000022222" twice; a goal of 7 would give one row with five
  // 2s and one ending in "22". A rows goal gets no 2 at all.
  std::vector<std::string> rows = {"1000000000"};
  if (e.rowsGoal) {
    rows.push_back("1100000000");
    return rows;
  }
  // Each pass writes at most five special blocks, so a row keeps at least five zeros and is never
  // full. The 2s over all rows add up to exactly the goal.
  for (int left = e.goal; left > 0; left -= 5) {
    int n = std::min(left, 5);
    rows.push_back(std::string(static_cast<size_t>(10 - n), '0') + std::string(static_cast<size_t>(n), '2'));
  }
  return rows;
}

// A well-formed file holding every section.
Fixture fullFixture() {
  // The order matters: 80 levels, then 20 endgames, then 15 challenges, 115 sections in all. The
  // damages that erase a section find it by index, so offset 8 is "[level 9]" and offset 80 + 19
  // is "[endgame 20]".
  Fixture f;
  for (const ExpectedLevel& e : kExpectedLevels) {
    f.push_back({"[level " + std::to_string(e.level) + "]", fixtureLevelRows(e)});
  }
  for (int n = 1; n <= 20; ++n) {
    f.push_back({"[endgame " + std::to_string(n) + "]", {"1000000001", "1000000001", "1000000001", "1000000001"}});
  }
  for (int n = 1; n <= 15; ++n) {
    f.push_back({"[challenge " + std::to_string(n) + "]", {"0100000010", "0100000010", "0100000010", "0100000010"}});
  }
  return f;
}

// Returns a reference into the fixture, so callers damage the rows in place. An unknown header is
// recorded as a test failure and the first section is handed back to let the test run on, which
// requires a fixture that is not empty.
FixtureSection& section(Fixture& f, const std::string& header) {
  for (FixtureSection& s : f) {
    if (s.header == header) return s;
  }
  ADD_FAILURE() << "no fixture section " << header;
  return f.front();
}

// The line ending is a parameter so that the same fixture can be written with LF or CRLF. A
// section with an empty header comes out as a blank line followed by its rows; placed first, it
// puts rows ahead of every real header.
std::string render(const Fixture& f, const char* eol = "\n") {
  std::string text = std::string("# fixture") + eol;
  for (const FixtureSection& s : f) {
    text += eol + s.header + eol;
    for (const std::string& r : s.rows) text += r + eol;
  }
  return text;
}

// Owns a private directory for one layout file and removes it at the end of the scope, so the
// object must outlive every load from path().
class LayoutFixtureFile {
 public:
  explicit LayoutFixtureFile(const std::string& text) {
    // A writable array, because mkdtemp replaces the six X characters in place.
    char pattern[] = "/tmp/elsfk_layouts.XXXXXX";
    if (const char* made = mkdtemp(pattern)) dir_ = made;
    path_ = dir_ + "/layouts.txt";
    // Binary mode keeps the chosen line endings as they are. The stream is a temporary, so it is
    // closed, and the text written out, before the constructor ends and a loader can open the
    // path.
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~LayoutFixtureFile() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which matters in
    // a destructor.
    fs::remove_all(dir_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string dir_;
  std::string path_;
};

// Fills the tables in the order level, endgame, challenge. Construction alone leaves them empty,
// so tests call this before they look up entries.
void fillAll(ElsfkDefine& d) {
  d.addLevel();
  d.addCJLevel();
  d.addMDLevel();
}

int specials(const ElsfkLayout& rows) {
  int n = 0;
  for (const std::string& r : rows) n += static_cast<int>(std::count(r.begin(), r.end(), '2'));
  return n;
}

TEST(ElsfkLayoutLoader, WellFormedFileLoadsEveryEntryWithoutALogLine) {
  Fixture f = fullFixture();
  // Both line endings must load to the same rows. Since the comparison is with the fixture's
  // ten-character rows, a carriage return left at the end of a row would show up as a difference.
  for (const char* eol : {"\n", "\r\n"}) {
    SCOPED_TRACE(eol[0] == '\r' ? "CRLF" : "LF");
    LayoutFixtureFile file(render(f, eol));
    ElsfkDefine define(file.path());
    eng::LogCapture log;
    fillAll(define);
    EXPECT_TRUE(log.lines.empty()) << log.all();
    EXPECT_EQ(define.levelLayouts().size(), 80u);
    EXPECT_EQ(define.endgameLayouts().size(), 20u);
    EXPECT_EQ(define.challengeLayouts().size(), 15u);
    // The expected levels are indexed from 0, so index 15 is level 16. The last endgame and the
    // last challenge below also check the far end of their tables.
    EXPECT_EQ(define.levelLayout(16), fixtureLevelRows(kExpectedLevels[15]));
    EXPECT_EQ(define.endgameLayout(20), section(f, "[endgame 20]").rows);
    EXPECT_EQ(define.challengeLayout(15), section(f, "[challenge 15]").rows);
  }
}

// One damaged section: one log line naming it, a fallback for that entry only.
struct Damage {
  const char* name;
  // Changes a fresh copy of the full fixture and should break one thing only, because the test
  // demands exactly one log line.
  std::function<void(Fixture&)> apply;
  const char* mentions;  // the log line names this section
  // The entry it hits and what that entry must be after loading.
  ElsfkLayoutMode mode;
  // For a header that has no entry of its own this is a real entry that a misread number could
  // hit: 80 for "[level 81]", 2 for "[challenge -2]", 9 for "[endgame 9x]".
  int number;
  // StandIn is the generated layout of a special-block level and Empty a board without rows.
  // FirstKept and Untouched both expect the original rows; they differ in whether the damage
  // repeats the entry's own header or lies elsewhere.
  enum { StandIn, Empty, FirstKept, Untouched } expect;
};

const std::vector<Damage>& damages() {
  static const std::vector<Damage> list = {
      {"row of nine characters",
       [](Fixture& f) { section(f, "[level 7]").rows[0] = "100000000"; }, "[level 7]",
       ElsfkLayoutMode::Level, 7, Damage::StandIn},
      {"row of eleven characters",
       [](Fixture& f) { section(f, "[level 20]").rows[1] += "0"; }, "[level 20]",
       ElsfkLayoutMode::Level, 20, Damage::StandIn},
      {"row with a trailing space",
       [](Fixture& f) { section(f, "[challenge 9]").rows[3] += " "; }, "[challenge 9]",
       ElsfkLayoutMode::Challenge, 9, Damage::Empty},
      {"character other than 0, 1, 2",
       [](Fixture& f) { section(f, "[endgame 3]").rows[2] = "10000x0001"; }, "[endgame 3]",
       ElsfkLayoutMode::Endgame, 3, Damage::Empty},
      {"special block in an endgame layout",
       [](Fixture& f) { section(f, "[endgame 11]").rows[0] = "2000000001"; }, "[endgame 11]",
       ElsfkLayoutMode::Endgame, 11, Damage::Empty},
      {"special block in a challenge layout",
       [](Fixture& f) { section(f, "[challenge 4]").rows[1] = "0200000010"; }, "[challenge 4]",
       ElsfkLayoutMode::Challenge, 4, Damage::Empty},
      {"missing level section",
       [](Fixture& f) { f.erase(f.begin() + 8); }, "[level 9]", ElsfkLayoutMode::Level, 9,
       Damage::StandIn},
      {"missing endgame section",
       [](Fixture& f) { f.erase(f.begin() + 80 + 19); }, "[endgame 20]", ElsfkLayoutMode::Endgame,
       20, Damage::Empty},
      {"too many rows for the level mode",
       [](Fixture& f) { section(f, "[level 8]").rows.resize(14, "1000000000"); }, "[level 8]",
       ElsfkLayoutMode::Level, 8, Damage::StandIn},
      {"more rows than the board holds",
       [](Fixture& f) { section(f, "[endgame 5]").rows.resize(25, "1000000001"); }, "[endgame 5]",
       ElsfkLayoutMode::Endgame, 5, Damage::Empty},
      {"too few rows for a challenge",
       [](Fixture& f) { section(f, "[challenge 1]").rows.resize(3); }, "[challenge 1]",
       ElsfkLayoutMode::Challenge, 1, Damage::Empty},
      {"rows level with too many rows falls back to an empty board",
       [](Fixture& f) { section(f, "[level 2]").rows.resize(14, "1000000000"); }, "[level 2]",
       ElsfkLayoutMode::Level, 2, Damage::Empty},
      {"fewer special blocks than the goal",
       [](Fixture& f) { section(f, "[level 19]").rows[1] = "0000011111"; }, "[level 19]",
       ElsfkLayoutMode::Level, 19, Damage::StandIn},
      {"level number beyond the table",
       [](Fixture& f) { f.push_back({"[level 81]", {"1000000000", "1000000000"}}); }, "[level 81]",
       ElsfkLayoutMode::Level, 80, Damage::Untouched},
      {"level number zero",
       [](Fixture& f) { f.push_back({"[level 0]", {"1000000000", "1000000000"}}); }, "[level 0]",
       ElsfkLayoutMode::Level, 1, Damage::Untouched},
      {"negative challenge number",
       [](Fixture& f) { f.push_back({"[challenge -2]", {"1000000000", "1000000000"}}); },
       "[challenge -2]", ElsfkLayoutMode::Challenge, 2, Damage::Untouched},
      {"number that is no number",
       [](Fixture& f) { f.push_back({"[endgame 9x]", {"1000000000", "1000000000"}}); },
       "[endgame 9x]", ElsfkLayoutMode::Endgame, 9, Damage::Untouched},
      {"unknown section kind",
       [](Fixture& f) { f.push_back({"[bonus 1]", {"1000000000"}}); }, "[bonus 1]",
       ElsfkLayoutMode::Level, 1, Damage::Untouched},
      {"repeated section",
       [](Fixture& f) { f.push_back({"[endgame 6]", {"1111000000", "1111000000", "1111000000", "1111000000"}}); },
       "[endgame 6]", ElsfkLayoutMode::Endgame, 6, Damage::FirstKept},
      {"rows before the first section",
       [](Fixture& f) { f.insert(f.begin(), {"", {"1111000000"}}); }, "outside any section",
       ElsfkLayoutMode::Level, 1, Damage::Untouched},
  };
  return list;
}

const ElsfkLayout& entry(const ElsfkDefine& d, ElsfkLayoutMode mode, int number) {
  // The Level case leaves the switch for the return at the end, so every path returns a value
  // without a default label that would hide a mode added later from compiler warnings.
  switch (mode) {
    case ElsfkLayoutMode::Endgame: return d.endgameLayout(number);
    case ElsfkLayoutMode::Challenge: return d.challengeLayout(number);
    case ElsfkLayoutMode::Level: break;
  }
  return d.levelLayout(number);
}

TEST(ElsfkLayoutLoader, DamagedSectionGetsOneLogLineAndAFallback) {
  for (const Damage& damage : damages()) {
    SCOPED_TRACE(damage.name);
    // Every damage starts from an untouched fixture and gets its own ElsfkDefine below, since
    // entries once filled are not replaced by a later load.
    const Fixture intact = fullFixture();
    Fixture f = intact;
    damage.apply(f);
    LayoutFixtureFile file(render(f));
    ElsfkDefine define(file.path());
    eng::LogCapture log;
    fillAll(define);

    // Must be an ASSERT, because the next check reads lines[0].
    ASSERT_EQ(log.lines.size(), 1u) << log.all();
    EXPECT_NE(log.lines[0].find(damage.mentions), std::string::npos) << log.all();

    const ElsfkLayout& got = entry(define, damage.mode, damage.number);
    // Rebuilds the fixture header, such as "[endgame 6]", from the mode's name in the rules, so
    // those names have to match the words fullFixture writes.
    const std::string header = std::string("[") + elsfkLayoutRules(damage.mode).name + " " +
                               std::to_string(damage.number) + "]";
    // A second copy is needed because section takes a fixture it may change, while intact is
    // const.
    Fixture original = intact;
    switch (damage.expect) {
      case Damage::StandIn: {
        const ElsfkLevelInfo& info = define.levelInfo(damage.number);
        EXPECT_EQ(got, ElsfkDefine::standInLevelLayout(info));
        EXPECT_EQ(specials(got), info.goal);
        break;
      }
      case Damage::Empty: EXPECT_TRUE(got.empty()); break;
      case Damage::FirstKept:
      case Damage::Untouched: EXPECT_EQ(got, section(original, header).rows); break;
    }
    // Everything else still comes from the file.
    size_t fromFile = 0;
    for (const FixtureSection& s : intact) {
      for (ElsfkLayoutMode mode : {ElsfkLayoutMode::Level, ElsfkLayoutMode::Endgame, ElsfkLayoutMode::Challenge}) {
        for (int n = 1; n <= elsfkLayoutRules(mode).entries; ++n) {
          std::string h = std::string("[") + elsfkLayoutRules(mode).name + " " + std::to_string(n) + "]";
          // Each intact section matches one mode and number at most, so it adds at most one to the
          // count.
          if (h == s.header && entry(define, mode, n) == s.rows) ++fromFile;
        }
      }
    }
    bool hitsEntry = damage.expect == Damage::StandIn || damage.expect == Damage::Empty;
    EXPECT_EQ(fromFile, intact.size() - (hitsEntry ? 1 : 0));
  }
}

TEST(ElsfkLayoutLoader, UnreadableFileGivesStandInsAndEmptyBoardsWithAFewLogLines) {
  ElsfkDefine define("/nonexistent/elsfk/layouts.txt");
  eng::LogCapture log;
  fillAll(define);
  // The missing file once, then one line per mode.
  EXPECT_LE(log.lines.size(), 4u) << log.all();
  EXPECT_GE(log.lines.size(), 3u) << log.all();
  for (const ExpectedLevel& e : kExpectedLevels) {
    const ElsfkLayout& rows = define.levelLayout(e.level);
    if (e.rowsGoal) {
      EXPECT_TRUE(rows.empty()) << "level " << e.level;
      continue;
    }
    EXPECT_EQ(specials(rows), e.goal) << "level " << e.level;
    for (const std::string& r : rows) {
      EXPECT_EQ(r.size(), 10u);
      EXPECT_NE(r.find('0'), std::string::npos) << "a stand-in row must not be full";
    }
  }
  EXPECT_TRUE(define.endgameLayouts().empty());
  EXPECT_TRUE(define.challengeLayouts().empty());
}

TEST(ElsfkLayoutLoader, FillingAgainChangesNothingAndLogsNothing) {
  Fixture f = fullFixture();
  section(f, "[level 7]").rows[0] = "bad";
  LayoutFixtureFile file(render(f));
  ElsfkDefine define(file.path());
  fillAll(define);
  // The three tables are copied by value; the later fills cannot change these snapshots.
  const ElsfkLayoutTable level = define.levelLayouts();
  const ElsfkLayoutTable endgame = define.endgameLayouts();
  const ElsfkLayoutTable challenge = define.challengeLayouts();
  // Even when the file changes on disk in between: entries are never replaced.
  std::ofstream(file.path(), std::ios::binary) << render(fullFixture());
  // Starts only after the first fill, which logs the bad row.
  eng::LogCapture log;
  fillAll(define);
  fillAll(define);
  EXPECT_TRUE(log.lines.empty()) << log.all();
  EXPECT_EQ(define.levelLayouts(), level);
  EXPECT_EQ(define.endgameLayouts(), endgame);
  EXPECT_EQ(define.challengeLayouts(), challenge);
}

// Covers numbers just past each table, far past it, zero and negative. Unlike levelInfo, which
// logs and answers with the nearest level, a layout lookup gives an empty board in silence.
TEST(ElsfkLayoutLoader, NumberWithoutAnEntryGivesAnEmptyBoard) {
  LayoutFixtureFile file(render(fullFixture()));
  ElsfkDefine define(file.path());
  fillAll(define);
  eng::LogCapture log;
  EXPECT_TRUE(define.endgameLayout(21).empty());
  EXPECT_TRUE(define.endgameLayout(1000).empty());
  EXPECT_TRUE(define.levelLayout(0).empty());
  EXPECT_TRUE(define.levelLayout(81).empty());
  EXPECT_TRUE(define.challengeLayout(16).empty());
  EXPECT_TRUE(define.challengeLayout(-1).empty());
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST(ElsfkLayoutLoader, ModesFillOnlyWhenAsked) {
  LayoutFixtureFile file(render(fullFixture()));
  ElsfkDefine define(file.path());
  EXPECT_TRUE(define.levelLayouts().empty());
  // addCJLevel must fill the endgame table and leave the other two empty.
  define.addCJLevel();
  EXPECT_TRUE(define.levelLayouts().empty());
  EXPECT_TRUE(define.challengeLayouts().empty());
  EXPECT_EQ(define.endgameLayouts().size(), 20u);
}

}  // namespace
