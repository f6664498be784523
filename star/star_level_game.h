#pragma once
// The level mode: one of 75 fixed map boards, passed by removing every star in
// groups of three or more. The score of a passed board is kept and the next
// board unlocked.
#include <string>

#include "star/star_board_layer.h"
#include "star/star_level_table.h"

class StarLevelGame : public StarBoardLayer {
 public:
  static eng::Scene* createScene();
  static StarLevelGame* create();
  std::string className() const override { return "StarLevelGame"; }

  // The 75 boards, read on first use.
  static const StarLevelBoards& mapInster();
  void createByTag();
  bool isFinish() const;

  void selectUI();
  void openGame();
  void nextLevel();
  void gameOver();
  void createTear();
  void nextGame();
  void againGame();
  void backGame();
  void openButton();
  void backClick() override;

  int currentLevel() const { return level_; }

 private:
  StarLevelGame() = default;
  void init();
  void addHud();
  bool boardTouched(eng::Vec2 p) override;
  // The overlay of a passed or failed board: rays or their dim copy, the
  // animal, and the box with its title picture and the score.
  eng::Node* addEndBox(const char* rays, const char* animal, const char* title, float titleScale);

  int level_ = 1;
  bool decided_ = false;
};
