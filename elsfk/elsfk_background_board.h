#pragma once
// The falling-blocks playfield as drawn: 10 x 20 cells whose origin is the
// grid's bottom-right corner, one node per non-empty row holding its block
// sprites, the falling piece with its shadow, and the fall loop (a delay then
// a step, run as actions on the board itself). The rules are the model's; the
// board keeps its nodes in step with it and tells the game screen what
// happened through three callbacks and the "backStepL" event.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "elsfk/elsfk_board_model.h"
#include "elsfk/elsfk_tetromino.h"
#include "engine/node.h"
#include "engine/sprite.h"

constexpr float kElsfkLandingDelay = 0.43f;   // a resting piece locks after this
constexpr float kElsfkRowFallSeconds = 0.2f;  // rows above a removal move down in this
constexpr const char* kElsfkBackStepEvent = "backStepL";
constexpr const char* kElsfkCleanSound = "music/clean.mp3";
constexpr const char* kElsfkDownSound = "music/down.mp3";

class ElsfkBackgroundBoard : public eng::Node {
 public:
  // Null when the initialisation fails.
  static ElsfkBackgroundBoard* create(float cellSize);
  bool init(float cellSize);
  std::string className() const override { return "ElsfkBackgroundBoard"; }

  // A new game: the colour queue and per-game flags cleared, the layout of the
  // current level by mode, the first piece.
  void start();
  void setLevel(int level);
  // Replaces the grid and its blocks with a layout, bottom row first ('0'
  // empty, '1' a block, anything else a special block).
  void setLayoutRows(const ElsfkLayout& rows);
  // The next three types, front first (tests, tools): the next spawn takes the front.
  void setUpcomingTypes(const std::array<int, elsfk::kUpcomingCount>& types) { model_.setUpcoming(types); }
  static int startBlock(const std::string& row) { return elsfk::BoardModel::startBlock(row); }

  // The controls; each answers whether the piece moved, false without a piece.
  bool left();
  bool right();
  bool roration();
  bool dowm();
  bool gotoTargetPos();

  void pasueDrop();
  void continueDrop();

  // The fall loop, the lock, removal of full rows, the undo and the end.
  void tetrominoMove();
  void setNextTetromino();
  void addNewTetromino();
  bool addToBg();
  int clearLine();
  // Undoes the last lock when the model allows it; false (nothing changes) otherwise.
  bool deleBlack();
  void onGameOver();
  // Destroys the falling piece (the scene is being left).
  void delMemory();

  // ---- what the game screen binds and sets
  float dropInterval = 0.75f;
  std::function<void(int rows)> linesClearedCallback;
  std::function<void()> gameOverCallback;
  std::function<void(const std::array<int, elsfk::kUpcomingCount>& types)> nextTypesCallback;
  // Before the nodes of removed rows go: room for an effect at those rows.
  std::function<void(int fromRow, int count)> rowsRemovedEffect;

  // ---- what the game screen and tests read
  const elsfk::BoardModel& model() const { return model_; }
  ElsfkTetromino* currentPiece() const { return piece_.get(); }
  bool dropPaused() const { return dropPaused_; }
  // The board could not go on (a refused lock); cleared by start().
  bool ended() const { return ended_; }
  float cellSize() const { return cellSize_; }
  eng::Node* rowNode(int r) const { return r >= 0 && r < elsfk::kGridRows ? rowNodes_[r].get() : nullptr; }
  const std::vector<eng::Ref<eng::Sprite>>& lastLockedBlocks() const { return lastLockedBlocks_; }
  int lastClearCount() const { return model_.lastClearCount(); }
  bool canUndo() const { return model_.canUndo(); }
  const ElsfkLayout& layoutRows() const { return layoutRows_; }
  // The upcoming types, front first, and whether the last spawn moved them on
  // by one. When it did not (the spawn after an undo), the preview is rebuilt:
  // preview i shows upcomingTypes()[i] in upcomingColour(i).
  const std::array<int, elsfk::kUpcomingCount>& upcomingTypes() const { return model_.upcomingTypes(); }
  bool spawnAdvanced() const { return spawnAdvanced_; }
  int upcomingColour(int i) const;
  // Empty when the drawn cells, the grid and the piece agree; else what is wrong.
  std::string checkDrawn() const;

  void onEnter() override;
  void onExit() override;

 private:
  eng::Sprite* cellSprite(const std::string& picture, bool anchorRight);
  eng::Node* ensureRowNode(int r);
  void scheduleStep(float delay, void (ElsfkBackgroundBoard::*step)());
  // Mirrors a removal of the model on the row nodes and reports it; the count.
  int applyRemoval(const elsfk::Removal& removal);

  elsfk::BoardModel model_;
  eng::Ref<ElsfkTetromino> piece_;
  std::array<eng::Ref<eng::Node>, elsfk::kGridRows> rowNodes_;
  std::array<eng::Ref<eng::Node>, elsfk::kGridRows> savedRowNodes_;
  std::vector<eng::Ref<eng::Sprite>> lastLockedBlocks_;
  ElsfkLayout layoutRows_;
  float cellSize_ = 20;
  bool dropPaused_ = false;
  bool ended_ = false;  // a piece could not lock or be made: nothing falls any more
  bool spawnAdvanced_ = true;
  int invariantId_ = 0;
  int touchListener_ = 0;
};
