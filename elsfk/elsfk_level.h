#pragma once
// The level map of the 80-level mode: a tall column of level buttons dragged up
// and down, the player's figure at the highest playable level, and the task
// popup that starts the chosen level. Built anew each time it is shown.
#include <string>

#include "engine/geometry.h"
#include "engine/layer.h"

namespace eng {
class Menu;
}

class ElsfkLevel : public eng::Layer {
 public:
  static eng::Scene* createScene();
  // The map after the last level is won from its result screen: the all-levels-done popup
  // opens on it at once.
  static eng::Scene* createSceneWithFinishTip();
  static ElsfkLevel* create();
  std::string className() const override { return "ElsfkLevel"; }

  // One button per level, and the map ends a little above the last one.
  static constexpr int kLevelCount = 80;

  void initUI();
  void initStar();
  void enterGame(eng::Node* button, int level);
  // The task popup of a level.
  void tesk(int level);

  // Where level L's button stands in the map container.
  static eng::Vec2 buttonPosition(int level, float width);
  // Where the player's figure stands beside level L's button: beside it, so it covers
  // neither its number nor the next level's.
  static eng::Vec2 figurePosition(int level, float width);
  // The lowest y the map container scrolls to: the last level near the top of the screen.
  float lowestY() const;
  eng::Node* mapContainer() const { return container_; }
  int maxLevel() const { return maxLevel_; }

 private:
  bool init();
  void listenToDrags();
  void keepInRange();
  void addLevel(eng::Menu* menu, int level);

  int maxLevel_ = 1;
  eng::Size visible_;
  eng::Node* container_ = nullptr;
  eng::Vec2 lastTouch_;
  float lastDy_ = 0;
};
