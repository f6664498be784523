#pragma once
// The sudoku hall: the four board kinds with the highest level reached on each,
// an introduction panel, and the way back to the hub.
#include <string>

#include "engine/layer.h"
#include "engine/widgets.h"

class SuduHallScene : public eng::Layer {
 public:
  // A scene holding the hall (the hub opens it this way).
  static eng::Node* create();
  static eng::Node* createScene() { return create(); }
  static SuduHallScene* createLayer();
  std::string className() const override { return "SuduHallScene"; }

  // The kind buttons: each stores its code and opens the level list.
  void enterFourGame(eng::Node* sender, eng::TouchPhase phase, int code);
  void enterSixGame(eng::Node* sender, eng::TouchPhase phase, int code);
  void enterGameMenu(eng::Node* sender, eng::TouchPhase phase, int code);
  void enterXGameMenu(eng::Node* sender, eng::TouchPhase phase, int code);
  void dealButtonClick(eng::Node* sender);
  void updataJewel() {}

 private:
  bool init();
  void enterKind(eng::TouchPhase phase, int code);

  eng::Node* root_ = nullptr;
};
