#pragma once
// The win popup over a solved board: level and time, the bar of first-time wins
// towards the next coin reward, and back, again and next. Its panel is the shared
// game-over layout.
#include <string>

#include "engine/layer.h"
#include "flow/flow_level_index.h"

class CFlowWinLayer : public eng::GradientLayer, public CFlowLevelAddressing {
 public:
  static constexpr const char* kLayout = "blockgoOver/overNode.csb";
  static constexpr int kBarTag = 100;
  // First-time wins that earn the reward, and the coins it pays.
  static constexpr int kWinsPerReward = 10;
  static constexpr int kRewardCoins = 20;

  static CFlowWinLayer* create();
  std::string className() const override { return "CFlowWinLayer"; }
  ~CFlowWinLayer() override;
  bool init();
  void onEnter() override;

  void dealLoadingBar();
  // Shows the time played, the level; `first` is always true.
  void getData(int seconds, bool first, int level);
  void onButton(eng::Node* sender);
  void replayGame();
  void goToNextSection();

 private:
  CFlowWinLayer() = default;
  eng::Node* root_ = nullptr;
  eng::Node* panel_ = nullptr;
};
