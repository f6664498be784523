#pragma once
// The level map: 75 buttons climbing a tall scrolling picture; the unlocked
// ones open their board, the locked ones show a tip.
#include <string>

#include "engine/layer.h"
#include "engine/widgets.h"

class StarLevel : public eng::Layer {
 public:
  static constexpr float kFirstY = 80;
  static constexpr float kStep = 120;
  static constexpr float kMapHeight = 9600;  // five pairs of 960-unit backgrounds

  static eng::Scene* createScene();
  static StarLevel* create();
  std::string className() const override { return "StarLevel"; }

  void initUI();
  void initgrade();
  void enterGame(eng::Node* sender, eng::TouchPhase phase, int level);
  // The back button and the back key: closes the locked-level tip when it is
  // up, else returns to the pop-star hall.
  void goBack();

  // Where a level's button stands on the map (container units).
  static eng::Vec2 buttonPosition(int level);
  eng::ScrollView* map() const { return map_; }
  int maxLevel() const { return maxLevel_; }

 private:
  StarLevel() = default;
  void init();
  void listenDrags();
  void scrollToLevel(int level, float seconds);
  // The container's y that shows a map height in the middle of the view.
  float containerYFor(float mapY) const;

  eng::ScrollView* map_ = nullptr;
  int maxLevel_ = 1;
  float dragSpeed_ = 0;
};
