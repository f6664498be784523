// The rules of the four modes: score, the level mode's steps, stars and step
// bonus, the endgame run's clock and height bonus, the challenge's pattern
// countdown, and what ends each game.
#include <algorithm>
#include <cstdlib>

#include "elsfk/elsfk_background_board.h"
#include "app/ui_utils.h"
#include "elsfk/elsfk_define.h"
#include "elsfk/elsfk_effect.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_sounds.h"
#include "elsfk/elsfk_stored_levels.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"

namespace {
void playEffect(const char* path) {
  if (g_isSetSound) eng::Audio::get().playEffect(path);
}

// Rows removed together pay more than one at a time: four at once give 100, four singles 40.
int pointsFor(int rows) {
  switch (rows) {
    case 1: return 10;
    case 2: return 30;
    case 3: return 60;
    case 4: return 100;
    default: return 0;
  }
}
}  // namespace

// ---- score ----------------------------------------------------------------------------

void ElsfkGamesScence::showScore() {
  switch (mode_) {
    case kElsfkClassic: setText("NowP", std::to_string(score_)); break;
    case kElsfkLevels:
      setText("totalNum", std::to_string(score_));
      setProgressBar(static_cast<float>(score_));
      setStartVi(score_);
      break;
    default: setText("NowP", std::to_string(shownScore())); break;
  }
}

void ElsfkGamesScence::addNum(int rows) {
  score_ += pointsFor(rows);
  showScore();
  if (mode_ == kElsfkClassic) {
    int level = addSpeed(score_);
    eng::Node* label = find("speed");
    // The label itself remembers the last speed level, so it is read before setText replaces it,
    // and the sound plays only on a rise. A missing label counts as 0.
    int shown = label ? std::atoi(label->shownText().c_str()) : 0;
    if (level > shown) SpeedNoice();
    setText("speed", std::to_string(level));
  }
}

void ElsfkGamesScence::onAddScore(int rows) {
  if (rows <= 0 || gameOver_) return;
  // Rows and points are added before the switch, so the goal and target tests below already
  // include this removal.
  rowsRemoved_ += rows;
  addNum(rows);
  switch (mode_) {
    case kElsfkClassic:
      setText("deleteNum", std::to_string(rowsRemoved_));
      currentInterval_ = 0.5f;
      if (board_) board_->dropInterval = 0.5f;
      break;
    case kElsfkLevels: {
      // Levels come in two kinds: when levelType is true the goal counts removed rows, otherwise
      // special blocks.
      int done = levelType(level_) ? rowsRemoved_ : NowSpecicalBlocks;
      setText("NowDele", std::to_string(done));
      if (done >= define_->levelInfo(level_).goal) {
        // Set before the call, because onGameOver reads isWin to choose between the step bonus and
        // the failure screen.
        isWin = true;
        onGameOver();
      }
      break;
    }
    case kElsfkEndgame:
      if (shownScore() >= endgameTarget() && !targetShown_) {
        // The target is met: the badge flies to the target label once; the run goes on.
        targetShown_ = true;
        eng::Node* badge = find("com_aim1");
        eng::Node* home = find("com_aim");
        if (badge && home) {
          badge->setVisible(true);
          badge->run(eng::act::sequence(
              {eng::act::spawn({eng::act::scaleTo(1.0f, 0.5f), eng::act::moveTo(1.0f, home->position())}),
               eng::act::call([badge, home] {
                 badge->setVisible(false);
                 home->setVisible(true);
               })}));
        }
      }
      break;
    case kElsfkChallenge:
      if (shownScore() >= getLoading(manda_whGame)) gameOverNode(3);
      break;
    default: break;
  }
}

// ---- the end of a game ----------------------------------------------------------------

