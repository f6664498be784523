// Replaying scripts and the monkey.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/invariants.h"
#include "engine/layer.h"
#include "engine/clock.h"
#include "engine/script.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/widgets.h"

using namespace eng;

namespace {
// A running scene with one named button and a touch handler on the scene itself, both writing to
// the same list. The order of the entries therefore shows who received a touch and when.
struct Scripted : ::testing::Test {
  Harness h;
  std::vector<std::string> touches;
  void SetUp() override {
    auto* scene = Scene::make();
    auto* b = Button::make("");
    b->setName("go");
    b->setSize(100, 100);
    b->setPosition(400, 800);
    b->onClick([this](Node*) { touches.push_back("go"); });
    scene->add(b);
    TouchHandler t;
    t.began = [this](const Touch& p) {
      // Coordinates are cut to whole numbers so that expected entries can be written out plainly.
      touches.push_back("down " + std::to_string(int(p.location.x)) + " " + std::to_string(int(p.location.y)));
      return true;
    };
    t.moved = [this](const Touch& p) { touches.push_back("move " + std::to_string(int(p.location.x))); };
    t.ended = [this](const Touch&) { touches.push_back("up"); };
    Input::get().addTouch(scene, t);
    h.run(scene);
  }
  // Feeds the text to the script runner as if it came from a file, with default hooks. The result
  // is false as soon as a line is refused.
  bool run(const std::string& text) {
    std::istringstream in(text);
    return runScript(in, h, ScriptHooks{});
  }
};
}  // namespace

TEST_F(Scripted, CommandsDriveTouchesTimeClockAndStore) {
  double t0 = Stage::get().time();
  ASSERT_TRUE(run("# a comment\n"
                  "down 10 20\nmove 30 20\nup 30 20\n"
                  "wait 0.5\n"
                  "tap-node go\n"
                  "clock 2027-01-01T00:00:00\n"
                  "set mallow_zuanshi int 250\nset name string 星 星\nset on bool true\nset f float 0.5\n"));
  // The tap on the button adds "go" and no "down" entry, so the button took that touch and the
  // scene's handler did not see it.
  EXPECT_EQ(touches, (std::vector<std::string>{"down 10 20", "move 30", "up", "go"}));
  // A lower bound, since commands other than the wait may let time pass too.
  EXPECT_GE(Stage::get().time() - t0, 0.5);
  EXPECT_EQ(h.settings().getInt("mallow_zuanshi", 0), 250);
  // The value of a string setting runs to the end of the line, so the space inside it is kept.
  EXPECT_EQ(h.settings().getString("name", ""), "星 星");
  EXPECT_TRUE(h.settings().getBool("on", false));
  EXPECT_FLOAT_EQ(h.settings().getFloat("f", 0), 0.5f);
  std::tm now = localTime();
  // tm_year counts from 1900, so 2027 reads as 127.
  EXPECT_EQ(now.tm_year, 127);
}

TEST_F(Scripted, KeysAreNamedAsOnTheKeyboard) {
  std::vector<Key> heard;
  KeyHandler k;
  // Listening for the release alone gives one entry for each key command.
  k.released = [&](Key key) { heard.push_back(key); };
  Input::get().addKeys(Stage::get().scene(), k);
  ASSERT_TRUE(run("key 7\nkey 0\nkey delete\nkey backspace\nkey left\nkey right\nkey up\nkey down\nkey back\n"));
  EXPECT_EQ(heard, (std::vector<Key>{Key::Digit7, Key::Digit0, Key::Delete, Key::Backspace, Key::Left, Key::Right,
                                     Key::Up, Key::Down, Key::Back}));
  EXPECT_EQ(digitOfKey(Key::Digit9), 9);
  // A key that is not a digit gives -1, and a number past 9 gives Key::Other, so neither direction
  // needs a check by the caller first.
  EXPECT_EQ(digitOfKey(Key::Delete), -1);
  EXPECT_EQ(keyOfDigit(10), Key::Other);
}

TEST_F(Scripted, BadLinesStopTheScriptWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* why;
    bool timeStands = true;  // nothing before the bad line let time pass
  };
  std::vector<Case> cases = {
      {"wait\n", "line 1: wait needs seconds"},
      {"tap 1\n", "line 1: needs X Y"},
      {"tap 1 2 3\n", "line 1: needs X Y"},
      {"wait 1\njump 3\n", "line 2: unknown command", false},
      {"clock 2027-13-01T00:00:00\n", "clock needs"},
      {"set k int 1.5\n", "bad type or value"},
      {"set k bool yes\n", "bad type or value"},
      {"tap-node nothing_here\n", "no visible node"},
      {"shot /tmp/x.png\n", "no drawing backend"},
      {"key enter\n", "key needs"},
      {"key\n", "key needs"},
      // Numbers past what they can mean are refused before any conversion.
      {"wait inf\n", "wait needs seconds"},
      {"wait nan\n", "wait needs seconds"},
      {"wait 1e18\n", "wait needs seconds"},
      {"wait -0.5\n", "wait needs seconds"},
      {"tap nan 5\n", "needs X Y"},
      {"down 1e300 0\n", "needs X Y"},
      {"move 0 -inf\n", "needs X Y"},
      {"set f float 1e300\n", "bad type or value"},
      {"set f float nan\n", "bad type or value"},
      {"set k int 99999999999999999999\n", "bad type or value"},
      {"clock -2147483648-01-01T00:00:00\n", "clock needs"},
      {"clock 99999999999-01-01T00:00:00\n", "clock needs"},
      {"clock 2027-01-01T00:00:00x\n", "clock needs"},
  };
  for (auto& c : cases) {
    // Several cases expect the same words, so what was logged for the case before must be dropped
    // or it would pass for this one.
    h.forget();
    double t0 = Stage::get().time();
    EXPECT_FALSE(run(c.text)) << c.text;
    EXPECT_TRUE(h.logged(c.why)) << c.text;
    if (c.timeStands) {
      EXPECT_EQ(Stage::get().time(), t0) << c.text;
    }
    // Two of the cases try to set "f"; a refused value must leave no entry behind, not even a
    // converted one.
    EXPECT_FALSE(h.settings().has("f")) << c.text;
  }
}

