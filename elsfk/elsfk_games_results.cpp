// The level mode's result screens, the clocks of the endgame run and the
// challenge, the height bonus, revives and the end popups of those two modes.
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
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"

// ---- level mode results --------------------------------------------------------------

void ElsfkGamesScence::gameOverSucc() {
  finish();
  xGetInsert(level_);
  eng::Node* popup = addPopup("gameOverSuccJ/gameOverSuccJ.ExportJson", 1.0f, 50);
  resultRoot_ = popup ? popup : eng::Node::make();
  elsfkStored::recordLevelWon(level_);
  NowSpecicalBlocks = 0;
  setText(popup, "levels", std::to_string(level_));
  int stars = gameOverStart(score_);
  const int level = level_;
  wire(popup, "rect", [this] {
    gameOver_ = false;
    reset();
    setBJMusic();
    leaveTo(nullptr);
  });
  wire(popup, "next", [this, level] {
    setBJMusic();
    reset();
    if (level >= kElsfkLevelCount) {
      // There is no level after the last one: the map shows the all-done popup.
      leaveTo(ElsfkLevel::createScene());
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
  run(eng::act::sequence({eng::act::delay(stars * 0.2f), eng::act::call([this] { setGameOverSuccMusic(); }),
                          eng::act::delay(stars * 0.2f + 4), eng::act::call([this] { setBJMusic(); })}));
}

void ElsfkGamesScence::gameOverFail() {
  finish();
  xGetInsert(level_);
  eng::Node* popup = addPopup("gameOver/gameScene_2.ExportJson", 1.0f, 50);
  resultRoot_ = popup ? popup : eng::Node::make();
  setText(popup, "levels", std::to_string(level_));
  setText(popup, "stepNum", "0");
  NowSpecicalBlocks = 0;
  wire(popup, "rect", [this] {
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
  run(eng::act::sequence({eng::act::call([this] { setGameOverFailMusic(); }), eng::act::delay(5.8f),
                          eng::act::call([this] { setBJMusic(); })}));
}

// ---- clocks ---------------------------------------------------------------------------

void ElsfkGamesScence::updataTime(float) {
  if (gameOver_) return;
  secondsLeft_ -= 1;
  if (secondsLeft_ <= 0) {
    secondsLeft_ = 0;
    setText("time", "0");
    unschedule("updataTime");
    if (mode_ == kElsfkEndgame) {
      extraTime();
    } else if (reviveNum <= 0) {
      gameOverNode(4);
      reviveNum = kElsfkReviveBudget;
    } else {
      reviveNum -= 1;
      reviveLayer();
    }
    return;
  }
  setText("time", std::to_string(secondsLeft_));
}

namespace {
int heightBonus(int lowestEmptyRow) {
  switch (lowestEmptyRow) {
    case 3: return 30;
    case 2: return 50;
    case 1: return 100;
    case 0: return 180;
    default: return 0;
  }
}
}  // namespace

void ElsfkGamesScence::extraTime() {
  eng::debug("parsentMaxRow %d", parsentMaxRow);
  int bonus = heightBonus(parsentMaxRow);
  if (bonus > 0 && g_isSetSound) eng::Audio::get().playEffect(elsfkSound::kHeightBonus);
  setText("extra_num", std::to_string(bonus));
  eng::Node* extra = find("extra");
  eng::Node* home = find("com_aim");
  auto settle = [this, bonus, extra] {
    if (extra) extra->setVisible(false);
    if (gameOver_) return;  // the board topped out meanwhile
    // The bonus is score: later rows add to it, they do not replace it.
    score_ += bonus;
    showScore();
    if (shownScore() >= endgameTarget()) {
      gameOverNode(1);
    } else if (reviveNum < 1) {
      gameOverNode(2);
      reviveNum = kElsfkReviveBudget;
    } else {
      reviveLayer();
      reviveNum -= 1;
    }
  };
  if (!extra) {
    settle();
    return;
  }
  extra->stopAllActions();
  extra->setVisible(true);
  extra->setScale(1.0f);
  eng::Vec2 to = home ? home->position() : extra->position();
  extra->run(eng::act::sequence({eng::act::scaleTo(0.8f, 1.1f),
                                 eng::act::spawn({eng::act::scaleTo(1.5f, 0.3f), eng::act::moveTo(1.5f, to)}),
                                 eng::act::call(settle)}));
}

void ElsfkGamesScence::updataMandaTime(float) {
  countdown_ -= 1;
  if (!countdownSecondPhase_) {
    setText("count_num", std::to_string(countdown_));
    if (countdown_ > 0) return;
    countdownSecondPhase_ = true;
    show("daojishi", false);
    show("xian", true);
    show("mubu", true);
    show("kaishi", true);
    countdown_ = 3;
    setText("count_num_1", "3");
    return;
  }
  setText("count_num", std::to_string(countdown_));
  setText("count_num_1", std::to_string(countdown_));
  if (countdown_ > 0) return;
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
    eng::Stage::get().resumeAll();
    onGameOver();
    return;
  }
  popup->setName("revive_popup");
  if (eng::Node* n = UIUtils::seekNodeByName(popup, "reviveLayer")) n->setVisible(true);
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
    secondsLeft_ += mode_ == kElsfkEndgame ? 30 : 300;
    setText("time", std::to_string(secondsLeft_));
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

void ElsfkGamesScence::gameOverNode(int kind) {
  if (gameOver_) return;
  finish();
  eng::Stage::get().pauseAll();
  unschedule("updataTime");
  if (board_) board_->pasueDrop();
  const int won = canju_level;
  if (kind == 1) {
    canju_level += 1;
    setCunDanData();
  } else if (kind == 2) {
    eng::settings().setBool("canju_cundan", false);
  } else {
    srand48(eng::wallWholeSeconds());
    manda_level = 3 * (manda_whGame - 1) + 1 + static_cast<int>(lrand48() % 3);
  }
  eng::Node* popup = addPopup("elsPopup/overNode.csb", 0.75f, 20);
  resultRoot_ = popup ? popup : eng::Node::make();
  if (!popup) {
    eng::Stage::get().resumeAll();
    return;
  }
  popup->setName("end_popup");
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
      setText(popup, "challeng_aim", std::to_string(getLoading(manda_whGame)));
      setText(popup, "challeng_score", score);
      wire(popup, "challeng_next", again);
      wire(popup, "challeng_back", hall);
      break;
    default:
      showLayer("challengLose");
      setText(popup, "lose_aim", std::to_string(getLoading(manda_whGame)));
      setText(popup, "lose_score", score);
      wire(popup, "lose_again", again);
      wire(popup, "lose_back", hall);
      break;
  }
}
