#pragma once
// The tip popup of the pop-star screens: no saved game yet, or a level still
// locked ("wenxin_tips" 0 or 1). It takes every touch until OK.
#include <string>

#include "engine/layer.h"

class StarPassLevelLayer : public eng::Layer {
 public:
  static constexpr int kTag = 1000;
  static constexpr int kZ = 5;
  static StarPassLevelLayer* create();
  std::string className() const override { return "StarPassLevelLayer"; }
  void back(eng::Node* item);

 private:
  StarPassLevelLayer() = default;
  void init();
};
