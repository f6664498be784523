#pragma once
// The pause layer of both pop-star game layers: continue, exit and a music
// switch, over a picture that tells which game is paused.
#include <string>

#include "engine/layer.h"
#include "engine/menu.h"

class StarPauseGame : public eng::Layer {
 public:
  static StarPauseGame* create();
  std::string className() const override { return "StarPauseGame"; }

  // Goes on with the game. The endless save written when the pause opened is
  // dropped; a level game keeps whatever endless save there is.
  void continuGame(eng::Node* item);
  void backMenu(eng::Node* item);
  void music(eng::Node* item);

 private:
  StarPauseGame() = default;
  void init();
  int whichPicture_ = 1;
};
