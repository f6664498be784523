/*
 * Keeps the score, steps, clock and outcome of one game in a plain object that draws nothing. A
 * start method resets it for its mode; from then on the caller reports each event, such as removed
 * rows, a new piece or a second gone, and acts on the answer. The revive count and the next
 * layouts are globals, so they outlast the object.
 */
#include "elsfk/elsfk_mode_rules.h"

#include <algorithm>
#include <cstdlib>

#include "elsfk/elsfk_globals.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace elsfk {

int pointsForRows(int rows) {
  switch (rows) {
    case 1: return 10;
    case 2: return 30;
    case 3: return 60;
    case 4: return 100;
    default: return 0;
  }
}

Speed speedFor(int score) {
  struct Row {
    int from;
    float interval;
    int level;
  };
  static const Row kTable[] = {{18000, 0.1f, 1}, {13000, 0.15f, 9}, {10000, 0.2f, 8}, {7000, 0.25f, 7},
                               {4500, 0.3f, 6},  {3000, 0.35f, 5},  {2000, 0.4f, 4},  {1200, 0.5f, 3},
                               {500, 0.75f, 2},  {1, 1.0f, 1}};
  // The rows run from the highest score down and the first one reached wins, so their order
  // matters: 1250 misses 2000, stops at 1200 and gives 0.5 at level 3.
  for (const Row& r : kTable) {
    if (score >= r.from) return {r.interval, r.level};
  }
  return {0, 1};  // no change
}

int challengeTarget(int challenge) {
  switch (challenge) {
    case 1: return 200;
    case 2: return 150;
    case 3: return 120;
    case 4:
    case 5: return 100;
    default: return 0;
  }
}

int heightBonus(int lowestEmptyRow) {
  switch (lowestEmptyRow) {
    case 3: return 30;
    case 2: return 50;
    case 1: return 100;
    case 0: return 180;
    default: return 0;
  }
}

int drawChallengeLayout(int challenge) {
  // Seeding by whole seconds makes draws within one second equal, and restarts lrand48 for its
  // other users too. Challenge 2 gives 3 + 1 + 0..2, so layout 4, 5 or 6.
  srand48(eng::wallWholeSeconds());
  return 3 * (challenge - 1) + 1 + static_cast<int>(lrand48() % 3);
}

int ModeRules::checkedMode(int mode) {
  if (mode >= kElsfkClassic && mode <= kElsfkChallenge) return mode;
  eng::log("elsfk: unknown mode %d; playing the classic game", mode);
  return kElsfkClassic;
}

// The assignment puts every field back to its initial value, so a start method must call this
// before setting its own fields.
void ModeRules::clear(int mode) { *this = ModeRules(); mode_ = mode; }

void ModeRules::startClassic() { clear(kElsfkClassic); }

void ModeRules::startLevel(int level, const ElsfkLevelInfo& info) {
  clear(kElsfkLevels);
  level_ = level;
  goal_ = info.goal;
  goalKind_ = info.kind;
  stars_ = {info.star1, info.star2, info.star3};
  steps_ = std::atoi(info.steps.c_str());
}

void ModeRules::startEndgame(int carried, int target) {
  clear(kElsfkEndgame);
  carried_ = carried;
  endgameTarget_ = target;
  secondsLeft_ = kEndgameSeconds;
}

int ModeRules::startChallenge(int challenge) {
  clear(kElsfkChallenge);
  // Corrected before it is stored: challengeTarget gives 0 for other numbers, and the first
  // removed row would win.
  if (challenge < 1 || challenge > 5) {
    eng::log("elsfk: no challenge %d; playing challenge 1", challenge);
    challenge = 1;
  }
  challenge_ = challenge;
  secondsLeft_ = kChallengeSeconds;
  countdown_ = kPatternSeconds;
  return challenge;
}

// ---- rows ------------------------------------------------------------------------------

ModeRules::Rows ModeRules::removeRows(int rows, int specialsRemoved) {
  Rows out;
  if (rows <= 0) return out;
  rowsRemoved_ += rows;
  out.points = pointsForRows(rows);
  score_ += out.points;
  switch (mode_) {
    case kElsfkLevels:
      // Both counts are totals for the game, so specialsRemoved must not be just this lock's
      // share.
      out.goalDone = goalKind_ == ElsfkGoalKind::Rows ? rowsRemoved_ : specialsRemoved;
      out.goalReached = out.goalDone >= goal_;
      break;
    case kElsfkEndgame:
      // Told on every lock that removes rows at or past the target, not only the first.
      out.targetMet = shownScore() >= endgameTarget_;
      break;
    case kElsfkChallenge: out.challengeWon = shownScore() >= challengeGoal(); break;
    default: break;
  }
  return out;
}