void ElsfkGamesScence::onGameOver() {
  // Several events can end the same game. The first one marks it over, here or in gameOverNode,
  // and later calls do nothing.
  if (gameOver_) return;
  switch (mode_) {
    case kElsfkClassic: {
      finish();
      if (board_) {
        board_->stopAllActions();
        board_->pasueDrop();
      }
      eng::Node* popup = addPopup("gameOverSucc/gameOverSucc.ExportJson", 1.0f, 30);
      resultRoot_ = popup;
      // Read before a new record is stored below. Equalling the best score is not a record.
      int best = elsfkStored::bestScore();
      setText(popup, "now_pint", std::to_string(score_));
      setText(popup, "history_pint", std::to_string(best));
      bool record = score_ > best;
      if (eng::Node* n = UIUtils::seekNodeByName(popup, "new")) n->setVisible(record);
      if (eng::Node* n = UIUtils::seekNodeByName(popup, "noNew")) n->setVisible(!record);
      if (record) {
        eng::settings().setInt("history_max_point", score_);
        playEffect(elsfkSound::kVictory);
      } else {
        playEffect(elsfkSound::kFail);
      }
      run(eng::act::sequence({eng::act::delay(5.5f), eng::act::call([this] { setBJMusic(); })}));
      wire(popup, "rect", [this] {
        isWin = false;
        gameOver_ = false;
        setBJMusic();
        restartInPlace();
      });
      wire(popup, "next", [this] {
        setBJMusic();
        reset();
        leaveTo(nullptr);
      });
      wire(popup, "back", [this] {
        setBJMusic();
        reset();
        openHall();
      });
      break;
    }
    case kElsfkLevels: {
      finish();
      if (board_) board_->pasueDrop();
      if (!isWin) {
        gameOverFail();
        break;
      }
      bonusSteps_ = steps_;
      // With no step left there is nothing to convert, and the division below would be by zero.
      if (bonusSteps_ < 1) {
        isVictory();
        break;
      }
      bonusConverted_ = 0;
      // Integer division, so this is 50 plus 10 / bonusSteps_: 60 for 1 step, 52 for 5 and 50 from
      // 11 on.
      bonusValue_ = (50 * bonusSteps_ + 10) / bonusSteps_;
      // For 5 steps the banner comes at 0.8 s, the conversion starts at 2.0 s and the result
      // follows at 3.8 s. Each step takes a 0.3 s tick, and the extra tick of waiting lets the
      // last one land before isVictory reads score_.
      run(eng::act::sequence({eng::act::delay(0.8f), eng::act::call([this] { bonusTime(); }), eng::act::delay(1.2f),
                              eng::act::call([this] { playSchedule(); }), eng::act::delay((bonusSteps_ + 1) * 0.3f),
                              eng::act::call([this] { isVictory(); })}));
      break;
    }
    case kElsfkEndgame: gameOverNode(2); break;
    case kElsfkChallenge: gameOverNode(4); break;
    default: break;
  }
}

// ---- level mode: steps, bonus, stars ------------------------------------------------

bool ElsfkGamesScence::setStepNum() {
  // A stepCost_ of 0 makes one call free; after that each call costs 1. Standing at 0 steps is
  // still allowed: from 2 steps at cost 1 the calls leave 1, 0 and -1, and only the third returns
  // true.
  steps_ -= stepCost_;
  stepCost_ = 1;
  setText("stepNum", std::to_string(steps_));
  return steps_ < 0;
}

void ElsfkGamesScence::addPlayerStep() {
  if (board_) board_->pasueDrop();
  eng::Node* popup = addPopup("newPopup/stepNode.csb", 0.75f, 1000);
  if (!popup) return;
  popup->setName("step_popup");
  eng::Node* panel = UIUtils::seekNodeByName(popup, "Panel_1");
  wire(panel, "lingqu", [this, popup] {
    popup->removeFromParent();
    // The grant is charged at once by setStepNum, so at a cost of 1 play goes on with 7 steps.
    steps_ = 8;
    setText("stepNum", "8");
    setStepNum();
    continueDrop();
  });
  wire(panel, "close", [this, popup] {
    popup->removeFromParent();
    isWin = false;
    onGameOver();
  });
}

void ElsfkGamesScence::bonusTime() {
  eng::Node* banner = find("bonusTime");
  if (banner) {
    banner->setVisible(true);
    banner->run(eng::act::scaleTo(0.7f, 1.0f));
  }
  playEffect(elsfkSound::kBonusTime);
}

void ElsfkGamesScence::playSchedule() {
  if (eng::Node* banner = find("bonusTime")) banner->removeFromParent();
  schedule("NumUpdateF1", [this](float dt) { NumUpdateF(dt); }, 0.3f);
}

