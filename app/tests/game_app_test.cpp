// The start-up steps and the background freeze.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "engine/action.h"
#include "engine/layer.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"

using namespace eng;

// Spoils the settings first, with no view, statistics on and 30 frames a second, so the values
// checked afterwards can only come from launch.
TEST(GameApp, StartsTheDisplayAndTheFirstScene) {
  Harness h;
  Stage::get().setView(nullptr);
  Stage::get().setShowStats(true);
  Stage::get().setFrameInterval(1.0 / 30);
  Scene* first = nullptr;
  GameApp app([&] { return first = Scene::make(); });
  ASSERT_TRUE(app.launch());
  const ContextAttributes& c = app.context();
  EXPECT_EQ((std::vector<int>{c.red, c.green, c.blue, c.alpha, c.depth, c.stencil}),
            (std::vector<int>{8, 8, 8, 8, 24, 8}));
  ASSERT_NE(Stage::get().view(), nullptr);
  EXPECT_EQ(Stage::get().view()->title, "Star");
  EXPECT_FALSE(Stage::get().showStats());
  EXPECT_DOUBLE_EQ(Stage::get().frameInterval(), 1.0 / 60);
  EXPECT_EQ(Stage::get().designSize(), Size(540, 960));
  EXPECT_EQ(Stage::get().policy(), Stage::Policy::ExactFit);
  EXPECT_EQ(Stage::get().scene(), first);
}

TEST(GameApp, KeepsAViewThatAlreadyExists) {
  Harness h;
  Stage::get().setView(std::make_unique<View>(View{"already"}));
  GameApp app([] { return Scene::make(); });
  app.launch();
  EXPECT_EQ(Stage::get().view()->title, "already");
  // The Stage is shared by the whole process, so the view would otherwise still be there for the
  // next test.
  Stage::get().setView(nullptr);
}

// The move covers 120 in 2 seconds, or 60 a second, and the timer fires every 0.05 seconds. The 30
// seconds in the background would finish the move if time leaked through. Half a second after the
// return must add exactly 30 to x and 10 ticks.
TEST(GameApp, BackgroundFreezesTimersAndActionsWhereTheyStand) {
  Harness h;
  Node* mover = nullptr;
  int ticks = 0;
  GameApp app([&] {
    auto* s = Scene::make();
    mover = Node::make();
    s->add(mover);
    mover->run(act::moveBy(2, Vec2(120, 0)));
    mover->schedule("updataTime", [&](float) { ++ticks; }, 0.05f);
    return s;
  });
  app.launch();
  h.frame();  // the first scene comes on stage
  h.advance(1);
  // Taken from the running scene, so the checks do not depend on how the first frame counts.
  int ticksBefore = ticks;
  float xBefore = mover->x();
  app.wentToBackground();
  h.advance(30);
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_FLOAT_EQ(mover->x(), xBefore);
  app.cameToForeground();
  h.advance(0.5);
  EXPECT_EQ(ticks, ticksBefore + 10);
  EXPECT_NEAR(mover->x(), xBefore + 30, 1e-3);
}
