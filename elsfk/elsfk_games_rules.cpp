// What the screen shows of the modes' rules: the score, the level mode's
// steps, stars and step bonus, the endgame target's badge, and what ends each
// game (the rules themselves are elsfk::ModeRules).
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
// The sounds of this file all go through here, so the sound switch is tested in one place.
void playEffect(const char* path) {
  if (g_isSetSound) eng::Audio::get().playEffect(path);
}
}  // namespace

// ---- score ----------------------------------------------------------------------------

void ElsfkGamesScence::showScore() {
  switch (mode_) {
    case kElsfkClassic: setText("NowP", std::to_string(score())); break;
    // In level mode the score drives three things that must agree: the number, the progress bar
    // and the star markers.
    case kElsfkLevels:
      setText("totalNum", std::to_string(score()));
      setProgressBar(static_cast<float>(score()));
      setStartVi(score());
      break;
    default: setText("NowP", std::to_string(shownScore())); break;
  }
}

// The row count is not used: removeRows() has already updated the score by the time onAddScore()
// calls this, and the labels are read from that.
void ElsfkGamesScence::addNum(int) {
  showScore();
  if (mode_ == kElsfkClassic) {
    int level = addSpeed(score());
    eng::Node* label = find("speed");
    // The label itself remembers the previous speed level, so it must be read before it is
    // overwritten below. If it shows 2 and addSpeed() returns 3, the notice plays and the label
    // becomes 3; on the next call 3 is not above 3 and it stays quiet.
    int shown = label ? std::atoi(label->shownText().c_str()) : 0;
    if (level > shown) SpeedNoice();
    setText("speed", std::to_string(level));
  }
}

void ElsfkGamesScence::onAddScore(int rows) {
  if (rows <= 0 || gameOver_) return;
  // The rules take the rows first, because addNum() and the cases below show and act on the
  // updated state.
  const elsfk::ModeRules::Rows removed = rules_.removeRows(rows, NowSpecicalBlocks);
  addNum(rows);
  switch (mode_) {
    case kElsfkClassic:
      setText("deleteNum", std::to_string(rowsRemoved()));
      // This follows addNum(), so it replaces the interval addSpeed() may just have set.
      // normalInterval_ is left alone, and downReleased() goes back to that one.
      currentInterval_ = 0.5f;
      if (board_) board_->dropInterval = 0.5f;
      break;
    case kElsfkLevels:
      // The count stops at the goal: never "3 / 2".
      setText("NowDele", std::to_string(std::min(removed.goalDone, rules_.goal())));
      if (removed.goalReached) {
        // isWin has to be set before onGameOver(), whose level branch reads it to choose between
        // the step bonus and the fail screen.
        isWin = true;
        onGameOver();
      }
      break;
    case kElsfkEndgame:
      if (removed.targetMet) {
        // At or past the target: the badge flies to the target label on every lock that
        // removes rows, each time from where the layout puts it; the run goes on.
        eng::Node* badge = find("com_aim1");
        eng::Node* home = find("com_aim");
        if (badge && home) {
          // The starting place is saved once, before the first flight. The animation moves and
          // shrinks the badge, so reading it again on a later lock would start the next flight
          // from wherever the last one left it.
          if (!badgeStart_) badgeStart_ = BadgeStart{badge->position(), badge->scaleX(), badge->scaleY()};
          badge->stopAllActions();
          badge->setPosition(badgeStart_->position);
          badge->setScale(badgeStart_->scaleX, badgeStart_->scaleY);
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
      // Unlike the endgame, which plays on until its clock runs out, the challenge ends as soon as
      // it is won.
      if (removed.challengeWon) gameOverNode(3);
      break;
    default: break;
  }
}

// ---- the end of a game ----------------------------------------------------------------

void ElsfkGamesScence::onGameOver() {
  // More than one event can end a game, such as a topped-out board or a refused offer of steps, so
  // a call after the game is over is ignored.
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
      // The old best is read before the new one is stored below. With a best of 500, a score of
      // 620 is a record, so 620 is shown and saved; an equal score of 500 is not.
      int best = elsfkStored::bestScore();
      setText(popup, "now_pint", std::to_string(score()));
      bool record = score() > best;
      // On a new record the best shown beside the new-record badge is the new one, not the one beaten.
      setText(popup, "history_pint", std::to_string(record ? score() : best));
      if (eng::Node* n = UIUtils::seekNodeByName(popup, "new")) n->setVisible(record);
      if (eng::Node* n = UIUtils::seekNodeByName(popup, "noNew")) n->setVisible(!record);
      if (record) {
        eng::settings().setInt("history_max_point", score());
        playEffect(elsfkSound::kVictory);
      } else {
        playEffect(elsfkSound::kFail);
      }
      run(eng::act::sequence({eng::act::delay(5.5f), eng::act::call([this] { setBJMusic(); })}));
      // This button restarts on the same object, so the flags are cleared by hand; "next" leaves
      // for a newly built screen instead.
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
      // A level that topped out, or whose offer of steps was refused, arrives with isWin false and
      // goes straight to the fail screen without a step bonus.
      if (!isWin) {
        gameOverFail();
        break;
      }
      const int bonusSteps = rules_.startStepBonus();
      if (bonusSteps < 1) {
        isVictory();
        break;
      }
      // With 5 bonus steps the banner appears at 0.8 s, the payout starts at 2.0 s and the result
      // comes at 3.8 s. Five payments at 0.3 s apart take 1.5 s; the extra interval in (5 + 1) *
      // 0.3 lets the last one finish before the result.
      run(eng::act::sequence({eng::act::delay(0.8f), eng::act::call([this] { bonusTime(); }), eng::act::delay(1.2f),
                              eng::act::call([this] { playSchedule(); }), eng::act::delay((bonusSteps + 1) * 0.3f),
                              eng::act::call([this] { isVictory(); })}));
      break;
    }
    // The timed modes come here when the board tops out or a revive is declined, so both report
    // the loss kind; their wins call gameOverNode() directly.
    case kElsfkEndgame: gameOverNode(2); break;
    case kElsfkChallenge: gameOverNode(4); break;
    default: break;
  }
}

