// The settings store against a real file that misbehaves: too few handles, no
// permission, a read-only place, a full disk, a lock held elsewhere. Progress on
// disk is never thrown away and every change that is lost is said so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/settings.h"
#include "engine/testing/fault_injection.h"
#include "engine/tests/settings_test_support.h"

namespace {
using namespace settings_test;
using namespace testing_faults;

// A store holding the player's progress, closed and checkpointed.
void writeProgress(const TempDir& dir) {
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  s.setInt("coins", 12);
  s.setInt("level", 4);
}

void expectProgress(const TempDir& dir, int coins = 12) {
  eng::Settings s;
  eng::LogCapture quiet;
  ASSERT_TRUE(s.open(dir.path()));
  EXPECT_TRUE(s.writable());
  EXPECT_EQ(s.getInt("coins"), coins);
  EXPECT_EQ(s.getInt("level"), 4);
}

bool mentions(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// A fault put in place before the store is opened; it returns how to undo it.
using Fault = std::function<std::function<void()>(const TempDir&)>;

std::function<void()> chmodUntilUndone(const std::string& path, mode_t mode) {
  struct stat st{};
  stat(path.c_str(), &st);
  chmod(path.c_str(), mode);
  return [path, old = st.st_mode & 07777] { chmod(path.c_str(), old); };
}

struct FaultCase {
  const char* name;
  bool needsPermissions;
  Fault fault;
  int coins = 12;  // as found once the fault is undone
};

// For each case: a store holding the player's progress, the fault put in place,
// then `open` (which must undo the fault), then proof that the file is as it was
// and the progress still in it. Cases that need permissions to count are skipped,
// and said, where they cannot.
template <size_t N>
void forEachFault(const FaultCase (&cases)[N],
                  const std::function<void(const FaultCase&, const TempDir&, const std::function<void()>& undo)>& open) {
  std::string skipped;
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeProgress(dir);
    const std::string before = readBytes(dir.file("settings.db"));
    ObeyPermissions permissions;
    if (c.needsPermissions && !permissions.works()) {
      skipped += std::string(" \"") + c.name + "\"";
      continue;
    }
    open(c, dir, c.fault(dir));
    EXPECT_TRUE(movedAside(dir.path()).empty());
    EXPECT_TRUE(readBytes(dir.file("settings.db")) == before);
    expectProgress(dir, c.coins);
  }
  if (!skipped.empty()) GTEST_SKIP() << kNoPermissions << skipped;
}

// ---------------------------------------------------------------------------

TEST(SettingsFaults, StoreThatCannotBeOpenedIsLeftAsItIs) {
  const FaultCase cases[] = {
      {"too few file handles", false,
       [](const TempDir&) { return lowerUntilUndone(RLIMIT_NOFILE, firstFreeDescriptor()); }},
      {"no permission to read it", true,
       [](const TempDir& d) { return chmodUntilUndone(d.file("settings.db"), 0); }},
      {"its log cannot be read", true,
       [](const TempDir& d) {
         // A log of commits not yet copied into the main file.
         sqlite3* db = nullptr;
         sqlite3_open(d.file("settings.db").c_str(), &db);
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         sqlite3_exec(db, "UPDATE settings SET value = '13' WHERE key = 'coins'", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
         EXPECT_TRUE(fs::exists(d.file("settings.db-wal")));
         return chmodUntilUndone(d.file("settings.db-wal"), 0);
       },
       13},  // the commit in the log is progress too
  };
  forEachFault(cases, [](const FaultCase&, const TempDir& dir, const std::function<void()>& undo) {
    eng::LogCapture logs;
    eng::Settings s;
    const bool opened = s.open(dir.path());
    undo();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(s.onDisk());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_TRUE(mentions(logs.lines[0], "left as it is")) << logs.lines[0];
    s.setInt("coins", 0);  // lives in memory only: the file is not touched
    EXPECT_FALSE(s.close()) << "a change that was not kept passed for saved";
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_TRUE(mentions(logs.lines[1], "1 change could not be saved")) << logs.lines[1];
    EXPECT_TRUE(mentions(logs.lines[1], "\"coins\"")) << logs.lines[1];
  });
}

TEST(SettingsFaults, SomethingElseInTheStoresPlaceIsNotMovedAside) {
  TempDir dir;
  fs::create_directory(dir.file("settings.db"));
  writeBytes(dir.file("settings.db/keep"), "someone's file");
  eng::LogCapture logs;
  eng::Settings s;
  EXPECT_FALSE(s.open(dir.path()));
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_TRUE(mentions(logs.lines[0], "not a regular file")) << logs.lines[0];
  EXPECT_EQ(readBytes(dir.file("settings.db/keep")), "someone's file");
  EXPECT_TRUE(movedAside(dir.path()).empty());
}

TEST(SettingsFaults, StoreThatCanBeReadButNotWrittenIsReadWithOneLine) {
  const FaultCase cases[] = {
      {"read-only file", true,
       [](const TempDir& d) { return chmodUntilUndone(d.file("settings.db"), 0444); }},
      {"read-only directory", true,
       [](const TempDir& d) { return chmodUntilUndone(d.path(), 0555); }},
      {"full disk at start", false,
       [](const TempDir&) {
         auto disk = std::make_shared<FullDisk>(0);
         return [disk]() mutable { disk.reset(); };
       }},
  };
  forEachFault(cases, [](const FaultCase&, const TempDir& dir, const std::function<void()>& undo) {
    eng::LogCapture logs;
    eng::Settings s;
    EXPECT_TRUE(s.open(dir.path()));
    EXPECT_TRUE(s.onDisk());
    EXPECT_FALSE(s.writable());
    EXPECT_EQ(s.getInt("coins"), 12);  // the player sees their progress
    EXPECT_EQ(s.getInt("level"), 4);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_TRUE(mentions(logs.lines[0], "changes will not be kept")) << logs.lines[0];

    s.setInt("coins", 20);
    EXPECT_EQ(s.getInt("coins"), 20);
    for (int frame = 0; frame < 3 * eng::Settings::kRetryFrames; ++frame) s.endFrame();
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(logs.lines.size(), 1u) << logs.lines.back();
    EXPECT_FALSE(s.close());
    undo();
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_TRUE(mentions(logs.lines[1], "1 change could not be saved")) << logs.lines[1];
    EXPECT_TRUE(mentions(logs.lines[1], "\"coins\"")) << logs.lines[1];
  });
}

TEST(SettingsFaults, FullDiskKeepsWhatFitsAndNamesWhatIsLostAtClose) {
  TempDir dir;
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  s.setInt("gold_coin", 5);
  ASSERT_TRUE(s.flush());
  eng::LogCapture logs;
  {
    // Room for a small commit, not for a large value.
    std::uintmax_t largest = std::max(fs::file_size(dir.file("settings.db")),
                                      fs::file_size(dir.file("settings.db-wal")));
    FullDisk disk(largest + 64 * 1024);
    s.setString("replay", std::string(1 << 20, 'r'));
    s.setInt("gold_coin", 7);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.getInt("gold_coin"), 7);
    {
      eng::Settings reader;
      ASSERT_TRUE(reader.open(dir.path()));
      EXPECT_EQ(reader.getInt("gold_coin"), 7) << "the balance waited for the value that cannot fit";
      EXPECT_FALSE(reader.has("replay"));
    }
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_TRUE(mentions(logs.lines[0], "tried again")) << logs.lines[0];
    for (int frame = 0; frame < 3 * eng::Settings::kRetryFrames; ++frame) s.endFrame();
    EXPECT_TRUE(s.hasPending());
    EXPECT_EQ(logs.lines.size(), 1u);  // one line while it keeps failing
    EXPECT_FALSE(s.close());
  }
  ASSERT_EQ(logs.lines.size(), 2u);
  EXPECT_TRUE(mentions(logs.lines[1], "1 change could not be saved")) << logs.lines[1];
  EXPECT_TRUE(mentions(logs.lines[1], "\"replay\"")) << logs.lines[1];
  ASSERT_TRUE(s.open(dir.path()));
  EXPECT_EQ(s.getInt("gold_coin"), 7);
  EXPECT_FALSE(s.has("replay"));
}

TEST(SettingsFaults, LockHeldElsewhereCostsAFrameOnlyAShortWait) {
  TempDir dir;
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(s.filePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  eng::LogCapture logs;
  s.setInt("score", 3);
  auto started = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 4 * eng::Settings::kRetryFrames; ++frame) s.endFrame();
  auto spent = std::chrono::steady_clock::now() - started;
  // Frames go on: the lock is waited for briefly and tried again later, not for
  // the seconds a single commit would otherwise wait.
  EXPECT_LT(spent, std::chrono::milliseconds(eng::Settings::kOpenBusyMs / 4));
  EXPECT_TRUE(s.hasPending());
  EXPECT_EQ(logs.lines.size(), 1u);

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  for (int frame = 0; frame <= eng::Settings::kRetryFrames && s.hasPending(); ++frame) s.endFrame();
  EXPECT_FALSE(s.hasPending());
  EXPECT_TRUE(s.close());
  ASSERT_TRUE(s.open(dir.path()));
  EXPECT_EQ(s.getInt("score"), 3);
}

TEST(SettingsFaults, EmptyFileIsReportedLikeAnyRepair) {
  TempDir dir;
  writeBytes(dir.file("settings.db"), "");
  eng::LogCapture logs;
  eng::Settings s;
  ASSERT_TRUE(s.open(dir.path()));
  EXPECT_TRUE(s.all().empty());
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_TRUE(mentions(logs.lines[0], "0 bytes")) << logs.lines[0];
  s.setInt("fresh", 1);
  EXPECT_TRUE(s.close());
  ASSERT_TRUE(s.open(dir.path()));
  EXPECT_EQ(s.getInt("fresh"), 1);
  EXPECT_EQ(logs.lines.size(), 1u);  // a store this run made is not "empty" next time
}

}  // namespace
