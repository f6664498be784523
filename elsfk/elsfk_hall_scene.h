#pragma once
// The falling-blocks hall: it loads the game's sounds once per run, reads the
// sound switches, and its buttons choose the mode and open the game screen or
// the level map. The back key returns to the hub. Built anew on every visit.
#include <string>

#include "engine/layer.h"
#include "engine/menu.h"

class ElsfkHallScene : public eng::Layer {
 public:
  // A new scene holding a new hall.
  static eng::Scene* create();
  static ElsfkHallScene* createLayer();
  std::string className() const override { return "ElsfkHallScene"; }

  static constexpr const char* kLayout = "elsHallScene/elsHallNode.csb";
  // The way back of the hall (in its layout) and of the level map.
  static constexpr const char* kBackPicture = "elsHallScene/back.png";
  static constexpr const char* kBackPictureDown = "elsHallScene/back_down.png";
  static constexpr const char* kMusicOn = "elsElsfkHallScene/hall_18.png";
  static constexpr const char* kMusicOff = "elsElsfkHallScene/hall_19.png";

  // Sounds are loaded by the first hall of the run only.
  static bool isInitMusic;

  // Every hall button, dispatched by the sender's name.
  void delaButtonClick(eng::Node* sender);
  // The music toggle: the "on" item stores 1, the "off" item 0.
  void music(eng::Node* item);

 private:
  void init();
  void openGame();

  eng::Node* root_ = nullptr;
  eng::Node* canjuPanel_ = nullptr;
  eng::Node* mandaPanel_ = nullptr;
  eng::MenuToggle* musicToggle_ = nullptr;
};
