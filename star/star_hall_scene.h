#pragma once
// The pop-star hall: start or continue the endless game, open the level map;
// the back key returns to the hub.
#include <string>

#include "engine/layer.h"

class StarHallScene : public eng::Scene {
 public:
  static StarHallScene* createScene() { return create(); }
  static StarHallScene* create();
  std::string className() const override { return "StarHallScene"; }

  void startGame();
  void continueGame();
  void chuangGuan();
  // Buttons of the hall that do nothing.
  void wuJin() {}
  void keFu() {}
  void store() {}
  void setButton() {}
  void updataJewel() {}

 private:
  StarHallScene() = default;
  void init();
  void addLamps();
  void addButtons();
  bool hasSave_ = false;
};
