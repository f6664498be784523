#pragma once
// The pop-star hall: start or continue the endless game, open the level map;
// the back key returns to the hub.
#include <string>

#include "engine/layer.h"

// The way back of the pop-star hall and the level map.
inline constexpr const char* kBackPicture = "star/starUI/back.png";
inline constexpr const char* kBackPictureDown = "star/starUI/back1.png";

class StarHallScene : public eng::Scene {
 public:
  static StarHallScene* createScene() { return create(); }
  static StarHallScene* create();
  std::string className() const override { return "StarHallScene"; }

  void startGame();
  void continueGame();
  void chuangGuan();
  // The back button and the back key: to the main hall, even with the tip up.
  void goBack();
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
