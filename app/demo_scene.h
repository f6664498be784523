#pragma once
// A small scene that shows what the engine draws and how it answers input:
// pictures, Chinese and digit labels, a layout, particles, a fade. The app runs
// it until the main hall exists.
#include "engine/layer.h"

class DemoScene : public eng::Scene {
 public:
  static eng::Scene* create(int page = 0);
  std::string className() const override { return "DemoScene"; }

 private:
  void build(int page);
  void burst(eng::Vec2 at);
  int taps_ = 0;
};