// ---- level mode ------------------------------------------------------------------------

ModeRules::Step ModeRules::spendStep() {
  // The cost is 0 for the first call and 1 afterwards. With 2 steps, four calls leave 2, 1, 0 and
  // -1, so the offer comes with the first piece that cannot be paid for.
  steps_ -= stepCost_;
  stepCost_ = 1;
  if (steps_ >= 0) return Step::Counted;
  if (stepOffers_ >= kStepOffers) return Step::OutOfSteps;
  ++stepOffers_;
  return Step::OfferSteps;
}

void ModeRules::takeOfferedSteps() {
  // Replaces the count, which drops the -1 left by spendStep: 8 - 1 leaves 7.
  steps_ = kOfferedSteps - stepCost_;
  stepCost_ = 1;
}

int ModeRules::startStepBonus() {
  bonusSteps_ = steps_;
  bonusPaid_ = 0;
  // Also guards the division below against zero; bonusPaid() is then true at once.
  if (bonusSteps_ < 1) return 0;
  // What the bar runs ahead by while the steps are paid out.
  bonusShown_ = (kStepBonusPoints * bonusSteps_ + 10) / bonusSteps_;
  return bonusSteps_;
}

bool ModeRules::payOneStep() {
  if (bonusPaid()) return false;
  ++bonusPaid_;
  score_ += kStepBonusPoints;
  steps_ -= 1;
  return true;
}

int ModeRules::starsFor(int score) const {
  if (score < stars_[0]) return 0;
  if (score < stars_[1]) return 1;
  if (score < stars_[2]) return 2;
  return 3;
}

const std::array<bool, 3>& ModeRules::lightStars(int value) {
  for (int i = 0; i < 3; ++i) {
    if (value >= stars_[i]) lit_[i] = true;
  }
  return lit_;
}

float ModeRules::progressPercent(float value) const {
  if (stars_[2] <= 0) return -1;
  return std::min(100.0f, value / stars_[2] * 100);
}

// ---- the clock of the timed modes --------------------------------------------------------

bool ModeRules::tick() {
  secondsLeft_ -= 1;
  if (secondsLeft_ > 0) return false;
  // Held at 0 so that a revive adds its full seconds.
  secondsLeft_ = 0;
  return true;
}

void ModeRules::addReviveTime() {
  secondsLeft_ += mode_ == kElsfkEndgame ? kEndgameReviveSeconds : kChallengeReviveSeconds;
}

RunEnd ModeRules::challengeTimeUp() {
  if (reviveNum <= 0) {
    reviveNum = kElsfkReviveBudget;
    return RunEnd::Lost;
  }
  reviveNum -= 1;
  return RunEnd::Revive;
}

RunEnd ModeRules::settleEndgame(int bonus) {
  // The bonus is score: later rows add to it, they do not replace it.
  score_ += bonus;
  // Compared after the bonus, which can therefore win the level: 850 shown plus 180 passes a
  // target of 1000.
  if (shownScore() >= endgameTarget_) return RunEnd::Won;
  if (reviveNum < 1) {
    reviveNum = kElsfkReviveBudget;
    return RunEnd::Lost;
  }
  reviveNum -= 1;
  return RunEnd::Revive;
}

void ModeRules::finishTimedRun(bool won) {
  if (mode_ == kElsfkEndgame) {
    if (won) canju_level += 1;
  } else {
    manda_level = drawChallengeLayout(manda_whGame);
  }
}

ModeRules::CountdownStep ModeRules::countdownTick() {
  countdown_ -= 1;
  if (!readyPhase_) {
    if (countdown_ > 0) return {Countdown::Pattern, countdown_};
    // Saved before the reload, so the Ready answer carries the pattern's 0 and not the new 3. The
    // next three calls give 2, 1 and then Start with 0.
    const int shown = countdown_;
    readyPhase_ = true;
    countdown_ = kReadySeconds;
    return {Countdown::Ready, shown};
  }
  return {countdown_ > 0 ? Countdown::ReadyCount : Countdown::Start, countdown_};
}

}  // namespace elsfk
