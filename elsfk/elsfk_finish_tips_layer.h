#pragma once
// The popup shown when a level beyond the last one is chosen: every level is
// done, more are coming. It takes every touch until its button closes it.
#include <string>

#include "engine/layer.h"

class ElsfkFinishTipsLayer : public eng::Layer {
 public:
  static ElsfkFinishTipsLayer* create();
  std::string className() const override { return "ElsfkFinishTipsLayer"; }

  static constexpr const char* kText = "亲,您已完成所有关卡,更多\n新关卡敬请期待...";

 private:
  void init();
};
