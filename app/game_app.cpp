/*
 * Prepares the stage and only then calls firstScene_, because a scene may measure the stage while
 * it is being built, as DemoScene does with visibleSize.
 */
#include "app/game_app.h"

#include <memory>

#include "engine/stage.h"

GameApp::GameApp(std::function<eng::Node*()> firstScene) : firstScene_(std::move(firstScene)) {}

void GameApp::chooseContext(eng::ContextAttributes& attrs) {
  attrs.red = 8;
  attrs.green = 8;
  attrs.blue = 8;
  attrs.alpha = 8;
  attrs.depth = 24;
  attrs.stencil = 8;
}

bool GameApp::started() {
  eng::Stage& stage = eng::Stage::get();
  // A view that is already set is kept; the default one only fills the gap.
  if (!stage.view()) stage.setView(std::make_unique<eng::View>(eng::View{"Star"}));
  stage.setShowStats(false);
  stage.setFrameInterval(1.0 / 60);
  stage.setDesignResolution(540, 960, eng::Stage::Policy::ExactFit);
  // With an empty function no scene is run, and the start still succeeds.
  if (firstScene_) stage.run(firstScene_());
  return true;
}

// Stopping the frame loop freezes every timer and action until the app is back.
void GameApp::wentToBackground() { eng::Stage::get().stopLoop(); }
void GameApp::cameToForeground() { eng::Stage::get().startLoop(); }
