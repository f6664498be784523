// The level mode's result screens, and what the screen shows of the endgame
// run's and the challenge's clocks, height bonus, revives and end popups (the
// rules themselves are elsfk::ModeRules).
#include <algorithm>
#include <cstdlib>

#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_define.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_level.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_sounds.h"
#include "elsfk/elsfk_stored_levels.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"

// ---- level mode results --------------------------------------------------------------

void ElsfkGamesScence::gameOverSucc() {
  finish();
  xGetInsert(rules_.level());
  eng::Node* popup = addPopup("gameOverSuccJ/gameOverSuccJ.ExportJson", 1.0f, 50);
  // An empty node stands in when the popup can't be made, because isVictory() takes a non-null
  // resultRoot_ to mean that the result has already been given.
  resultRoot_ = popup ? popup : eng::Node::make();
  elsfkStored::recordLevelWon(rules_.level());
  NowSpecicalBlocks = 0;
  setText(popup, "levels", std::to_string(rules_.level()));
  // resultRoot_ has to be set by now: gameOverStart() looks for the star nodes under it, and with
  // one star it does so during this call. It returns the star count, 0 to 3, used below for the
  // record and the sound's delay.
  int stars = gameOverStart(score());
  const int level = rules_.level();
  // The level map shows the stars each level has earned at its best.
  elsfkStored::recordLevelStars(level, stars);
  wire(popup, "rect", [this] {
    gameOver_ = false;
    reset();
    setBJMusic();
    leaveTo(nullptr);
  });
  // The level is captured by value, so the handler doesn't depend on what rules_ holds after
  // reset(). Winning level 7 stores 8 before leaveTo() creates the next game screen.
  wire(popup, "next", [this, level] {
    setBJMusic();
    reset();
    if (level >= kElsfkLevelCount) {
      // There is no level after the last one: the map opens with the all-done popup.
      leaveTo(ElsfkLevel::createSceneWithFinishTip());
      return;
    }
    eng::settings().setInt("Elsfk_at_present_level", level + 1);
    leaveTo(nullptr);
  });
  wire(popup, "backHall", [this] {
    setBJMusic();
    reset();
    leaveTo(ElsfkLevel::createScene());
  });
  // The fanfare waits for the stars. With 3 stars they pop at 0, 0.2 and 0.4 s, the sound starts
  // at 0.6 s and setBJMusic() follows 4.6 s later, at 5.2 s. With none, the sound starts at once
  // and the stop comes after 4 s.
  run(eng::act::sequence({eng::act::delay(stars * 0.2f), eng::act::call([this] { setGameOverSuccMusic(); }),
                          eng::act::delay(stars * 0.2f + 4), eng::act::call([this] { setBJMusic(); })}));
}

void ElsfkGamesScence::gameOverFail() {
  finish();
  xGetInsert(rules_.level());
  eng::Node* popup = addPopup("gameOver/gameScene_2.ExportJson", 1.0f, 50);
  resultRoot_ = popup ? popup : eng::Node::make();
  setText(popup, "levels", std::to_string(rules_.level()));
  // The steps the top bar showed when the game ended (a board that topped out may have
  // had many left).
  setText(popup, "stepNum", std::to_string(std::max(stepsLeft(), 0)));
  NowSpecicalBlocks = 0;
  wire(popup, "rect", [this] {
    // restartInPlace() keeps this object, so the flags of the lost game are put back by hand
    // before it runs.
    isWin = false;
    gameOver_ = false;
    setBJMusic();
    // A restart in place is a new game too: the special-block count starts at 0.
    reset();
    restartInPlace();
  });
  wire(popup, "backHall", [this] {
    setBJMusic();
    reset();
    leaveTo(ElsfkLevel::createScene());
  });
  // The fail sound starts straight away, and setBJMusic() is called 5.8 s later unless the player
  // has left or restarted by then.
  run(eng::act::sequence({eng::act::call([this] { setGameOverFailMusic(); }), eng::act::delay(5.8f),
                          eng::act::call([this] { setBJMusic(); })}));
}

// ---- clocks ---------------------------------------------------------------------------

