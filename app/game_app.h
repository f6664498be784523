#pragma once
// The application object: the display set-up, the first scene, and the frame
// loop standing still while the app is in the background.
#include <functional>

#include "engine/application.h"
#include "engine/node.h"

class GameApp : public eng::Application {
 public:
  // firstScene builds the scene the app starts with (the main hall).
  explicit GameApp(std::function<eng::Node*()> firstScene);

  void chooseContext(eng::ContextAttributes& attrs) override;
  bool started() override;
  void wentToBackground() override;
  void cameToForeground() override;

 private:
  std::function<eng::Node*()> firstScene_;
};
