#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/files.h"
#include "engine/settings.h"
#include "engine/testing/fault_injection.h"
#include "flow/cmydata.h"
#include "flow/flow_level_install.h"
#include "flow/flow_progress.h"
#include "engine/testing/log_capture.h"
#include "engine/testing/temp_dir.h"

namespace {

using flow::InstallResult;
using flow::InstallStep;

const std::string& shippedText() {
  static const std::string text = [] {
    auto t = eng::readAsset(flow::kLevelFile);
    return t ? *t : std::string();
  }();
  return text;
}

std::map<std::string, std::string> shippedLevels() {
  flow::LevelFile file = flow::parseLevelFile(shippedText());
  return {file.levels.begin(), file.levels.end()};
}

// Keys of the store that look like levels, with their values.
std::map<std::string, std::string> storedLevels(eng::Settings& store) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : store.all()) {
    if (key.rfind("level", 0) == 0) out[key] = value;
  }
  return out;
}

TEST(FlowInstall, ShippedFileHoldsFourHundredLevels) {
  ASSERT_FALSE(shippedText().empty());
  flow::LevelFile file = flow::parseLevelFile(shippedText());
  EXPECT_TRUE(file.problems.empty()) << file.problems.front();
  EXPECT_EQ(file.levels.size(), 400u);
}

TEST(FlowInstall, FreshInstallWritesEveryLevelAndThenTheMarker) {
  eng::Settings store;
  store.openInMemory();
  std::vector<InstallStep> steps;
  auto watch = [&](InstallStep step, const std::string&) { steps.push_back(step); };
  EXPECT_EQ(flow::installLevels(store, shippedText(), watch), InstallResult::Installed);

  EXPECT_EQ(storedLevels(store), shippedLevels());
  EXPECT_TRUE(store.getBool(flow::kInstalledKey, false));
  EXPECT_TRUE(store.getBool(flow::kSoundOnKey, false));
  EXPECT_FALSE(store.hasPending());
  // All strings and the sound switch are committed before the marker is even written.
  ASSERT_EQ(steps.size(), 404u);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), InstallStep::WroteLevel), 400);
  EXPECT_EQ(std::vector<InstallStep>(steps.end() - 4, steps.end()),
            (std::vector<InstallStep>{InstallStep::WroteSoundOn, InstallStep::FlushedLevels,
                                      InstallStep::WroteMarker, InstallStep::FlushedMarker}));
}

TEST(FlowInstall, SecondRunWritesNothingEvenWhenALevelWasRemoved) {
  eng::Settings store;
  store.openInMemory();
  ASSERT_EQ(flow::installLevels(store, shippedText()), InstallResult::Installed);
  store.erase("level0_5");
  store.setBool(flow::kSoundOnKey, false);
  store.flush();
  int calls = 0;
  auto watch = [&](InstallStep, const std::string&) { ++calls; };
  EXPECT_EQ(flow::installLevels(store, shippedText(), watch), InstallResult::AlreadyInstalled);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(store.has("level0_5"));
  EXPECT_FALSE(store.getBool(flow::kSoundOnKey, true));
  EXPECT_FALSE(store.hasPending());
}

TEST(FlowInstall, MissingLevelFileWritesNothingAndIsTriedAgain) {
  eng::Settings store;
  store.openInMemory();
  eng::LogCapture log;
  EXPECT_EQ(flow::installLevels(store, std::nullopt), InstallResult::NoLevelFile);
  EXPECT_TRUE(store.all().empty());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(flow::installLevels(store, shippedText()), InstallResult::Installed);
  EXPECT_EQ(storedLevels(store).size(), 400u);
}

TEST(FlowInstall, BadLinesAreSkippedWithOneLogLineForAll) {
  std::string text =
      "level0_1 13,11;21,24\n"
      "level9_1 1,2\n"   // no such group
      "level0_2 1,2;\n"  // trailing separator
      "level0_1 3,4\n"   // key given twice
      "level0_3\n"       // no value
      "level0_4 0,30\n"  // off a 5 x 5 board
      "\n"
      "level0_21 0,35\r\n"  // 6 x 6: in range; the CR is dropped
      "level0_6 1,2;3,4;5,6;7,8;9,10;11,12;13,14;15,16;17,18;19,20\n";  // ten pairs
  // A file of twenty thousand bad lines once wrote twenty thousand log lines.
  for (int i = 0; i < 20000; ++i) text += "junk\n";
  eng::Settings store;
  store.openInMemory();
  eng::LogCapture log;
  EXPECT_EQ(flow::installLevels(store, text), InstallResult::Installed);
  EXPECT_EQ(storedLevels(store), (std::map<std::string, std::string>{{"level0_1", "13,11;21,24"},
                                                                     {"level0_21", "0,35"}}));
  ASSERT_EQ(log.lines.size(), 1u) << log.all();
  for (const char* said : {"flow: flow/levels.txt: 20006 lines refused: line 2: ", "; line 3: ", "; line 4: ",
                           "; and 20003 more"}) {
    EXPECT_NE(log.lines[0].find(said), std::string::npos) << log.lines[0];
  }
}

