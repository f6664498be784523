#pragma once
// The line-connect game screen: the board of the chosen level with its balls and the
// paths the player drags, the size badge, the level number, the coverage figure, the
// clock and the pause button. The rules live in flow::FlowBoard; this layer holds one,
// feeds it the touches and draws the squares and line pieces of the cells it changed.
#include <array>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "flow/flow_board.h"
#include "flow/flow_geometry.h"
#include "flow/flow_level_data.h"

class CFlowManagement;

class CFlowGameLayer : public eng::Layer, public CFlowLevelData {
 public:
  static constexpr int kCoverageTag = 99;
  static constexpr int kBallZ = 4;
  static constexpr int kPopupZ = 8;
  // Seconds the solved board stays in view before the win popup opens.
  static constexpr float kWinPopupDelay = 1.0f;

  // A new plain scene holding one new game layer on the level of (kindIndex, sectionIndex).
  static eng::Scene* createScene();
  static CFlowGameLayer* create();
  std::string className() const override { return "CFlowGameLayer"; }
  ~CFlowGameLayer() override;

  bool init();
  void onEnter() override;
  void onExit() override;

  // ---- the board
  // Fills the centre table of the current size for a visible area of w x h.
  void initBallPoint(float w, float h);
  void addBallToLayer();
  void initPoperty();
  // Hit test: the cell under the point becomes the current cell (kept when none is).
  void movingPestion(eng::Vec2 p);
  bool isInballbox() const;
  bool isInLineBox() const;
  int converNum() const;
  bool isAllPaint() const;
  void playSound();

  // ---- touches and keys
  bool onTouchBegan(const eng::Touch& t);
  void onTouchMoved(const eng::Touch& t);
  void onTouchEnded(const eng::Touch& t);
  void onTouchCancelled(const eng::Touch& t);
  void onKeyReleased(eng::Key k);
  virtual void onkeyBackClicked();

  // ---- the clock, the pause dialog and the win
  void updataTime(float dt);
  void replay(eng::Node* sender);
  void goLoseLayer();
  // The pause dialog's continue: the clock runs on.
  void resumeClock();
  void goWinLayer();

  const flow::FlowBoard& board() const { return board_; }
  int elapsedSeconds() const { return elapsedSeconds_; }
  bool inputLocked() const { return inputLocked_; }
  // The board's side (5-9) from sectionIndex; 0 when the slot names no size.
  int side() const { return board_.side(); }
  eng::Vec2 centreOf(int cell) const;
  // The square and the piece sprites of a cell, or null.
  eng::Sprite* squareSprite(int cell) const;
  eng::Sprite* pieceSprite(int cell) const;
  // What the coverage label shows.
  std::string shownCoverage() const;
  // The first mismatch between the board and what is drawn, or "".
  std::string checkDrawing() const;

 private:
  CFlowGameLayer() = default;
  void initScreen();
  void drawChangedCells();
  void showCoverage();
  int cellAt(eng::Vec2 p) const;

  flow::FlowBoard board_;
  const flow::BoardLook* look_ = nullptr;
  std::vector<eng::Vec2> centres_;
  std::array<eng::Sprite*, 81> squares_{};
  std::array<eng::Sprite*, 81> pieces_{};
  eng::Size visible_;
  int elapsedSeconds_ = 0;
  bool inputLocked_ = false, fingerDown_ = false;
  int unlockedAtWin_ = 0;
  eng::Label* clockLabel_ = nullptr;
  CFlowManagement* manager_ = nullptr;
  std::vector<int> invariants_;
};