void ElsfkGamesScence::updataTime(float) {
  if (gameOver_) return;
  // A true tick() means the time is up. The endgame then adds its height bonus before anything is
  // decided, while the challenge settles at once: a loss ends it with kind 4, otherwise a revive
  // is offered.
  if (rules_.tick()) {
    setText("time", "0");
    // The clock is taken off the schedule so that the end is handled once; addContinue() puts it
    // back after a revive.
    unschedule("updataTime");
    if (mode_ == kElsfkEndgame) {
      extraTime();
    } else if (rules_.challengeTimeUp() == elsfk::RunEnd::Lost) {
      gameOverNode(4);
    } else {
      reviveLayer();
    }
    return;
  }
  setText("time", std::to_string(secondsLeft()));
}

void ElsfkGamesScence::extraTime() {
  eng::debug("parsentMaxRow %d", parsentMaxRow);
  int bonus = elsfk::heightBonus(parsentMaxRow);
  if (bonus > 0 && g_isSetSound) eng::Audio::get().playEffect(elsfkSound::kHeightBonus);
  setText("extra_num", std::to_string(bonus));
  eng::Node* extra = find("extra");
  eng::Node* home = find("com_aim");
  // The bonus is captured by value, so what happens on the board during the animation doesn't
  // change it. The same closure serves both paths: at once when there is no "extra" node,
  // otherwise after the animation.
  auto settle = [this, bonus, extra] {
    if (extra) extra->setVisible(false);
    if (gameOver_) return;  // the board topped out meanwhile
    const elsfk::RunEnd end = rules_.settleEndgame(bonus);
    // The label is refreshed after settleEndgame(), so it shows the score with the settlement
    // already made.
    showScore();
    if (end == elsfk::RunEnd::Won) {
      gameOverNode(1);
    } else if (end == elsfk::RunEnd::Lost) {
      gameOverNode(2);
    } else {
      reviveLayer();
    }
  };
  if (!extra) {
    settle();
    return;
  }
  extra->stopAllActions();
  extra->setVisible(true);
  extra->setScale(1.0f);
  // Without a "com_aim" node the bonus label shrinks where it stands.
  eng::Vec2 to = home ? home->position() : extra->position();
  // The bonus swells for 0.8 s and then shrinks and flies for 1.5 s, so the run is settled 2.3 s
  // after the clock stopped.
  extra->run(eng::act::sequence({eng::act::scaleTo(0.8f, 1.1f),
                                 eng::act::spawn({eng::act::scaleTo(1.5f, 0.3f), eng::act::moveTo(1.5f, to)}),
                                 eng::act::call(settle)}));
}

void ElsfkGamesScence::updataMandaTime(float) {
  using Countdown = elsfk::ModeRules::Countdown;
  // Each call takes one countdown step, and the phase decides how far the method goes. Pattern
  // updates the first counter, Ready swaps the first display for the second, ReadyCount updates
  // the second, and whatever remains means the countdown is over and play begins.
  const elsfk::ModeRules::CountdownStep step = rules_.countdownTick();
  setText("count_num", std::to_string(step.shown));
  if (step.phase == Countdown::Pattern) return;
  if (step.phase == Countdown::Ready) {
    show("daojishi", false);
    show("xian", true);
    show("mubu", true);
    show("kaishi", true);
    setText("count_num_1", std::to_string(rules_.countdown()));
    return;
  }
  setText("count_num_1", std::to_string(step.shown));
  if (step.phase == Countdown::ReadyCount) return;
  // The countdown unschedules itself before the game clock is scheduled, so the two don't run
  // together.
  unschedule("updataMandaTime");
  show("Panel_1", false);
  show("kaishi", false);
  currentInterval_ = 1.0f;
  if (board_) board_->dropInterval = 1.0f;
  schedule("updataTime", [this](float dt) { updataTime(dt); }, 1.0f);
}

// ---- revive ---------------------------------------------------------------------------

void ElsfkGamesScence::reviveLayer() {
  eng::Stage::get().pauseAll();
  eng::Node* popup = addPopup("elsPopup/overNode.csb", 0.75f, 20);
  if (!popup) {
    // With no popup there is no button to resume the stage, so it is resumed here and the game
    // ends as if the revive had been declined.
    eng::Stage::get().resumeAll();
    onGameOver();
    return;
  }
  popup->setName("revive_popup");
  if (eng::Node* n = UIUtils::seekNodeByName(popup, "reviveLayer")) n->setVisible(true);
  // The stage stays paused on this path; the closure in addContinue() resumes it once the player
  // continues, or at once if that popup can't be made.
  wire(popup, "revive", [this, popup] {
    popup->setVisible(false);
    popup->removeFromParent();
    addContinue();
  });
  wire(popup, "revive_back", [this, popup] {
    eng::Stage::get().resumeAll();
    popup->setVisible(false);
    popup->removeFromParent();
    eng::debug("back");
    onGameOver();
  });
}