TEST_F(Scripted, MonkeyReportsFailedChecks) {
  int calls = 0;
  // An empty string means the check holds, and other text is the failure to report. Failing on the
  // third call alone makes the total exactly one, however often the monkey checks.
  int id = addInvariant("counter", [&] { return ++calls == 3 ? std::string("went negative") : std::string(); });
  testing::internal::CaptureStdout();
  bool ok = runMonkey(7, 20, h, [] {});
  std::string out = testing::internal::GetCapturedStdout();
  // The check refers to a local counter, so it must be gone before this function returns. Removing
  // it here also lets the last run below succeed.
  removeInvariant(id);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(h.logged("counter: went negative"));
  EXPECT_NE(out.find("monkey seed 7:"), std::string::npos);
  EXPECT_NE(out.find("1 failed checks"), std::string::npos);
  EXPECT_TRUE(runMonkey(8, 10, h, [] {}));
}

// The monkey's first touch lands where the seed's first words say, x before
// y, through the engine's own mapping of the words: the same on every
// compiler, standard library and machine.
TEST_F(Scripted, MonkeyTakesItsDrawsInAFixedOrder) {
  // The standard fixes the words mt19937 gives for a seed but not what its distributions make of
  // them, so the expected values are worked out from the raw words.
  std::mt19937 words(11);
  ASSERT_LT(words() % 100, 85u);  // seed 11 starts with a tap or a drag
  // Dropping 8 bits leaves 24, which a float holds exactly, and dividing by 2 to the power 24
  // gives a fraction from 0 up to but not including 1. A word of 2147483648 becomes 0.5 and so x =
  // 270. Two separate statements keep x drawn before y; as arguments of one call their order would
  // be unspecified.
  const float x = 540 * static_cast<float>(words() >> 8) / 16777216.0f;
  const float y = 960 * static_cast<float>(words() >> 8) / 16777216.0f;
  testing::internal::CaptureStdout();
  runMonkey(11, 0.01, h, [] {});
  testing::internal::GetCapturedStdout();
  ASSERT_FALSE(touches.empty());
  EXPECT_EQ(touches[0], "down " + std::to_string(int(x)) + " " + std::to_string(int(y)));
}

// A long headless run keeps what it heard lately, not everything: the newest
// entries stay, the oldest go, and the lists stay bounded.
TEST(DriverHeard, KeepsABoundedWindowOfTheNewest) {
  Harness h;
  // More than the two windows allowed below, so older entries must have been dropped by the end.
  const size_t total = 3 * Driver::kHeardWindow + 7;
  struct Case {
    const char* what;
    std::function<void(size_t)> hear;
    // Returns a reference, which is why the lambdas below spell out their return type: one that
    // returned a copy would leave this reference dangling.
    std::function<const std::vector<std::string>&()> heard;
    std::function<std::string(size_t)> entry;
  };
  const Case cases[] = {
      {"log lines", [](size_t i) { log("line %zu", i); }, [&]() -> const auto& { return h.logs(); },
       [](size_t i) { return "line " + std::to_string(i); }},
      {"sounds", [](size_t i) { Audio::get().playEffect("fx/" + std::to_string(i) + ".mp3"); },
       [&]() -> const auto& { return h.sounds(); },
       [](size_t i) { return "effect fx/" + std::to_string(i) + ".mp3"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    for (size_t i = 0; i < total; ++i) c.hear(i);
    testing::internal::GetCapturedStderr();
    const auto& heard = c.heard();
    EXPECT_GE(heard.size(), Driver::kHeardWindow);
    EXPECT_LE(heard.size(), 2 * Driver::kHeardWindow);
    EXPECT_EQ(heard.back(), c.entry(total - 1));
    // Counting one window back from the end must land on exactly the right entry, so nothing
    // inside the newest window was dropped or doubled.
    EXPECT_EQ(heard[heard.size() - Driver::kHeardWindow], c.entry(total - Driver::kHeardWindow));
    EXPECT_NE(heard.front(), c.entry(0));
    // A run told to keep nothing (the monkey from the command line) still
    // shows its log lines but holds none of what it hears from then on.
    h.setKeepHeard(false);
    testing::internal::CaptureStderr();
    // Entry number total has not been used before, so finding it can only mean that this call was
    // kept or shown.
    c.hear(total);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(c.heard().back(), c.entry(total));
    if (std::string(c.what) == "log lines") {
      EXPECT_NE(shown.find(c.entry(total)), std::string::npos);
    }
    // Both cases share the harness, so keeping must be switched on again before the next one.
    h.setKeepHeard(true);
  }
}
