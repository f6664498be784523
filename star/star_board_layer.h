#pragma once
// What the endless layer and the level-mode layer share: the board of Star
// sprites kept in step with a StarBoardModel, the removal with its labels,
// bursts and sounds, the fall and the closing of columns, the praise tips, the
// head-up labels, the listeners and the pause layer.
#include <array>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/layer.h"
#include "star/star.h"
#include "star/star_board_model.h"

class StarBoardLayer : public eng::Layer {
 public:
  static constexpr int kLevelTag = 256;
  static constexpr int kScoreTag = 255;
  static constexpr int kMessageTag = 258;
  static constexpr int kPauseTag = 1008;
  static constexpr int kPopupZ = 5;
  static constexpr float kMoveSeconds = 0.1f;

  static eng::Vec2 positionOfItem(int column, int row) { return Star::cellPosition(column, row); }

  // The star whose 54 x 54 square (at its current position) holds the point;
  // columns 0-9, then rows 0-9, first hit wins, edges count as inside.
  Star* pointToStar(eng::Vec2 p) const;
  Star* starAt(int column, int row) const;
  const StarBoardModel& model() const { return model_; }
  void initAllStarSelected();
  // Marks the group of the cell's star selected; its size, -1 for an empty cell.
  int findAllSame(int column, int row);
  // Removes every selected star with its label and burst, then starDown().
  void delSameStar();
  void starDown();
  int totalStarNum() const { return model_.starCount(); }
  void clickDelect(int n);
  void playEffectMusic();
  void addEffect(int n);
  bool effectsOn() const { return !effectsOff_; }
  int lastGroupSize() const { return lastGroup_; }
  bool pauseOpen() const;
  // The level-end lock: from the moment no tap can go on, taps, props, the
  // pause button and the back key do nothing.
  bool levelLocked() const { return levelEnded_; }

  // Empty while the sprites match the model and every resting star sits at
  // its cell; else what is wrong.
  virtual std::string invariantProblem() const;

  void onEnter() override;
  void onExit() override;

 protected:
  StarBoardLayer() = default;
  void readSoundSwitches();
  void playEffect(const char* path) const;
  void placeStar(int colour, int column, int row);
  // Takes a star off the board (and the layer), with a burst when particles > 0.
  void takeStar(int column, int row, int particles);
  void clearStars();
  void addBackground();
  void addBackButton();
  eng::Label* addDigits(int value, eng::Vec2 at, float scale, int tag, const char* name);
  void addMessageLabel(eng::Vec2 at);
  void showScore(int value);
  void showMessage(const std::string& text);
  void listenInput();
  void closePause();
  // A full-screen layer over the game that takes every touch.
  eng::Layer* addBlockingLayer(const char* name);

  virtual bool boardTouched(eng::Vec2 p) = 0;
  virtual void backClick() = 0;
  // The back key: closes the pause layer when it is up, else does what the button does.
  virtual void backKey();

  StarBoardModel model_;
  std::array<Star*, StarBoardModel::kCells> stars_{};
  int lastGroup_ = 0;
  int echoTicks_ = 0;
  bool effectsOff_ = false, musicOff_ = false;
  bool levelEnded_ = false;
  bool settledOnce_ = false;  // a map board's empty edge columns close at its first fall
  eng::Label* scoreLabel_ = nullptr;
  eng::Label* messageLabel_ = nullptr;
  std::vector<int> invariants_;
};