// Turns one left-over step into 50 points per tick, so three steps give 150 points in three ticks.
// The tick that converts the last step also stops the schedule.
void ElsfkGamesScence::NumUpdateF(float) {
  if (bonusConverted_ >= bonusSteps_) {
    unschedule("NumUpdateF1");
    return;
  }
  ++bonusConverted_;
  score_ += 50;
  setText("totalNum", std::to_string(score_));
  steps_ -= 1;
  setText("stepNum", std::to_string(std::max(steps_, 0)));
  // The bar and the markers run ahead of the number shown by bonusValue_, while the result screen
  // counts its stars from score_ alone.
  setProgressBar(static_cast<float>(score_ + bonusValue_));
  setStartVi(score_ + bonusValue_);
  ElsfkEffect::getInstance()->gameSuc(this);
  playEffect(elsfkSound::kAddNum);
  if (bonusConverted_ >= bonusSteps_) unschedule("NumUpdateF1");
}

void ElsfkGamesScence::isVictory() {
  if (resultRoot_) return;  // one result per game
  // Reaching the goal is not enough: a score below star1_, even with the step bonus added, ends on
  // the failure screen.
  if (score_ < star1_) {
    gameOverFail();
    isWin = false;
  } else {
    gameOverSucc();
    isWin = true;
  }
}

// Places the first two star markers along the bar in proportion to the top threshold. With a bar
// 200 wide and thresholds 300, 600 and 1000 they stand 60 and 120 from its left end. Multiplying
// by the float width first matters, since star1_ / star3_ alone would divide integers and give 0.
void ElsfkGamesScence::setStartPo() {
  auto* bar = find("ProgressBar");
  if (!bar || star3_ <= 0) return;
  // This takes x() as the middle of the bar, so the bar's anchor has to stay centred.
  float left = bar->x() - bar->size().width / 2, width = bar->size().width;
  for (const char* name : {"xing", "Lxing"})
    if (eng::Node* n = find(name)) n->setPositionX(left + width * star1_ / star3_);
  for (const char* name : {"xing1", "Lxing1"})
    if (eng::Node* n = find(name)) n->setPositionX(left + width * star2_ / star3_);
}

void ElsfkGamesScence::setProgressBar(float value) {
  auto* bar = dynamic_cast<eng::LoadingBar*>(find("ProgressBar"));
  if (!bar || star3_ <= 0) return;
  // The third star's score is the full bar: 450 of 600 gives 75 percent, and higher scores stay at
  // 100.
  bar->setPercent(std::min(100.0f, value / star3_ * 100));
}

void ElsfkGamesScence::setStartVi(int value) {
  const int thresholds[3] = {star1_, star2_, star3_};
  const char* names[3] = {"Lxing", "Lxing1", "Lxing2"};
  for (int i = 0; i < 3; ++i) {
    if (value >= thresholds[i]) lit_[i] = true;
    // Markers once lit stay lit.
    if (lit_[i]) show(names[i], true);
  }
}

namespace {
void popStar(eng::Node* root, const char* name) {
  eng::Node* star = UIUtils::seekNodeByName(root, name);
  if (!star) return;
  star->setVisible(true);
  // The scale found on the node is its resting size, so the pulse to 1.3 times ends there again.
  float s = star->scale();
  star->run(eng::act::sequence({eng::act::scaleTo(0.1f, s * 1.3f), eng::act::scaleTo(0.1f, s)}));
  playEffect(elsfkSound::kStar);
}
}  // namespace

void ElsfkGamesScence::gameOverStart1() { popStar(resultRoot_, "start1"); }
void ElsfkGamesScence::gameOverStart2() { popStar(resultRoot_, "start2"); }
void ElsfkGamesScence::gameOverStart3() { popStar(resultRoot_, "start3"); }

// Starts the star animation and returns the star count, which gameOverSucc uses for its delays. A
// score equal to a threshold has reached it. The stars are looked up in resultRoot_, so that must
// be set first.
int ElsfkGamesScence::gameOverStart(int v) {
  if (v < star1_) return 0;
  if (v < star2_) {
    gameOverStart1();
    return 1;
  }
  if (v < star3_) {
    run(eng::act::sequence({eng::act::call([this] { gameOverStart1(); }), eng::act::call([this] { gameOverStart2(); })}));
    return 2;
  }
  run(eng::act::sequence({eng::act::call([this] { gameOverStart1(); }), eng::act::delay(0.2f),
                          eng::act::call([this] { gameOverStart2(); }), eng::act::delay(0.2f),
                          eng::act::call([this] { gameOverStart3(); })}));
  return 3;
}

// Both jingles play as effects, so they follow the sound setting and not the music setting.
void ElsfkGamesScence::setGameOverSuccMusic() { playEffect(elsfkSound::kVictory); }
void ElsfkGamesScence::setGameOverFailMusic() { playEffect(elsfkSound::kFail); }
