// The screen directory and the shared coin balance.
#include <gtest/gtest.h>

#include "app/gold_coin.h"
#include "app/screens.h"
#include "engine/layer.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

using namespace eng;

namespace {

// Scenes and screen factories are reached through globals and would leak into the next test.
// TearDown runs before the member h is destroyed, so both are cleared while the harness still
// exists.
struct ScreensTest : ::testing::Test {
  void TearDown() override {
    Stage::get().reset();
    screens::clear();
  }
  Harness h;
};

// The name is what later tells which factory built the scene on stage.
Node* namedScene(const char* name) {
  auto* s = Scene::make();
  s->setName(name);
  return s;
}

TEST_F(ScreensTest, OpensTheLatestFactoryOfANameAndKeepsTheSceneWhenNoneIsThere) {
  h.run(namedScene("first"));
  screens::add("game", [] { return namedScene("old"); });
  screens::add("game", [] { return namedScene("new"); });
  EXPECT_TRUE(screens::open("game"));
  // The new scene is looked for after a frame has run, not straight after open.
  h.frame();
  EXPECT_EQ(Stage::get().scene()->name(), "new");

  // The log count starts afresh here: the unknown name and the factory that returns null must add
  // one line each, two in all, while the scene stays "new".
  h.forget();
  EXPECT_FALSE(screens::open("nowhere"));
  screens::add("broken", [] { return static_cast<Node*>(nullptr); });
  EXPECT_FALSE(screens::open("broken"));
  h.frame();
  EXPECT_EQ(Stage::get().scene()->name(), "new");
  EXPECT_EQ(h.logs().size(), 2u);

  screens::add("other", [] { return namedScene("other"); });
  // Keeping a name that was not registered must not create an entry for it, so "nowhere" stays
  // absent.
  screens::keepOnly({"game", "nowhere"});
  EXPECT_TRUE(screens::has("game"));
  EXPECT_FALSE(screens::has("other"));
  EXPECT_FALSE(screens::has("broken"));
  EXPECT_FALSE(screens::has("nowhere"));

  // Adding a null factory leaves the name unregistered, even though "game" had a working one.
  screens::add("game", nullptr);
  EXPECT_FALSE(screens::has("game"));
}

TEST_F(ScreensTest, CoinsAreClampedRepairedAndNeverOverspent) {
  struct Case {
    const char* stored;
    int read;
    bool logged;
  };
  // An empty stored text stands for a missing key, which reads as 0 without a log line. The twenty
  // nines do not fit in 64 bits, so that row covers overflow while parsing, whereas 100000000
  // parses and is merely above kMax.
  for (const Case& c : std::vector<Case>{{"", 0, false},
                                         {"35", 35, false},
                                         {"-5", 0, true},
                                         {"abc", 0, true},
                                         {"99999999999999999999", goldCoin::kMax, true},
                                         {"100000000", goldCoin::kMax, true}}) {
    SCOPED_TRACE(c.stored);
    h.settings().erase(goldCoin::kKey);
    if (*c.stored) h.settings().setString(goldCoin::kKey, c.stored);
    h.forget();
    EXPECT_EQ(goldCoin::read(), c.read);
    EXPECT_EQ(h.logs().size(), c.logged ? 1u : 0u);
    // Repaired in the store: a second read logs nothing.
    EXPECT_EQ(goldCoin::read(), c.read);
    EXPECT_EQ(h.logs().size(), c.logged ? 1u : 0u);
  }
  // Spending 20 of 30 leaves 10, so a second 20 is refused and the balance stays. A negative price
  // is refused too, since subtracting it would add coins. Adding 20 to the 10 then returns the new
  // balance, 30.
  h.settings().setInt(goldCoin::kKey, 30);
  EXPECT_TRUE(goldCoin::spend(20));
  EXPECT_FALSE(goldCoin::spend(20));
  EXPECT_FALSE(goldCoin::spend(-5));
  EXPECT_EQ(goldCoin::read(), 10);
  EXPECT_EQ(goldCoin::add(20), 30);
  // One below the limit plus 20 must stop at kMax.
  h.settings().setInt(goldCoin::kKey, goldCoin::kMax - 1);
  EXPECT_EQ(goldCoin::add(20), goldCoin::kMax);
}

}  // namespace
