#pragma once
// The falling-blocks game screen, shared by its four modes (classic, level,
// endgame run, timed challenge): the board in its frame, the controls, the drop
// speed, the next-piece preview, the undo button, the pause popup and the rules
// panel. The rules of each mode (score, steps and stars, the clocks, the height
// bonus, the pattern countdown, revives) are the ModeRules it holds; the screen
// calls them at each event and shows what they answer, with the timers, the
// animations, the sounds and the result screens.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "elsfk/elsfk_mode_rules.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/object.h"
#include "engine/widgets.h"

class ElsfkBackgroundBoard;
class ElsfkDefine;
class ElsfkTetromino;

class ElsfkGamesScence : public eng::Layer {
 public:
  static eng::Scene* scene();
  static ElsfkGamesScence* create();
  std::string className() const override { return "ElsfkGamesScence"; }

  // Clears the flags one game leaves behind and puts the game speed back to normal.
  static void reset();
  // The challenge target (elsfk::challengeTarget).
  static int getLoading(int challenge) { return elsfk::challengeTarget(challenge); }
  // The normal drop interval and speed level a score gives (elsfk::speedFor).
  using Speed = elsfk::Speed;
  static Speed speedFor(int score) { return elsfk::speedFor(score); }

  void startGame();

  // ---- controls
  void rotation();
  void Blockleft();
  void Blockright();
  void blockMoveLeftRight(float dt);
  // The "down" button (and the down key): press and release.
  void downPressed();
  void downReleased();
  // A sideways button: 1 left, 2 right.
  void sidewaysPressed(int direction);
  void sidewaysReleased();
  // The keys as a desktop player expects them: a press moves one cell; a held
  // sideways key repeats after kKeyRepeatDelay, every kKeyRepeatInterval, and leaves
  // the game's speed alone; a held Down drops only the piece it began on.
  static constexpr float kKeyRepeatDelay = 0.4f;
  static constexpr float kKeyRepeatInterval = 0.1f;
  void sidewaysKeyPressed(int direction);
  void sidewaysKeyReleased(int direction);
  void downKeyPressed();
  void downKeyReleased();
  // The space key: straight down to the shadow, then the usual landing.
  void dropToShadow();

  // ---- speed
  int addSpeed(int score);
  void SpeedNoice();
  void continueDrop();

  // ---- preview, undo, popups
  void onNextBlock(const std::array<int, 3>& types);
  void IsetVisible(eng::Node* node);
  void back();
  void backStepF();
  void addBack();
  void ruleClickBack();
  void music(eng::Node* item);
  void setBJMusic();
  void deleteMemory();

  // ---- rules of the modes
  void onAddScore(int rows);
  void addNum(int rows);
  void onGameOver();
  // A step of the level mode spent on a new piece, and what that leaves.
  elsfk::ModeRules::Step setStepNum();
  void addPlayerStep();
  void bonusTime();
  void playSchedule();
  void NumUpdateF(float dt);
  void isVictory();
  void gameOverSucc();
  void gameOverFail();
  int gameOverStart(int score);
  void gameOverStart1();
  void gameOverStart2();
  void gameOverStart3();
  void setStartPo();
  void setStartVi(int score);
  void setProgressBar(float value);
  void updataTime(float dt);
  void extraTime();
  void updataMandaTime(float dt);
  void reviveLayer();
  void addContinue();
  void gameOverNode(int kind);
  void setCunDanData();
  void setGameOverSuccMusic();
  void setGameOverFailMusic();
  bool levelType(int level) const;

  // ---- what tests and the monkey look at
  ElsfkBackgroundBoard* board() const { return board_; }
  int mode() const { return mode_; }
  const elsfk::ModeRules& rules() const { return rules_; }
  int score() const { return rules_.score(); }
  // The score the mode shows: the endgame run adds the score carried from earlier levels.
  int shownScore() const { return rules_.shownScore(); }
  int rowsRemoved() const { return rules_.rowsRemoved(); }
  bool isGameOver() const { return gameOver_; }
  int stepsLeft() const { return rules_.stepsLeft(); }
  int secondsLeft() const { return rules_.secondsLeft(); }
  int heldDirection() const { return heldDirection_; }
  int heldKeyDirection() const { return keyDirection_; }
  float currentInterval() const { return currentInterval_; }
  float normalInterval() const { return normalInterval_; }
  const std::vector<eng::Ref<ElsfkTetromino>>& previews() const { return previews_; }
  eng::Node* layoutRoot() const { return root_; }

  void onEnter() override;
  void onExit() override;

 private:
  bool init();
  void buildForMode();
  void buildLevelMode();
  void buildEndgame();
  void buildChallenge();
  void buildBoard();
  void wireControls();
  void wireKeys();
  void wireUndoButton();
  void refreshUndoButton();
  // The spawn of a new piece ends a fast drop the Down key started.
  void endKeyDrop();
  bool undoOnce(bool useItem);

  // Leaving the screen: the listener of this layer goes first, then the pieces.
  void leaveTo(eng::Node* next);
  void restartInPlace();
  void openHall();
  void removeBackStepListener();

  // Where a preview stands: in the middle of the preview box.
  eng::Vec2 previewSpot(const ElsfkTetromino* piece) const;
  void placePreview(ElsfkTetromino* piece);
  void rebuildPreview(const std::array<int, 3>& types);
  ElsfkTetromino* makePreview(int type, int colour = -1);
  eng::Node* previewShelf();

  eng::Node* find(const std::string& name) const;
  void show(const std::string& name, bool on) const;
  void setText(const std::string& name, const std::string& text) const;
  // The undo items left, on their badge ("99+" past 99, kept inside it).
  void showUndoCount(int count) const;
  void setText(eng::Node* root, const std::string& name, const std::string& text) const;
  eng::Node* addPopup(const std::string& file, float scale, int z);
  void wire(eng::Node* root, const std::string& name, std::function<void()> fn);
  int endgameTarget() const;
  void showScore();
  void finish();  // marks the game over: later board events and controls are ignored
  eng::MenuToggle* buildMusicToggle(eng::Node* slot);

  int mode_ = 0;
  ElsfkDefine* define_ = nullptr;
  eng::Node* root_ = nullptr;
  ElsfkBackgroundBoard* board_ = nullptr;
  eng::Node* nextBlack_ = nullptr;
  eng::Button* undoButton_ = nullptr;
  int backStepListener_ = 0;
  int invariant_ = 0;
  float currentInterval_ = 1.0f;
  float normalInterval_ = 1.0f;
  bool gameOver_ = false;
  std::vector<eng::Ref<ElsfkTetromino>> previews_;
  float previewCell_ = 20.0f;
  int heldDirection_ = 0;
  float heldTime_ = 0;
  bool downHeld_ = false;
  int keyDirection_ = 0;     // the sideways key held: 0 none, 1 left, 2 right
  bool downByKey_ = false;   // the fast drop of the falling piece came from the key
  eng::MenuToggle* musicToggle_ = nullptr;
  eng::Node* resultRoot_ = nullptr;
  // Where the endgame's target badge starts each of its flights.
  struct BadgeStart {
    eng::Vec2 position;
    float scaleX, scaleY;
  };
  std::optional<BadgeStart> badgeStart_;
  elsfk::ModeRules rules_;
};
