#pragma once
// The level map of the 80-level mode: a tall column of level buttons dragged up
// and down, the player's figure at the highest playable level, and the task
// popup that starts the chosen level. Built anew each time it is shown.
#include <string>

#include "engine/geometry.h"
#include "engine/layer.h"

class ElsfkLevel : public eng::Layer {
 public:
  static eng::Scene* createScene();
  static ElsfkLevel* create();
  std::string className() const override { return "ElsfkLevel"; }

  static constexpr int kLevelCount = 80;
  static constexpr int kButtonCount = 100;
  static constexpr int kStarredLevels = 75;

  void initUI();
  void initStar();
  void enterGame(eng::Node* button, int level);
  // The task popup of a level.
  void tesk(int level);

  // Where level L's button stands in the map container.
  static eng::Vec2 buttonPosition(int level, float width);
  eng::Node* mapContainer() const { return container_; }
  int maxLevel() const { return maxLevel_; }

 private:
  bool init();
  void listenToDrags();
  void keepInRange();

  int maxLevel_ = 1;
  eng::Size visible_;
  eng::Node* container_ = nullptr;
  eng::Vec2 lastTouch_;
  float lastDy_ = 0;
};
