// The starhall binary itself: a run that could not do what it was asked says so
// in one line and exits non-zero.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/testing/temp_dir.h"

namespace {
namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string out, err;  // standard output, standard error
  std::string output;    // both, the output first
};

std::string readAndRemove(const fs::path& file) {
  std::ifstream in(file);
  std::string text(std::istreambuf_iterator<char>(in), {});
  fs::remove(file);
  return text;
}

// Runs starhall with `args`; files it writes cannot grow past `fileLimit` bytes
// (0: no limit), as on a full disk. Standard output goes to `stdoutTo` when given.
Outcome starhall(const std::vector<std::string>& args, rlim_t fileLimit = 0, const std::string& stdoutTo = "") {
  const fs::path out = fs::temp_directory_path() / ("starhall_cli_" + std::to_string(getpid()));
  const fs::path err = out.string() + ".err";
  pid_t pid = fork();
  if (pid == 0) {
    FILE* outSink = std::fopen(out.c_str(), "w");
    FILE* errSink = std::fopen(err.c_str(), "w");
    if (!outSink || !errSink) _exit(126);
    dup2(fileno(outSink), 1);
    dup2(fileno(errSink), 2);
    if (!stdoutTo.empty()) {
      FILE* to = std::fopen(stdoutTo.c_str(), "w");
      if (!to) _exit(126);
      dup2(fileno(to), 1);
    }
    if (fileLimit > 0) {
      // The default, which kills a process writing past the limit: starhall
      // itself must ignore it, so that the write fails and is reported instead.
      signal(SIGXFSZ, SIG_DFL);
      rlimit limit{fileLimit, fileLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv;
#if defined(STARHALL_EMULATOR)
    argv.push_back(const_cast<char*>(STARHALL_EMULATOR));  // a cross build's binary
#if defined(STARHALL_EMULATOR_ROOT)
    argv.push_back(const_cast<char*>("-L"));
    argv.push_back(const_cast<char*>(STARHALL_EMULATOR_ROOT));
#endif
#endif
    argv.push_back(const_cast<char*>(STARHALL_BINARY));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Outcome run;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status);
  }
  run.out = readAndRemove(out);
  run.err = readAndRemove(err);
  run.output = run.out + run.err;
  return run;
}

class StarhallRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    ASSERT_FALSE(dir_.empty());
  }
  std::string file(const std::string& name) const { return dir_ + "/" + name; }
  // Each script text in a file of its own, so that a table can name several.
  std::string script(const std::string& text) {
    const std::string name = file("script" + std::to_string(++scripts_) + ".txt");
    std::ofstream(name) << text;
    return name;
  }
  int scripts_ = 0;
  eng::TempDir temp_;
  std::string dir_;
};

TEST_F(StarhallRun, FailuresAreReportedWithANonZeroExit) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    rlim_t fileLimit;
    int exitCode;
    std::string said;
  };
  fs::create_directory(file("scripts"));
  const std::string data = file("data");
  // The store has room to start, not for a long replay; the balance still fits.
  const std::string bigValue =
      script("set replay string " + std::string(256 * 1024, 'r') + "\nset coins int 5\nwait 0.1\n");
  const Case cases[] = {
      {"an empty data directory", {"--headless", "--data-dir", ""}, 0, 2,
       "--data-dir needs a value"},
      {"a script that is a directory",
       {"--headless", "--data-dir", data, "--script", file("scripts")},
       0, 2, "is a directory"},
      {"a screenshot that does not fit on the disk",
       {"--headless", "--data-dir", data, "--screenshot", file("shot.png")},
       48 * 1024, 1, "cannot write " + file("shot.png")},
      {"progress that could not be saved",
       {"--headless", "--data-dir", data, "--script", bigValue},
       128 * 1024, 1, "1 change could not be saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(data, ec);
    Outcome run = starhall(c.args, c.fileLimit);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
  }
}