// ---- level mode: steps, bonus, stars ------------------------------------------------

elsfk::ModeRules::Step ElsfkGamesScence::setStepNum() {
  // The result goes back to onNextBlock(), which ends the game on OutOfSteps and opens the popup
  // of addPlayerStep() on OfferSteps.
  const elsfk::ModeRules::Step step = rules_.spendStep();
  // Run out, the count shows 0 while the offer of more steps is up, never -1.
  setText("stepNum", std::to_string(std::max(stepsLeft(), 0)));
  return step;
}

void ElsfkGamesScence::addPlayerStep() {
  if (board_) board_->pasueDrop();
  eng::Node* popup = addPopup("newPopup/stepNode.csb", 0.75f, 1000);
  if (!popup) return;
  popup->setName("step_popup");
  eng::Node* panel = UIUtils::seekNodeByName(popup, "Panel_1");
  // Accepting adds the steps and updates the label before the piece falls again. Refusing ends the
  // level as a loss, with isWin cleared so that onGameOver() takes the fail branch.
  wire(panel, "lingqu", [this, popup] {
    popup->removeFromParent();
    rules_.takeOfferedSteps();
    setText("stepNum", std::to_string(stepsLeft()));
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
    // The banner reaches full size after 0.7 s, within the 1.2 s that onGameOver() waits before
    // playSchedule() removes it.
    banner->run(eng::act::scaleTo(0.7f, 1.0f));
  }
  playEffect(elsfkSound::kBonusTime);
}

void ElsfkGamesScence::playSchedule() {
  if (eng::Node* banner = find("bonusTime")) banner->removeFromParent();
  schedule("NumUpdateF1", [this](float dt) { NumUpdateF(dt); }, 0.3f);
}

void ElsfkGamesScence::NumUpdateF(float) {
  // The timer stops in two places: here if there is nothing to pay, and at the end right after the
  // last payment, which saves an empty tick.
  if (!rules_.payOneStep()) {
    unschedule("NumUpdateF1");
    return;
  }
  setText("totalNum", std::to_string(score()));
  setText("stepNum", std::to_string(std::max(stepsLeft(), 0)));
  // The bar and the stars follow bonusShownScore() rather than score(), which goes to the number
  // above, so the two values must not be swapped.
  setProgressBar(static_cast<float>(rules_.bonusShownScore()));
  setStartVi(rules_.bonusShownScore());
  ElsfkEffect::getInstance()->gameSuc(this);
  playEffect(elsfkSound::kAddNum);
  if (rules_.bonusPaid()) unschedule("NumUpdateF1");
}

void ElsfkGamesScence::isVictory() {
  if (resultRoot_) return;  // one result per game
  // Clearing the row goal brought the game here, but passed() has the last word: a level can reach
  // its goal and still fail, and isWin is then corrected to match the screen shown.
  if (!rules_.passed()) {
    gameOverFail();
    isWin = false;
  } else {
    gameOverSucc();
    isWin = true;
  }
}

void ElsfkGamesScence::setStartPo() {
  auto* bar = find("ProgressBar");
  const std::array<int, 3>& stars = rules_.starScores();
  // The third star's score is the full length of the bar and the divisor below, so zero or less
  // leaves the markers where they are.
  if (!bar || stars[2] <= 0) return;
  // Half the width is taken from x to get the left edge, which counts on a bar anchored at its
  // centre. With x 300, width 200 and star scores 100, 250 and 500, the edge is 200, the first
  // marker goes to 240 and the second to 300.
  float left = bar->x() - bar->size().width / 2, width = bar->size().width;
  for (const char* name : {"xing", "Lxing"})
    if (eng::Node* n = find(name)) n->setPositionX(left + width * stars[0] / stars[2]);
  for (const char* name : {"xing1", "Lxing1"})
    if (eng::Node* n = find(name)) n->setPositionX(left + width * stars[1] / stars[2]);
}

void ElsfkGamesScence::setProgressBar(float value) {
  auto* bar = dynamic_cast<eng::LoadingBar*>(find("ProgressBar"));
  const float percent = rules_.progressPercent(value);
  // A negative percentage means there is no progress to show, so the bar keeps its last value. The
  // cast also gives null if the node is missing or is not a loading bar.
  if (!bar || percent < 0) return;
  bar->setPercent(percent);
}

void ElsfkGamesScence::setStartVi(int value) {
  const char* names[3] = {"Lxing", "Lxing1", "Lxing2"};
  const std::array<bool, 3>& lit = rules_.lightStars(value);
  for (int i = 0; i < 3; ++i) {
    // Markers once lit stay lit.
    if (lit[i]) show(names[i], true);
  }
}

namespace {
void popStar(eng::Node* root, const char* name) {
  eng::Node* star = UIUtils::seekNodeByName(root, name);
  if (!star) return;
  star->setVisible(true);
  // The layout's own scale is kept as the end point, so the star returns to its designed size: 0.8
  // grows to 1.04 and comes back to 0.8 in 0.2 s. A missing star returns earlier and makes no
  // sound.
  float s = star->scale();
  star->run(eng::act::sequence({eng::act::scaleTo(0.1f, s * 1.3f), eng::act::scaleTo(0.1f, s)}));
  playEffect(elsfkSound::kStar);
}
}  // namespace

void ElsfkGamesScence::gameOverStart1() { popStar(resultRoot_, "start1"); }
void ElsfkGamesScence::gameOverStart2() { popStar(resultRoot_, "start2"); }
void ElsfkGamesScence::gameOverStart3() { popStar(resultRoot_, "start3"); }

// Starts the pops and returns the count at once, while they may still be running. Two stars pop
// with no delay between them; three are spaced 0.2 s apart.
int ElsfkGamesScence::gameOverStart(int v) {
  const int stars = rules_.starsFor(v);
  if (stars == 0) return 0;
  if (stars == 1) {
    gameOverStart1();
    return 1;
  }
  if (stars == 2) {
    run(eng::act::sequence({eng::act::call([this] { gameOverStart1(); }), eng::act::call([this] { gameOverStart2(); })}));
    return 2;
  }
  run(eng::act::sequence({eng::act::call([this] { gameOverStart1(); }), eng::act::delay(0.2f),
                          eng::act::call([this] { gameOverStart2(); }), eng::act::delay(0.2f),
                          eng::act::call([this] { gameOverStart3(); })}));
  return 3;
}

void ElsfkGamesScence::setGameOverSuccMusic() { playEffect(elsfkSound::kVictory); }
void ElsfkGamesScence::setGameOverFailMusic() { playEffect(elsfkSound::kFail); }
