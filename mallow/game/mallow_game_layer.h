#pragma once
// The main block game screen: a 10 x 8 board of sliding blocks, the settle
// cascade, the counting score and the levels, the props, the revive and the
// end animation. The rules live in mallow::Board; this layer holds one, draws
// its blocks as mallowRoleSprite nodes and runs the timings.
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "mallow/game/amount_label.h"
#include "mallow/game/mallow_board.h"
#include "mallow/game/mallow_level.h"
#include "mallow/game/mallow_role_sprite.h"

// Revives left in this game; every new game layer sets it to 2.
extern int mallowReviveNum;

class mallowGameLayer : public eng::Layer, private mallow::BoardEvents {
 public:
  // A new plain scene holding one new game layer.
  static eng::Scene* createScene();
  static mallowGameLayer* create();
  std::string className() const override { return "mallowGameLayer"; }
  ~mallowGameLayer() override;

  // ---- board geometry (layer units): 50-unit cells, cell (0, 0) at the bottom left.
  static constexpr float kCell = 50;
  static constexpr float kBoardLeft = 73;
  static constexpr float kBoardBottom = 285;
  static constexpr float kBlockScale = 0.64f;
  static constexpr int kBlockZ = 5;
  static constexpr int kPopupZ = 15;
  static constexpr int kPanelZ = 10;
  // Bottom-left corner of a cell.
  static eng::Vec2 cellCorner(int row, int col) { return {kBoardLeft + kCell * col, kBoardBottom + kCell * row}; }

  // ---- the board and the turn
  void initUI();
  void initMap();
  void addRole();
  int randNum(int level);
  void updateMapData();
  void resetMapData();
  bool isCanMove(bool flag, bool right, int step) const;
  void manageRoleAction();
  void downFunc();
  void unDownFunc();
  bool is_moveRole() const;
  void moveRoleByMapData();
  void moveDown(int row, int col);
  bool is_removeRole() const;
  void removeRole();
  void removeRoleSpriteVecByRow(int row);
  void lightningBlock(int row, int col, int width);
  void findAllBlock(int row, int col);
  void removeRoleByRowAndCol(int row, int col);
  void updataTime(float dt);
  int toothActionRow() const;
  bool isRemoveAll() const;
  bool isGameOver() const;
  void gameOver();
  void gameOverAction(float dt);

  // ---- block pictures and effects
  // The picture of a block kind in a colour, in the skin of this game ("" for an unknown kind).
  std::string setTextureByType(int type, int colour) const;
  void removeEffect(int row, int col, int width);
  void addFlashEffect(int row, int col, int width, mallowRoleSprite* sprite);
  void scorePop(int row, int col, int width);
  void removeAddupTipsByTag(int count);
  void touchActionByRow(int height);

  // ---- props, diamonds, revive (buttons "prop_1".."prop_3", "get_jewel")
  void flashProp();
  // Makes a random block a flash block and gives its cell and kind; its id,
  // or 0 when the board holds no block.
  int selectFlashBlock(int& row, int& col, int& type);
  void colorProp();
  void removeSelectColor();
  void hammerProp();
  void hammerChangeBlock();
  void propUnenough(int kind);
  void jewelLayer();
  void revive();
  void reviveGame();

  // ---- what tests and checks read
  const mallow::Board& board() const { return board_; }
  const std::vector<eng::Ref<mallowRoleSprite>>& sprites() const { return roleSpriteVec; }
  int level() const { return level_; }
  int score() const { return board_.score(); }
  int shownScore() const { return shownScore_; }
  int comboCount() const { return board_.comboCount(); }
  float removeDelay() const { return removeDelay_; }
  int skinNumber() const { return skinNum_; }
  bool busy() const { return isBusy; }
  bool propLocked() const { return propsRunning_ > 0; }
  bool overLocked() const { return overLock; }
  int eatRow() const { return eatRow_; }
  const mallowLevel* startPattern() const { return startPattern_.get(); }
  const mallowLevel* nextPattern() const { return nextPattern_.get(); }
  // Empty when blocks, sprites, maps, counts and balance agree; else what is wrong.
  std::string invariantProblem() const;

  void onEnter() override;
  void onExit() override;

 private:
  mallowGameLayer();
  void init();
  void initTouch();
  void wireLayout();

  // Board events: the sprites follow the rules.
  void blockPlaced(const mallow::BoardBlock& block) override;
  void blockMoved(const mallow::BoardBlock& block, int dRow) override;
  void blockRemoved(const mallow::BoardBlock& block, mallow::RemoveCause cause) override;
  void rowRemoved(int row, int combo) override;
  void scored(const mallow::BoardBlock& block, int points) override;

  // Touches on the board.
  bool touchBegan(eng::Vec2 world);
  void touchMoved(eng::Vec2 world);
  void touchEnded();

  // The pattern at a position of the level list, or null (logged) when the list is short.
  mallowLevel* patternAt(int index) const;
  void placePattern(const mallowLevel* pattern);
  int colourCount() const { return level_ < 2 ? 5 : 6; }
  mallowRoleSprite* spriteOf(int blockId) const;
  void settleAfterProp();
  void startProp();
  void showPropCount(int kind);
  void spendProp(int kind);
  void showJewel(int amount);
  void floatNotice(eng::Node* notice, float rise);
  void openLevelPopup(int target);

  mallow::Board board_;
  std::vector<eng::Ref<mallowRoleSprite>> roleSpriteVec;
  eng::Ref<mallowLevel> startPattern_;
  eng::Ref<mallowLevel> nextPattern_;
  int level_ = 1;
  int shownScore_ = 0;
  float removeDelay_ = 1.0f;
  int eatRow_ = 9;
  int skinNum_ = 0;

  // Touch and control state.
  eng::Ref<mallowRoleSprite> selectedRole;
  eng::Vec2 touchStart_, touchNow_;
  int startRow_ = 0, startCol_ = 0;
  bool isGrabbed = false;
  bool isMoved = false;
  bool isBusy = false;
  bool needAddRow = false;
  bool cascadeRunning_ = false;  // one settle at a time: a running one takes in later changes
  int propsRunning_ = 0;         // touches wait while any prop animation runs
  bool overLock = false;

  // Props and diamonds.
  int propCount_[3] = {0, 0, 0};  // flash, colour, hammer
  int shownJewel_ = 0;

  // Screen nodes (owned by the tree).
  eng::Label* scoreLabel = nullptr;
  eng::Sprite* lightSprite = nullptr;
  eng::Sprite* shadowSprite = nullptr;
  eng::Node* gameNode_ = nullptr;
  eng::Text* levelText_ = nullptr;
  eng::Text* aimText_ = nullptr;
  eng::Text* jewelText_ = nullptr;
  eng::Text* propNumText_[3] = {nullptr, nullptr, nullptr};
  // The balance and the prop counts, fitted into their frames whatever their size.
  mallow::AmountCounter jewelCounter_;
  mallow::AmountBadge propBadge_[3];
  eng::Node* propAddSprite_[3] = {nullptr, nullptr, nullptr};

  std::vector<int> invariants_;
};
