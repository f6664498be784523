#pragma once
// The line-connect hall: one button per board size with how far the player has come
// in it, the way back to the hub and the rules panel. Building it installs the levels
// on the first visit.
#include <string>

#include "engine/input.h"
#include "engine/layer.h"

class CFlowManagement;

class CFlowSelectSectionLayer : public eng::Layer {
 public:
  static CFlowSelectSectionLayer* create();
  std::string className() const override { return "CFlowSelectSectionLayer"; }
  ~CFlowSelectSectionLayer() override;
  bool init();
  void onEnter() override;
  void onExit() override;
  void onKeyReleased(eng::Key k);

  // Every size starts with level 1 unlocked.
  void initUserData();
  void displayLabel();
  void goToSectionSelect(eng::Node* sender);
  void goBack(eng::Node* sender);
  void addJieshao(eng::Node* sender);

  CFlowManagement* m_manager = nullptr;

 private:
  CFlowSelectSectionLayer() = default;
  eng::Node* container_ = nullptr;
  int keys_ = 0;
};
