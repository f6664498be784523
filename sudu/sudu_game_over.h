#pragma once
// The panel laid over a solved board: the level and its time, the wins counted
// towards the next coin reward, and back, again and next.
#include <string>

#include "engine/layer.h"
#include "sudu/sudu_kind.h"

class SuduGameOver : public eng::Layer {
 public:
  static SuduGameOver* create();
  std::string className() const override { return "SuduGameOver"; }

  static constexpr int kContentTag = 1212;
  static constexpr int kBarTag = 100;
  static constexpr int kCoinReward = 20;
  static constexpr int kWinsPerReward = 10;

  void game_time();
  void dealLoadingBar();
  // The buttons of each kind; they differ only in the kind they play on.
  void fourBack() { goBack(); }
  void sixBack() { goBack(); }
  void nineBack() { goBack(); }
  void xBack() { goBack(); }
  void fourAgain() { playAgain(); }
  void sixAgain() { playAgain(); }
  void nineAgain() { playAgain(); }
  void xAgain() { playAgain(); }
  void fourNext() { playNext(); }
  void sixNext() { playNext(); }
  void nineNext() { playNext(); }
  void xNext() { playNext(); }

  int level() const { return level_; }

 private:
  bool init();
  void goBack();
  void playAgain();
  void playNext();

  const sudu::Kind* kind_ = nullptr;
  int level_ = 1;
  eng::Node* panel_ = nullptr;
};
