#pragma once
// The level list of the chosen kind: unlocked levels to pick, the highest one
// marked, and for a level with a saved game the choice between it and a new one.
#include <string>

#include "engine/layer.h"
#include "sudu/sudu_kind.h"

class SuduSelectLevel : public eng::Layer {
 public:
  static eng::Node* createScene();
  static SuduSelectLevel* create();
  std::string className() const override { return "SuduSelectLevel"; }

  static constexpr int kContinueTag = 1298;

  void initItem();
  void menuCallback(eng::Node* item);
  // The continue dialog of each kind.
  void ContinueLayer();
  void sixContinueLayer();
  void nineContinueLayer();
  void xContinueLayer();
  // A new game, or the saved one, of the chosen level on each kind.
  void enterGame() { start(sudu::KindId::Four, false); }
  void continueGame() { start(sudu::KindId::Four, true); }
  void enterSixGame() { start(sudu::KindId::Six, false); }
  void continueSixGame() { start(sudu::KindId::Six, true); }
  void enterNineGame() { start(sudu::KindId::Nine, false); }
  void continueNineGame() { start(sudu::KindId::Nine, true); }
  void enterXGame() { start(sudu::KindId::X, false); }
  void continueXGame() { start(sudu::KindId::X, true); }

  int chosenLevel() const { return level_; }

 private:
  bool init();
  void continueDialog(sudu::KindId kind);
  void start(sudu::KindId kind, bool saved);

  const sudu::Kind* kind_ = nullptr;
  int rows_ = 20;
  int max_ = 1;
  int level_ = 0;
  eng::Node* root_ = nullptr;
};
