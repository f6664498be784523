#pragma once
// The endless pop-star game: level after level on a random 10 x 10 board with
// cumulative score targets, the level-end bonus and sweep, the four level-end
// outcomes, the three props and the saved game.
#include <string>

#include "engine/layer.h"
#include "engine/menu.h"
#include "star/star_board_layer.h"

class StarGameLayer : public StarBoardLayer {
 public:
  static constexpr int kBoomTag = 110;
  static constexpr int kOneExchTag = 111;
  static constexpr int kAllExchTag = 112;
  static constexpr int kPaletteTag = 666;
  static constexpr int kTransTargetTag = 667;
  static constexpr int kPropPopupTag = 1009;

  static eng::Scene* createScene();
  static StarGameLayer* create();
  std::string className() const override { return "StarGameLayer"; }

  void createStar();
  bool isFinish() const;

  // ---- the level end
  void popFinishStar(int k);
  void rewardMove(int left);
  void updataBonusNum();
  void selectUI();
  void nextLevel();
  void nextPopup();
  void gameOver();
  void losePopup();
  void nextGame();
  void againGame();

  // ---- props (buttons "props_boom", "props_trans", "props_stick")
  void props_boom();
  void props_trans();
  void props_stick();
  void runBoom(eng::Vec2 p);
  void runTrans(eng::Vec2 p);
  void runStick();
  void colorButton(int tag);
  void backClickCallBack();
  void propLayer();

  // ---- the saved game
  void writeStarArray();
  void readStarArray();
  void retentionData();

  void backClick() override;

  // What tests and checks read.
  bool bombArmed() const { return bombArmed_; }
  bool transArmed() const { return transArmed_; }
  bool paletteOpen() const { return paletteOpen_; }
  bool sweeping() const { return sweeping_; }
  int sweepCountdown() const { return sweepCountdown_; }
  int starsLeft() const { return starsLeft_; }
  int propCount(int prop) const { return props_[prop - 1]; }
  std::string invariantProblem() const override;

 private:
  StarGameLayer() = default;
  void init();
  void buildBoard();
  void addHud();
  void addPropButtons();
  void showPropCount(int prop);
  void spendProp(int prop);
  void showArmed();
  bool boardTouched(eng::Vec2 p) override;
  // The back key closes the out-of-props popup first, as its close button does:
  // the pause must never open hidden under it.
  void backKey() override;
  void update(float dt) override;
  // The level end: the bonus, then the sweep. Runs once per layer.
  void levelEnd();
  // After a prop changed the board: a board no tap can go on from ends the level.
  void endIfStuck();

  bool bombArmed_ = false, transArmed_ = false, paletteOpen_ = false;
  bool sweeping_ = false, targetShown_ = false, decided_ = false;
  float sweepTimer_ = 0;
  int sweepCountdown_ = 0;
  int starsLeft_ = 0;
  int levelEntryScore_ = 0;
  int bonusDelay_ = 1;
  int props_[3] = {0, 0, 0};
  eng::Label* propLabels_[3] = {nullptr, nullptr, nullptr};
  eng::MenuItem* propItems_[3] = {nullptr, nullptr, nullptr};
  eng::Sprite* armedRings_[2] = {nullptr, nullptr};  // the bomb's and the wand's
  eng::Vec2 lastTap_;
  StarCell transCell_;  // the cell the single recolour was aimed at
};
