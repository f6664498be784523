#pragma once
// The main game's popups from one layout: pause (kind 1), the two level-passed
// popups and the game-over popup (kind 0). Each is a layer added on top of the
// game; the game runs on under it.
#include <string>

#include "engine/layer.h"

class mallowPopupLayer : public eng::Layer {
 public:
  static constexpr const char* kLayout = "mallowBlock/popup/gamePopNode.csb";

  static mallowPopupLayer* create(int kind);
  std::string className() const override { return "mallowPopupLayer"; }

  // Loads the layout at scale 0.75; kind 1 opens the pause panel at once.
  bool init(int kind);
  void stop();
  // Even level passed: a short popup that goes by itself after 2 s.
  void pass_1(int target, int score);
  // Odd level passed: an interstitial, then the popup with its buttons.
  void pass_2(int target, int score);
  // The end of a game: score / 100 diamonds are added at once.
  void gameOver(int target, int score);

  eng::Node* popNode = nullptr;

 private:
  mallowPopupLayer() = default;
  eng::Node* panel(const char* name, bool show);
  void setText(const char* name, int value);
};
