#pragma once
// The pause dialog over the board: again, back to the level screen, continue. It
// claims every touch, so the board below gets none while it is up.
#include <string>

#include "engine/layer.h"

class CFlowLoseLayer : public eng::GradientLayer {
 public:
  static CFlowLoseLayer* create();
  std::string className() const override { return "CFlowLoseLayer"; }
  ~CFlowLoseLayer() override;
  bool init();
  void onEnter() override;

  void replayGame(eng::Node* sender);
  void goToMenuLayer(eng::Node* sender);
  void goContinue(eng::Node* sender);

 private:
  CFlowLoseLayer() = default;
};
