#pragma once
// The playing screen of the four sudoku kinds: the board of the current level,
// selection and digit entry, conflicts in red, hints paid from "give_present"
// and refilled with coins or an advertisement, pencil mode on the 9 x 9 kinds,
// the clock, saving every change and the solution check.
#include <functional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/layer.h"
#include "sudu/sudu_kind.h"

class GlobalFather;
struct SuduCell;
namespace eng {
class Button;
class Label;
class Sprite;
struct Touch;
}  // namespace eng

class SuduGameScene : public eng::Layer {
 public:
  // A scene holding one new game screen.
  static eng::Node* createScene();
  static SuduGameScene* create();
  std::string className() const override { return "SuduGameScene"; }

  // Tags of the board's nodes and of the layers laid over it.
  static constexpr int kCellBgTag = 5001;   // + r * n + c
  static constexpr int kDigitTag = 5101;    // + r * n + c
  static constexpr int kNumButtonTag = 5200;  // + digit (0: erase)
  static constexpr int kHintBadgeTag = 1120;
  static constexpr int kRuleShadeTag = 1003;
  static constexpr int kRulePanelTag = 1004;
  static constexpr int kPencilHelpTag = 555;
  static constexpr int kTipsTag = 1130;
  static constexpr int kGameOverTag = 1140;
  static constexpr int kHintPrice = 20;
  static constexpr int kAdvertHints = 3;

  static GlobalFather* whGame(int code);
  static float gridSetScale(int code);

  // The cell index under a touch among the editable cells, or -1.
  int get_tag(eng::Vec2 location);
  void clickNum(eng::Node* sender);
  void fillGrid(int value);
  void checkGrid();
  bool isIllegal(int r, int c) const;
  void isFinish();
  void gameEnd(int how);
  void useHint();
  void huntUnEnough();
  void addSign();
  void touchGrid();
  void setSignBool();
  void removeSignNum();
  void removeFalg();
  void updataTouchLong(float dt);
  void game_time();
  void updateGame(float dt);
  void udPastTime();
  void udTime();
  void readGridArray();
  void isContinueData();
  void ruleLayer();

  // What the tests and the invariants read.
  const sudu::Kind& kind() const { return *kind_; }
  int level() const { return level_; }
  int selected() const { return selected_; }
  int elapsed() const { return elapsed_; }
  int hints() const { return hints_; }
  int advertHintsLeft() const { return advertHints_; }
  bool pencilMode() const { return pencil_; }
  bool rulePaused() const { return rulePause_; }
  bool gameOver() const { return gameOver_; }
  const std::vector<SuduCell>& cells() const;

  void onEnter() override;
  void onExit() override;

 private:
  bool init();
  void buildHud();
  void buildNumberButtons();
  void buildBoard();
  void listen();
  void stopListening();
  bool boardTakesInput() const;
  // What must hold after every step: givens show their question's digit, every
  // shown digit is 0..n, no count or balance is negative. Empty when all is well.
  std::string invariantProblem() const;
  void onKey(eng::Key k);
  void moveSelection(int dr, int dc);
  void onBack();
  void endPencil(bool discard);
  void showHelp();
  void showTipText(const std::string& name);
  void refreshHintBadge();
  void startClock();
  void leaveForList();
  // A named button at a point, wired to `onClick`, not yet added.
  static eng::Button* makeButton(const std::string& normal, const std::string& pressed, const std::string& name,
                                 eng::Vec2 at, std::function<void()> onClick, float scale = 0.75f);
  // A picture in the middle of the screen at scale 0.75, added with that z-order and tag.
  eng::Sprite* addCentred(const char* picture, const char* name, int z, int tag);
  eng::Sprite* cellBg(int index) const;
  eng::Label* digitLabel(int index) const;

  const sudu::Kind* kind_ = nullptr;
  GlobalFather* game_ = nullptr;
  int n_ = 0;
  int level_ = 1;
  int selected_ = -1;
  int marker_ = 0;
  int elapsed_ = 0, seconds_ = 0, minutes_ = 0;
  eng::Label* secondsLabel_ = nullptr;
  eng::Label* minutesLabel_ = nullptr;
  eng::Label* hintLabel_ = nullptr;
  int hints_ = 0;
  int advertHints_ = kAdvertHints;
  bool pencil_ = false;
  eng::Button* accept_ = nullptr;
  eng::Button* discard_ = nullptr;
  eng::Button* pencilButton_ = nullptr;
  std::vector<eng::Sprite*> flags_;
  int longPressTicks_ = 0;
  bool gameOver_ = false;
  bool rulePause_ = false;
  bool leaving_ = false;
  bool noPuzzle_ = false;
  std::vector<int> listeners_;
  std::vector<int> question_;  // the question's digits as the board was built (0: editable)
  int invariant_ = 0;
  // The values last written to the store, and their keys (filled at the first save).
  std::vector<int> savedValues_;
  std::vector<std::string> cellKeys_;
  float visibleHeight_ = 960, visibleWidth_ = 540;
};