// Files a run is told to read or write that would block it, never end, or be
// destroyed by it are refused before anything runs, and a failed write leaves
// what was there.
TEST_F(StarhallRun, SpecialFilesAreRefusedAndNeverRemoved) {
  const std::string data = file("data");
  ASSERT_EQ(mkfifo(file("fifo").c_str(), 0600), 0);
  std::ofstream(file("long.txt")) << "wait 0.1\n" << std::string(2 << 20, '0');
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string said;
  };
  const Case cases[] = {
      {"a FIFO as the script", {"--headless", "--data-dir", data, "--script", file("fifo")}, 2,
       "cannot read the script " + file("fifo") + ": it is a FIFO"},
      {"a FIFO as the screenshot", {"--headless", "--data-dir", data, "--screenshot", file("fifo")}, 2,
       "cannot write the screenshot " + file("fifo") + ": it is a FIFO"},
      {"a FIFO to dump to", {"--headless", "--data-dir", data, "--script", script("dump " + file("fifo") + "\n")}, 1,
       "cannot write the dump: it is a FIFO"},
      {"a FIFO to shoot to", {"--headless", "--data-dir", data, "--script", script("shot " + file("fifo") + "\n")}, 1,
       "cannot write the screenshot: it is a FIFO"},
      {"a line without end", {"--headless", "--data-dir", data, "--script", file("long.txt")}, 1,
       "script line 2: longer than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome run = starhall(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
  }
  EXPECT_TRUE(fs::is_fifo(file("fifo")));

  // A full disk under a screenshot that was there before: the old one stays whole.
  std::ofstream(file("shot.png")) << "the old picture";
  Outcome full = starhall({"--headless", "--data-dir", data, "--screenshot", file("shot.png")}, 48 * 1024);
  EXPECT_EQ(full.exitCode, 1) << full.output;
  std::ifstream old(file("shot.png"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old picture");
  for (const auto& e : fs::directory_iterator(dir_)) {
    EXPECT_EQ(e.path().filename().string().find("shot.png."), std::string::npos) << "left beside it: " << e.path();
  }

  if (geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
  // Private nodes of the kinds of /dev/full and /dev/zero.
  ASSERT_EQ(mknod(file("full").c_str(), S_IFCHR | 0600, makedev(1, 7)), 0);
  ASSERT_EQ(mknod(file("zero").c_str(), S_IFCHR | 0600, makedev(1, 5)), 0);
  const Case devices[] = {
      {"a full device as the screenshot", {"--headless", "--data-dir", data, "--screenshot", file("full")}, 2,
       "cannot write the screenshot " + file("full") + ": it is a device"},
      {"a full device to shoot to", {"--headless", "--data-dir", data, "--script", script("shot " + file("full") + "\n")},
       1, "cannot write the screenshot: it is a device"},
      {"an endless device as the script", {"--headless", "--data-dir", data, "--script", file("zero")}, 2,
       "cannot read the script " + file("zero") + ": it is a device"},
  };
  for (const Case& c : devices) {
    SCOPED_TRACE(c.name);
    Outcome run = starhall(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
  }
  struct stat st{};
  ASSERT_EQ(stat(file("full").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device node was replaced";

  // Answers that cannot be printed fail the run that prints them.
  const std::vector<std::string> printing[] = {
      {"--headless", "--data-dir", data, "--script", script("set coins int 5\nget coins\n")},
      {"--monkey", "1", "--seconds", "2"},
  };
  for (const auto& args : printing) {
    SCOPED_TRACE(args[1]);
    Outcome run = starhall(args, 0, file("full"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("standard output"), std::string::npos) << run.output;
  }
}

// A store asked for and not had: play goes on, but the run names the file and
// the cause at start, and at the end the change it could not keep, and fails.
TEST_F(StarhallRun, AStoreThatCannotBeOpenedFailsTheRun) {
  const std::string play = script("set coins int 5\nwait 0.1\n");
  struct Case {
    const char* name;
    std::function<void(const std::string& dir)> make;  // puts the fault in place of the store's directory
    std::string cause;
    rlim_t fileLimit = 0;
    bool needsRoot = false;
  };
  const Case cases[] = {
      {"the data directory is a file", [](const std::string& d) { std::ofstream(d) << "x"; }, "cannot create the directory"},
      {"the data directory is a FIFO", [](const std::string& d) { mkfifo(d.c_str(), 0600); }, "cannot create the directory"},
      {"the data directory is a null device", [](const std::string& d) { mknod(d.c_str(), S_IFCHR | 0600, makedev(1, 3)); },
       "cannot create the directory", 0, true},
      {"the store is a directory", [](const std::string& d) { fs::create_directories(d + "/settings.db"); },
       "is not a regular file"},
      {"the store is a FIFO",
       [](const std::string& d) {
         fs::create_directories(d);
         mkfifo((d + "/settings.db").c_str(), 0600);
       },
       "is not a regular file"},
      {"the store is a dangling link",
       [](const std::string& d) {
         fs::create_directories(d);
         fs::create_symlink(d + "/gone", d + "/settings.db");
       },
       "is not a regular file"},
      // SQLite said only "disk I/O error".
      {"no room on the disk for a new store", [](const std::string&) {}, "File too large", 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && geteuid() != 0) continue;
    const std::string data = file(std::string("data-") + std::to_string(&c - cases));
    c.make(data);
    Outcome run = starhall({"--headless", "--data-dir", data, "--script", play}, c.fileLimit);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("could not be saved to \"" + data + "/settings.db\" and are lost: \"coins\""),
              std::string::npos)
        << run.err;
  }

  // Held by another process in exclusive locking mode.
  const std::string data = file("locked");
  ASSERT_EQ(starhall({"--headless", "--data-dir", data, "--script", play}).exitCode, 0);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((data + "/settings.db").c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  Outcome locked = starhall({"--headless", "--data-dir", data, "--script", script("set coins int 6\nwait 0.1\n")});
  sqlite3_close(holder);
  EXPECT_EQ(locked.exitCode, 1) << locked.output;
  EXPECT_NE(locked.err.find("could not be saved"), std::string::npos) << locked.err;
}

// The game's own assets as a tree of links, but for `replaced`, which holds `bytes`.
void assetsWithOneReplaced(const fs::path& to, const std::string& replaced, const std::string& bytes) {
  const fs::path from = (fs::path(STARHALL_BINARY).parent_path() / "../assets").lexically_normal();
  fs::path here = from, there = to;
  const fs::path target(replaced);
  for (auto step = target.begin(); step != target.end(); ++step) {
    fs::create_directories(there);
    for (const auto& e : fs::directory_iterator(here)) {
      if (e.path().filename() != *step) fs::create_symlink(e.path(), there / e.path().filename());
    }
    here /= *step;
    there /= *step;
  }
  std::ofstream(there) << bytes;
}

// Messages say what the system said, and a run that lost what it needed fails.
TEST_F(StarhallRun, MessagesNameTheCauseAndALostLayoutFailsTheRun) {
  // The hub without its layout: the run once passed on a blank screen.
  assetsWithOneReplaced(file("damaged"), "mallowBlock/mallowHall/hallNode.csb", "{\"type\":");
  Outcome lost = starhall({"--headless", "--assets", file("damaged"), "--data-dir", file("data"), "--script",
                           script("wait 0.1\n")});
  EXPECT_EQ(lost.exitCode, 1) << lost.output;
  EXPECT_NE(lost.err.find("layout mallowBlock/mallowHall/hallNode.csb refused"), std::string::npos) << lost.err;
  EXPECT_NE(lost.err.find("1 layout could not be loaded (said above); the run fails"), std::string::npos) << lost.err;

  // A FIFO where the asset tree's mark should be.
  fs::create_directories(file("assets/fonts"));
  ASSERT_EQ(mkfifo(file("assets/fonts/fonts.map").c_str(), 0600), 0);
  Outcome fifo = starhall({"--headless", "--assets", file("assets"), "--data-dir", file("data")});
  EXPECT_EQ(fifo.exitCode, 2) << fifo.output;
  EXPECT_NE(fifo.err.find("(its fonts/fonts.map: it is a FIFO)"), std::string::npos) << fifo.err;
}

TEST_F(StarhallRun, ARunThatSucceedsExitsZero) {
  Outcome run = starhall({"--headless", "--data-dir", file("data"), "--script",
                      script("set coins int 5\nwait 0.1\n")});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A run is quiet: what the game is doing (the ids it reads, the desktop's
// stand-in for advertisements) is shown only with --verbose; warnings always
// are; the answers a script asks for stay on standard output.
TEST_F(StarhallRun, ShowsWarningsAlwaysAndWhatTheGameDoesOnlyWhenVerbose) {
  const std::string asks = script("set coins int 5\nwait 1\nget coins\ntap-node no_such_node\n");
  struct Case {
    const char* name;
    std::vector<std::string> extra;
    bool chatter;
  };
  const Case cases[] = {{"quiet by default", {}, false}, {"--verbose", {"--verbose"}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--headless", "--data-dir", file("data"), "--script", asks};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    Outcome run = starhall(args);
    EXPECT_NE(run.out.find("get coins 5\n"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("tap-node: no visible node named no_such_node"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("m_id 1") != std::string::npos, c.chatter) << run.err;
    EXPECT_EQ(run.out.find("m_id"), std::string::npos) << run.out;
  }
}

TEST_F(StarhallRun, VersionIsTheProjectsOwn) {
  Outcome run = starhall({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, std::string("starhall ") + STARHALL_VERSION + "\n");
  EXPECT_EQ(run.err, "");
}

// Without --data-dir progress goes to the XDG place; with no place to name,
// nothing is written anywhere and the run says how to give one.
TEST_F(StarhallRun, ProgressGoesOnlyWhereTheEnvironmentSays) {
  struct Case {
    const char* name;
    const char* xdg;
    std::string home;
    int exitCode;
    std::string said;   // in the output ("" for a clean run)
    std::string store;  // the settings file the run made ("" for none)
  };
  const std::string cwd = file("cwd"), home = file("home");
  fs::create_directories(cwd);
  fs::create_directories(home);
  const Case cases[] = {
      {"neither HOME nor XDG_DATA_HOME", nullptr, "", 2,
       "starhall: neither HOME nor XDG_DATA_HOME is set: name a place for progress with --data-dir DIR\n", ""},
      {"a HOME that is not there", nullptr, file("gone"), 2, "starhall: HOME (" + file("gone") + ") does not exist", ""},
      {"below HOME", nullptr, home, 0, "", home + "/.local/share/starhall/settings.db"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const char* keepHome = std::getenv("HOME");
    const char* keepXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedHome = keepHome ? keepHome : "", savedXdg = keepXdg ? keepXdg : "";
    unsetenv("XDG_DATA_HOME");
    if (c.home.empty())
      unsetenv("HOME");
    else
      setenv("HOME", c.home.c_str(), 1);
    const fs::path before = fs::current_path();
    fs::current_path(cwd);
    Outcome run = starhall({"--headless", "--script", script("wait 0.1\n")});
    fs::current_path(before);
    if (keepHome) setenv("HOME", savedHome.c_str(), 1);
    if (keepXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    if (!c.said.empty()) {
      EXPECT_EQ(run.err.rfind(c.said, 0), 0u) << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    if (!c.store.empty()) {
      EXPECT_TRUE(fs::exists(c.store)) << c.store;
    }
    EXPECT_TRUE(fs::is_empty(cwd)) << "nothing is written where the run happens to be";
    EXPECT_FALSE(fs::exists(file("gone")));
  }
}

}  // namespace
