/*
 * Checks the settings store from typed values in memory to a SQLite file that must survive damage
 * and a killed writer. A write is visible at once in the store that made it, but another store on
 * the same directory sees it after a commit through flush, endFrame or close. The disk tests
 * therefore reopen the store or open a second one to learn what was really saved. Log capture
 * usually starts just before the step being tested, so that the number of lines can be checked
 * exactly.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/tests/settings_test_support.h"

namespace {
namespace fs = std::filesystem;
using namespace settings_test;

// Compares the bytes because == calls -0.0 and 0.0 equal and would miss a lost sign.
template <typename T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// ---------------------------------------------------------------------------
// Values: types, defaults, text form

TEST(SettingsValues, MissingKeysGiveTheDefault) {
  // This store is never opened, so the getters must work without a file behind them.
  eng::Settings s;
  EXPECT_EQ(s.getInt("none", 17), 17);
  EXPECT_EQ(s.getBool("none", true), true);
  EXPECT_EQ(s.getFloat("none", 2.5f), 2.5f);
  EXPECT_EQ(s.getDouble("none", -1.25), -1.25);
  EXPECT_EQ(s.getString("none", "fallback"), "fallback");
  // With no default given, a missing number reads as 0 and a missing string as empty.
  EXPECT_EQ(s.getInt("none"), 0);
  EXPECT_EQ(s.getString("none"), "");
  EXPECT_FALSE(s.has("none"));
}

TEST(SettingsValues, ValuesAreKeptAsText) {
  eng::Settings s;
  // Each case writes through a typed setter, and text is what getString must then return for the
  // key.
  struct Case {
    std::function<void()> write;
    const char* key;
    const char* text;
  };
  // 0.1f must be stored as "0.1", the short text that reads back to the same float. Widening it to
  // a double first would give 0.10000000149011612.
  const Case cases[] = {
      {[&] { s.setInt("i", 1); }, "i", "1"},
      {[&] { s.setInt("neg", -42); }, "neg", "-42"},
      {[&] { s.setBool("t", true); }, "t", "true"},
      {[&] { s.setBool("f", false); }, "f", "false"},
      {[&] { s.setFloat("half", 0.5f); }, "half", "0.5"},
      {[&] { s.setFloat("tenth", 0.1f); }, "tenth", "0.1"},
      {[&] { s.setDouble("d", 0.1); }, "d", "0.1"},
      {[&] { s.setString("s", "中文 text"); }, "s", "中文 text"},
  };
  for (const Case& c : cases) {
    c.write();
    EXPECT_EQ(s.getString(c.key), c.text) << c.key;
    EXPECT_TRUE(s.has(c.key));
  }

  // And text written as text reads as the other types.
  s.setString("n", "7");
  EXPECT_EQ(s.getInt("n", -1), 7);
  EXPECT_EQ(s.getDouble("n", -1), 7.0);
  // Booleans are written as words, but "1" and "0" are understood as well when read.
  s.setString("b", "1");
  EXPECT_TRUE(s.getBool("b", false));
  s.setString("b", "0");
  EXPECT_FALSE(s.getBool("b", true));
  s.setString("x", "2.5");
  EXPECT_EQ(s.getFloat("x"), 2.5f);
  s.setString("big", "1e300");
  EXPECT_EQ(s.getDouble("big"), 1e300);

  s.erase("i");
  EXPECT_FALSE(s.has("i"));
  EXPECT_EQ(s.getInt("i", 5), 5);
}

TEST(SettingsValues, NumbersReadBackExactlyFromDisk) {
  const int ints[] = {0, 1, -1, INT_MAX, INT_MIN};
  // Values that a careless text form would spoil: thirds that need all their digits, both ends of
  // the range, the smallest subnormal, negative zero and the infinities.
  const float floats[] = {0.1f,         1.0f / 3.0f, FLT_MAX,     -FLT_MAX, FLT_MIN,
                          FLT_TRUE_MIN, -0.0f,       16777215.0f, INFINITY, -INFINITY};
  const double doubles[] = {0.1,          1.0 / 3.0, DBL_MAX, -DBL_MAX, DBL_MIN,
                            DBL_TRUE_MIN, -0.0,      M_PI,    1e-300,   INFINITY};
  TempDir dir;
  {
    // The inner scope ends this store, which commits and closes it, so the one below has to read
    // from the file.
    eng::Settings s;
    ASSERT_TRUE(s.open(dir.path()));
    for (size_t i = 0; i < std::size(ints); ++i) s.setInt(numbered("i", i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) s.setFloat(numbered("f", i), floats[i]);
    for (size_t i = 0; i < std::size(doubles); ++i) s.setDouble(numbered("d", i), doubles[i]);
    s.setFloat("fnan", NAN);
    s.setDouble("dnan", NAN);
  }
  eng::LogCapture logs;
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  // 99 is not among the stored numbers, so a key that went missing cannot pass by way of its
  // default.
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s.getInt(numbered("i", i), 99), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    float back = s.getFloat(numbered("f", i), 99.0f);
    EXPECT_TRUE(sameBits(back, floats[i])) << floats[i] << " read back as " << back;
  }
  for (size_t i = 0; i < std::size(doubles); ++i) {
    double back = s.getDouble(numbered("d", i), 99.0);
    EXPECT_TRUE(sameBits(back, doubles[i])) << doubles[i] << " read back as " << back;
  }
  // NaN is not equal to itself and its exact bits are not compared, so it is enough that it is
  // still NaN and not the default 0.
  EXPECT_TRUE(std::isnan(s.getFloat("fnan", 0)));
  EXPECT_TRUE(std::isnan(s.getDouble("dnan", 0)));
  EXPECT_TRUE(logs.lines.empty());
}

TEST(SettingsValues, MalformedValueGivesTheDefaultWithOneLogLine) {
  // Each reader returns whether it gave back its default.
  enum class As { Int, Bool, Float, Double };
  struct Case {
    const char* stored;
    // Which getter reads the text, since the same text can be good for one type and bad for
    // another.
    As as;
  };
  // Some of these are plain numbers just out of range: 2147483648 is one past the largest int,
  // 1e39 is past float and 1e400 past double. Others would get by a lenient parser, such as a
  // leading space, a trailing letter, hexadecimal or a decimal comma.
  const Case cases[] = {
      {"abc", As::Int},
      {"12x", As::Int},
      {"", As::Int},
      {" 12", As::Int},
      {"1.5", As::Int},
      {"2147483648", As::Int},
      {"-2147483649", As::Int},
      {"99999999999999999999", As::Int},
      {"maybe", As::Bool},
      {"TRUE", As::Bool},
      {"2", As::Bool},
      {"", As::Bool},
      {"1e39", As::Float},
      {"x1", As::Float},
      {"1.0f", As::Float},
      {"0x10", As::Float},
      {"", As::Float},
      {"1e400", As::Double},
      {"--1", As::Double},
      {"1,5", As::Double},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    eng::Settings s;
    s.setString("bad_key", c.stored);
    // Capturing starts after the write, so the one line counted below comes from reading.
    eng::LogCapture logs;
    auto readGivesDefault = [&] {
      switch (c.as) {
        case As::Int:
          return s.getInt("bad_key", 4321) == 4321;
        case As::Bool:
          // Either boolean could be a real stored value, so one read proves nothing. Getting back
          // true and then false, as asked each time, shows that the default was used. The pair of
          // reads must still log one line between them.
          return s.getBool("bad_key", true) && !s.getBool("bad_key", false);
        case As::Float:
          return s.getFloat("bad_key", 8.5f) == 8.5f;
        case As::Double:
          return s.getDouble("bad_key", -3.25) == -3.25;
      }
      return false;
    };
    EXPECT_TRUE(readGivesDefault());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("\"bad_key\""), std::string::npos) << logs.lines[0];

    // Reading it again (as a game does every frame) does not repeat the line...
    EXPECT_TRUE(readGivesDefault());
    EXPECT_EQ(logs.lines.size(), 1u);
    // ...but a newly written bad value is reported again.
    s.setString("bad_key", std::string(c.stored) + "?");
    // The added mark keeps the text malformed but makes it differ from the old one, so the store
    // sees a real change.
    EXPECT_TRUE(readGivesDefault());
    EXPECT_EQ(logs.lines.size(), 2u);
  }
}

TEST(SettingsValues, ProcessWideStoreWorksInMemoryBeforeOpen) {
  eng::Settings& s = eng::settings();
  EXPECT_EQ(&s, &eng::settings());
  EXPECT_FALSE(s.onDisk());
  s.setInt("settings_test_process_wide", 3);
  EXPECT_EQ(eng::settings().getInt("settings_test_process_wide", 0), 3);
  // A store that was never asked to use a disk has nothing to fail at: flush succeeds and clears
  // what was pending. After a failed open the same call returns false.
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(s.hasPending());
  // This store outlives the test, so the key is taken out again.
  s.erase("settings_test_process_wide");
}

// ---------------------------------------------------------------------------
// The store on disk

TEST(SettingsStore, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  // The explicit length keeps the zero byte in the middle; built from a plain C string, this would
  // end after "a".
  std::string nul("a\0b", 3);
  // Keys and values that would break SQL put together from text, or code that stops at a zero byte
  // or treats empty as absent. They must all come back unchanged.
  const std::map<std::string, std::string> expected = {
      {"mallow_level", "12"},
      {"flag", "true"},
      {"'; DROP TABLE settings; --", "\"); DELETE FROM settings; --"},
      {"名字", "玩家一号"},
      {"", "empty key"},
      {"empty value", ""},
      {nul, nul},
      {"long", std::string(100000, 'z')},
  };
  {
    eng::Settings s;
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.filePath(), dir.file("settings.db"));
    for (const auto& [key, value] : expected) s.setString(key, value);
    s.setInt("erased", 1);
    // Committing "erased" first means the erase has to remove a row from the file, not just cancel
    // a write that was still pending.
    EXPECT_TRUE(s.flush());
    s.erase("erased");
    s.setString("flag", "false");
    // Of several writes to one key before a commit, the last must win, even when it returns to the
    // value already on disk.
    s.setString("flag", "true");
    // No flush: closing commits what is pending.
  }
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  EXPECT_EQ(s.all(), expected);
  s.close();
  EXPECT_FALSE(s.onDisk());
  // Closing also empties the values in memory, so nothing from one file can leak into the next one
  // opened.
  EXPECT_TRUE(s.all().empty());
}

TEST(SettingsStore, FlushCommitsPendingWritesAtOnce) {
  TempDir dir;
  eng::Settings writer;
  ASSERT_TRUE(writer.open(dir.path()));
  writer.setInt("coins", 5);
  EXPECT_EQ(writer.getInt("coins"), 5);  // visible at once in the store itself
  EXPECT_TRUE(writer.hasPending());
  {
    eng::Settings reader;
    ASSERT_TRUE(reader.open(dir.path()));
    EXPECT_FALSE(reader.has("coins"));  // not on disk before the commit
  }
  // The end of a frame commits by itself, so a game need not call flush after each change.
  writer.endFrame();
  EXPECT_FALSE(writer.hasPending());
  {
    eng::Settings reader;
    ASSERT_TRUE(reader.open(dir.path()));
    EXPECT_EQ(reader.getInt("coins"), 5);
  }
  // An erase is a pending change like any other and reaches the file with the next commit.
  writer.erase("coins");
  EXPECT_TRUE(writer.flush());
  eng::Settings reader;
  ASSERT_TRUE(reader.open(dir.path()));
  EXPECT_FALSE(reader.has("coins"));
}

TEST(SettingsStore, RewritingTheSameValueLeavesNothingPending) {
  TempDir dir;
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  s.setInt("level", 3);
  s.setBool("music", true);
  ASSERT_TRUE(s.flush());
  s.setInt("level", 3);
  s.setBool("music", true);
  // The number 3 and the string "3" are the same stored text, so writing one over the other
  // changes nothing. Erasing a key that was never set is no change either.
  s.setString("level", "3");
  s.erase("never_set");
  EXPECT_FALSE(s.hasPending());
  s.setInt("level", 4);
  EXPECT_TRUE(s.hasPending());
}

TEST(SettingsStore, FailedCommitKeepsTheChangesAndRetries) {
  TempDir dir;
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  s.setInt("score", 1);
  ASSERT_TRUE(s.flush());

  // Another connection holds the write lock, so the commit cannot happen.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(s.filePath().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock right away, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  eng::LogCapture logs;
  s.setInt("score", 2);
  EXPECT_FALSE(s.flush());
  // The change stays both readable and pending, so a later flush can write it without the caller
  // setting it again.
  EXPECT_TRUE(s.hasPending());
  EXPECT_EQ(s.getInt("score"), 2);
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_NE(logs.lines[0].find("cannot write"), std::string::npos) << logs.lines[0];

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(s.flush());
  EXPECT_FALSE(s.hasPending());
  // Reopening makes the check below read the file and not the value still held in memory.
  s.close();
  ASSERT_TRUE(s.open(dir.path()));
  EXPECT_EQ(s.getInt("score"), 2);
}

TEST(SettingsStore, OpenCreatesMissingDirectories) {
  TempDir dir;
  const std::string deep = dir.file("a/b/c");
  eng::Settings s;
  ASSERT_TRUE(s.open(deep));
  EXPECT_TRUE(s.onDisk());
  // None of the three levels existed before, so open has to make the whole path, not just its last
  // part.
  EXPECT_EQ(s.filePath(), deep + "/settings.db");
  s.setInt("k", 1);
  ASSERT_TRUE(s.flush());
  EXPECT_TRUE(fs::is_regular_file(deep + "/settings.db"));
}

TEST(SettingsStore, DirectoryThatCannotBeMadeGivesAnInMemoryStoreThatFailsAtClose) {
  TempDir dir;
  writeBytes(dir.file("plain_file"), "not a directory");
  // Two ways to fail: a path that leads through a plain file, where no directory can be made, and
  // an empty path.
  for (const std::string& where : {dir.file("plain_file/data"), std::string()}) {
    SCOPED_TRACE("dir \"" + where + "\"");
    eng::LogCapture logs;
    eng::Settings s;
    EXPECT_FALSE(s.open(where));
    EXPECT_FALSE(s.onDisk());
    EXPECT_EQ(s.filePath(), "");
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("in memory"), std::string::npos) << logs.lines[0];
    // The failed open leaves a store that still works in memory, but the loss of this change must
    // be reported when it closes.
    s.setInt("k", 9);
    EXPECT_FALSE(s.flush()) << "a store that was never opened cannot keep a change";
    EXPECT_EQ(s.getInt("k"), 9);
    EXPECT_FALSE(s.close());
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_NE(logs.lines[1].find("1 change could not be saved"), std::string::npos) << logs.lines[1];
  }
  // Asked for as such, a store in memory drops its changes without a word.
  eng::LogCapture logs;
  eng::Settings s;
  s.openInMemory();
  s.setInt("k", 9);
  EXPECT_TRUE(s.close());
  EXPECT_TRUE(logs.lines.empty());
}

// ---------------------------------------------------------------------------
// Unusable files

// A store of several pages, checkpointed into the main file by the close.
void writeManyPages(const std::string& dir) {
  eng::Settings s;
  ASSERT_TRUE(s.open(dir));
  // 300 values of 500 bytes come to 150,000, more than 36 pages of 4096. The cases below need that
  // many to cut or damage one part and leave others whole.
  for (int i = 0; i < 300; ++i) s.setString(numbered("key", i), std::string(500, 'a' + i % 26));
}

TEST(SettingsRecovery, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    // Prepares the directory so that open finds a file it cannot use.
    std::function<void(const TempDir&)> make;
  };
  const Case cases[] = {
      {"garbage bytes with a log beside it",
       [](const TempDir& d) {
         // A fixed seed gives the same garbage on each run, so a failure can be repeated.
         std::mt19937 rng(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(rng());
         writeBytes(d.file("settings.db"), bytes);
         writeBytes(d.file("settings.db-wal"), "stale log");
       }},
      {"truncated database",
       [](const TempDir& d) {
         writeManyPages(d.path());
         // Integer division rounds half the size down to a whole page: 101 pages are 413696 bytes,
         // half is 206848, and the file is cut to 204800, or 50 pages. It then ends cleanly on a
         // page boundary and is wrong only in having too few pages.
         fs::resize_file(d.file("settings.db"),
                         fs::file_size(d.file("settings.db")) / 2 / 4096 * 4096);
       }},
      {"truncated inside the header",
       [](const TempDir& d) {
         writeManyPages(d.path());
         // The header of a SQLite file is 100 bytes long, so 60 cuts it short.
         fs::resize_file(d.file("settings.db"), 60);
       }},
      {"damaged page",
       [](const TempDir& d) {
         writeManyPages(d.path());
         std::string bytes = readBytes(d.file("settings.db"));
         ASSERT_GT(bytes.size(), 5u * 4096);
         // Overwrites the fourth page, bytes 12288 to 16383. The header and the file size stay
         // right, so the damage shows only when the pages themselves are examined. The size check
         // above keeps the range inside the file.
         std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 4 * 4096, '\x5a');
         writeBytes(d.file("settings.db"), bytes);
       }},
      {"table and index disagree",
       [](const TempDir& d) {
         writeManyPages(d.path());
         std::string bytes = readBytes(d.file("settings.db"));
         size_t at = bytes.find("key123");  // in the table or in its index, not both
         ASSERT_NE(at, std::string::npos);
         // Turns one copy of "key123" into "kez123". The page is still well formed, so the fault
         // comes to light only by comparing the table with its index.
         bytes[at + 2] = 'z';
         writeBytes(d.file("settings.db"), bytes);
       }},
      {"settings table of another shape",
       [](const TempDir& d) {
         // A sound database with a table of the right name but the wrong columns: being valid
         // SQLite is not enough to be accepted.
         rawSql(
             d.file("settings.db"),
             "CREATE TABLE settings (a INTEGER, b BLOB); INSERT INTO settings VALUES (1, x'00')");
       }},
      {"someone else's database",
       [](const TempDir& d) {
         rawSql(d.file("settings.db"), "CREATE TABLE scores (who TEXT, points INTEGER)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir);
    // Read before open, because open renames the file; this copy later proves that what was moved
    // aside is what was found.
    const std::string original = readBytes(dir.file("settings.db"));
    const bool hadLog = fs::exists(dir.file("settings.db-wal"));

    eng::LogCapture logs;
    eng::Settings s;
    // Starting afresh counts as success: the store is on disk and usable, and the one log line
    // tells where the old file went.
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_TRUE(s.onDisk());
    EXPECT_TRUE(s.all().empty());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("moved it aside"), std::string::npos) << logs.lines[0];

    const auto aside = movedAside(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(logs.lines[0].find(aside[0]), std::string::npos) << logs.lines[0];
    EXPECT_TRUE(readBytes(aside[0]) == original) << "the file moved aside is not the one found";
    if (hadLog) {
      // A stale log never stays beside the fresh store: it goes with its file,
      // unless the database engine already dropped it as unusable.
      const std::string log = dir.file("settings.db-wal");
      EXPECT_TRUE(!fs::exists(log) || readBytes(log) != "stale log");
    }

    s.setInt("fresh", 1);
    ASSERT_TRUE(s.flush());
    s.close();
    ASSERT_TRUE(s.open(dir.path()));
    EXPECT_EQ(s.getInt("fresh"), 1);
    // Opening the fresh store again must not set off another rescue, so the count stays at one.
    EXPECT_EQ(logs.lines.size(), 1u);
  }
}

TEST(SettingsRecovery, SecondCorruptionInTheSameSecondKeepsTheFirstCopy) {
  TempDir dir;
  for (const char* junk : {"first junk", "second junk"}) {
    // The store of the round before is already closed here, so its fresh file can be overwritten.
    // The filler letter, f or s, tells the two copies apart later.
    writeBytes(dir.file("settings.db"), std::string(4096, junk[0]) + junk);
    eng::LogCapture logs;
    eng::Settings s;
    ASSERT_TRUE(s.open(dir.path()));
  }
  auto aside = movedAside(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  // A set, because the order in which the two files are listed does not matter.
  std::set<std::string> contents = {readBytes(aside[0]), readBytes(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{std::string(4096, 'f') + "first junk",
                                             std::string(4096, 's') + "second junk"}));
}

// ---------------------------------------------------------------------------
// Durability against the process being killed

// Writes and commits a rising counter (and a key per value) until killed; reports
// each committed value on fd.
[[noreturn]] void writeCountersUntilKilled(const std::string& dir, int fd) {
  // Runs in the forked child, so each failure leaves through _exit, which skips the exit handlers
  // copied from the test process. The codes 2, 3 and 4 tell the parent whether opening, committing
  // or reporting failed.
  eng::Settings s;
  if (!s.open(dir)) _exit(2);
  // Going on from the saved counter keeps the numbers rising from round to round, so each reported
  // value is new.
  int n = s.getInt("counter", 0);
  std::string fill(1500, 'x');
  for (;;) {
    ++n;
    s.setInt("counter", n);
    s.setInt(numbered("n", n), n);
    // Changes one letter of the filler on each pass, so the long value differs and has to be
    // written again. For n = 27, position 27 becomes 'b'.
    fill[static_cast<size_t>(n) % fill.size()] = static_cast<char>('a' + n % 26);
    s.setString("fill", fill);
    if (!s.flush()) _exit(3);
    // Reporting comes after the commit, so a number in the pipe is a promise that it is on disk. A
    // write this small to a pipe is never split, so a kill cannot leave half a number.
    if (write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
  }
}

TEST(SettingsDurability, CommittedValuesSurviveSigkillAtRandomMoments) {
  TempDir dir;
  const unsigned seed = std::random_device{}();
  // The seed is shown on failure so the same delays can be used again, although the timing of the
  // two processes still varies.
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::set<int> committed;  // every value a child reported, over all rounds

  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      writeCountersUntilKilled(dir.path(), fds[1]);
    }
    // The parent must close its own copy of the writing end, or the read that drains the pipe
    // after the kill would never see its end and would wait forever.
    close(fds[1]);
    auto take = [&](bool once) {
      int n = 0;
      // The read blocks until the writer reports a number or has gone. With once set this waits
      // for the first commit of the round; without it everything left in the pipe is collected.
      while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
        committed.insert(n);
        if (once) return;
      }
    };
    // Most rounds kill the writer in its loop; every third one may catch it
    // opening the store and recovering the log the last one left.
    if (round % 3 != 0) take(true);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Ending by any other way than the kill means that the child gave up by itself, and the status
    // then carries its exit code.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with status " << status;
    // What the child wrote before it died is still in the pipe, so this picks up the commits
    // reported between the first one and the kill.
    take(false);
    close(fds[0]);

    eng::LogCapture logs;
    eng::Settings s;
    ASSERT_TRUE(s.open(dir.path()));
    // A log left behind by a killed writer is an ordinary thing to recover from, so open must not
    // report it.
    EXPECT_TRUE(logs.lines.empty()) << logs.lines.front();
    // The set is sorted, so its last element is the highest number reported so far.
    int last = committed.empty() ? 0 : *committed.rbegin();
    // Not an exact match: the kill may fall between a commit and its report, which leaves the file
    // ahead of what the parent knows.
    EXPECT_GE(s.getInt("counter"), last);
    int missing = 0;
    // Adds one for each number whose own key is lost or wrong. Numbers from all earlier rounds are
    // checked again, so a later recovery cannot drop older commits unnoticed.
    for (int n : committed) missing += s.getInt(numbered("n", n), -1) != n;
    EXPECT_EQ(missing, 0) << "of " << committed.size() << " committed values";
  }
  EXPECT_TRUE(movedAside(dir.path()).empty());
  // Guards against a test that proves nothing. Of the 16 rounds, ten wait for a report before the
  // kill, so at least ten different numbers are expected.
  EXPECT_GT(committed.size(), 8u);
}

}  // namespace