TEST(FlowInstall, GameStoreGetsTheShippedLevelsThroughCMydata) {
  eng::settings().openInMemory();
  CMydata data;
  data.isHaveSaveFile();
  EXPECT_EQ(storedLevels(eng::settings()), shippedLevels());
  EXPECT_TRUE(eng::settings().getBool(flow::kInstalledKey, false));
  eng::settings().erase("level1_7");
  data.isHaveSaveFile();
  EXPECT_FALSE(eng::settings().has("level1_7"));
  eng::settings().openInMemory();
}

// ---- An install cut off by the death of the process ----------------------------

struct StopPoint {
  InstallStep step;
  int nth;  // the nth time that step is reported (1-based)
  const char* name;
};

void PrintTo(const StopPoint& stop, std::ostream* os) { *os << stop.name; }

class FlowKilledInstall : public testing::TestWithParam<StopPoint> {};

// Runs the install in a child process on the store in `dir`; the child kills
// itself when the install reports the chosen step.
void installAndDie(const std::string& dir, StopPoint stop) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    eng::Settings store;
    store.open(dir);
    int seen = 0;
    flow::installLevels(store, shippedText(), [&](InstallStep step, const std::string&) {
      if (step == stop.step && ++seen == stop.nth) raise(SIGKILL);
    });
    _exit(0);  // the stop point was never reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended " << status;
}

TEST_P(FlowKilledInstall, IsDoneAgainOnTheNextVisit) {
  eng::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  installAndDie(dir.path(), GetParam());

  eng::Settings store;
  ASSERT_TRUE(store.open(dir.path()));
  auto levels = storedLevels(store);
  bool marked = store.getBool(flow::kInstalledKey, false);
  // Whatever survived the kill, a set marker means every level is there.
  if (marked) {
    EXPECT_EQ(levels, shippedLevels());
  }
  EXPECT_TRUE(levels.empty() || levels.size() == 400u) << levels.size() << " levels survived";

  InstallResult again = flow::installLevels(store, shippedText());
  EXPECT_EQ(again, marked ? InstallResult::AlreadyInstalled : InstallResult::Installed);
  store.close();
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_EQ(storedLevels(store), shippedLevels());
  EXPECT_TRUE(store.getBool(flow::kInstalledKey, false));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, FlowKilledInstall,
    testing::Values(StopPoint{InstallStep::WroteLevel, 1, "FirstLevelWritten"},
                    StopPoint{InstallStep::WroteLevel, 200, "HalfTheLevelsWritten"},
                    StopPoint{InstallStep::WroteSoundOn, 1, "LevelsWrittenNotCommitted"},
                    StopPoint{InstallStep::FlushedLevels, 1, "LevelsCommitted"},
                    StopPoint{InstallStep::WroteMarker, 1, "MarkerWrittenNotCommitted"},
                    StopPoint{InstallStep::FlushedMarker, 1, "MarkerCommitted"}),
    [](const testing::TestParamInfo<StopPoint>& info) { return std::string(info.param.name); });

// Kills at moments the install does not choose, also inside the store's commit.
TEST(FlowKilledInstallAnyMoment, NeverLeavesTheMarkerWithoutTheLevels) {
  for (int delayMicros : {0, 300, 1000, 3000, 10000, 30000}) {
    eng::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      eng::Settings store;
      store.open(dir.path());
      char go = 1;
      if (write(ready[1], &go, 1) != 1) _exit(3);
      flow::installLevels(store, shippedText());
      store.close();
      _exit(0);
    }
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(delayMicros));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);

    eng::Settings store;
    ASSERT_TRUE(store.open(dir.path()));
    if (store.getBool(flow::kInstalledKey, false)) {
      EXPECT_EQ(storedLevels(store), shippedLevels()) << "killed after " << delayMicros << " us";
    }
    flow::installLevels(store, shippedText());
    EXPECT_EQ(storedLevels(store), shippedLevels());
  }
}

}  // namespace

// A full disk lets the store save small values one by one; the marker must still
// wait for every level.
TEST(FlowInstall, FullDiskNeverLeavesTheMarkerWithoutTheLevels) {
  eng::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  eng::Settings store;
  ASSERT_TRUE(store.open(dir.path()));
  store.setInt("warm", 1);
  ASSERT_TRUE(store.flush());
  InstallResult result;
  {
    // Room for a few levels at a time, not for all 400 at once.
    testing_faults::FullDisk disk(std::filesystem::file_size(dir.path() + "/settings.db-wal") + 16 * 1024);
    eng::LogCapture logs;
    result = flow::installLevels(store, shippedText());
    // Not even pending: a later commit that saves key by key could save it alone.
    EXPECT_FALSE(store.getBool(flow::kInstalledKey, false));
    store.close();
  }
  EXPECT_EQ(result, InstallResult::NotSaved);
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_FALSE(store.getBool(flow::kInstalledKey, false));
  EXPECT_LT(storedLevels(store).size(), 400u);  // the disk really was too full
  // Next time, with room again, the install runs in full.
  EXPECT_EQ(flow::installLevels(store, shippedText()), InstallResult::Installed);
  store.close();
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_EQ(storedLevels(store), shippedLevels());
  EXPECT_TRUE(store.getBool(flow::kInstalledKey, false));
}