void ElsfkGamesScence::addContinue() {
  eng::Node* popup = addPopup("newPopup/continueNode.csb", 0.75f, 50);
  auto go = [this, popup] {
    eng::Stage::get().resumeAll();
    rules_.addReviveTime();
    setText("time", std::to_string(secondsLeft()));
    // updataTime() removed itself when the time ran out, so adding time alone would leave the
    // clock standing.
    schedule("updataTime", [this](float dt) { updataTime(dt); }, 1.0f);
    if (popup) popup->removeFromParent();
  };
  if (!popup) {
    go();
    return;
  }
  popup->setName("continue_popup");
  wire(UIUtils::seekNodeByName(popup, "Panel_1"), "continue", go);
}

// ---- end popups of the endgame run and the challenge ---------------------------------

void ElsfkGamesScence::setCunDanData() {
  eng::Settings& s = eng::settings();
  s.setInt("canju_level", canju_level);
  s.flush();
  s.setInt("canju_score", shownScore());
  s.flush();
  s.setBool("canju_cundan", true);
  s.flush();
}

// kind selects the ending: 1 is an endgame win, 2 an endgame loss, 3 a challenge win, and any
// other value, 4 from the callers here, a challenge loss.
void ElsfkGamesScence::gameOverNode(int kind) {
  if (gameOver_) return;
  finish();
  eng::Stage::get().pauseAll();
  unschedule("updataTime");
  if (board_) board_->pasueDrop();
  // Taken before finishTimedRun(), so the win panel shows the target of the run just played even
  // if that call changes canju_level. setCunDanData() runs after it and stores the value as it
  // then stands.
  const int won = canju_level;
  rules_.finishTimedRun(kind == 1 || kind == 3);
  if (kind == 1) {
    setCunDanData();
  } else if (kind == 2) {
    eng::settings().setBool("canju_cundan", false);
  }
  eng::Node* popup = addPopup("elsPopup/overNode.csb", 0.75f, 20);
  resultRoot_ = popup ? popup : eng::Node::make();
  if (!popup) {
    eng::Stage::get().resumeAll();
    return;
  }
  popup->setName("end_popup");
  // The "next" and "again" buttons share this action: both open a new game screen. What differs is
  // what was saved above, since kind 1 sets "canju_cundan" and kind 2 clears it.
  auto again = [this] {
    eng::Stage::get().resumeAll();
    setBJMusic();
    gameOver_ = false;
    reset();
    leaveTo(nullptr);
  };
  auto hall = [this] {
    eng::Stage::get().resumeAll();
    setBJMusic();
    reset();
    openHall();
  };
  const std::string score = std::to_string(shownScore());
  // Capturing by reference is fine here because showLayer is used within this call. The two button
  // closures above run later, so they capture just the object pointer.
  auto showLayer = [&](const char* name) {
    if (eng::Node* n = UIUtils::seekNodeByName(popup, name)) n->setVisible(true);
  };
  switch (kind) {
    case 1:
      showLayer("winLayer");
      setText(popup, "win_aim", std::to_string(define_->CanJuNeddScoreByLevel(won)));
      setText(popup, "win_score", score);
      wire(popup, "win_next", again);
      wire(popup, "win_back", hall);
      break;
    case 2:
      showLayer("overLayer");
      setText(popup, "over_aim", std::to_string(endgameTarget()));
      setText(popup, "over_score", score);
      wire(popup, "over_again", again);
      wire(popup, "over__back", hall);
      break;
    case 3:
      showLayer("challeng");
      setText(popup, "challeng_aim", std::to_string(rules_.challengeGoal()));
      setText(popup, "challeng_score", score);
      wire(popup, "challeng_next", again);
      wire(popup, "challeng_back", hall);
      break;
    default:
      showLayer("challengLose");
      setText(popup, "lose_aim", std::to_string(rules_.challengeGoal()));
      setText(popup, "lose_score", score);
      wire(popup, "lose_again", again);
      wire(popup, "lose_back", hall);
      break;
  }
}
