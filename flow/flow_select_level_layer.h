#pragma once
// The 80 levels of one board size: unlocked levels open the game, the newest carries
// a mark, locked ones show a lock.
#include <string>

#include "engine/input.h"
#include "engine/layer.h"
#include "flow/flow_level_index.h"

class CFlowManagement;

class FlowSelectLevelLayer : public eng::Layer, public CFlowLevelAddressing {
 public:
  static constexpr const char* kLayout = "selectlevel/selectLevelNode.csb";
  static constexpr int kColumns = 5, kRows = 16;

  static FlowSelectLevelLayer* create();
  std::string className() const override { return "FlowSelectLevelLayer"; }
  ~FlowSelectLevelLayer() override;
  bool init();
  void initEvent();
  void onKeyReleased(eng::Key k);
  virtual void onkeyBackClicked();
  void menuCallback(eng::Node* sender);

  CFlowManagement* m_manager = nullptr;

 private:
  FlowSelectLevelLayer() = default;
  void addLevelGrid(eng::Node* panel, int unlocked);
  void addBackButton();
};
