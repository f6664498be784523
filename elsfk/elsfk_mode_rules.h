#pragma once
// The rules of the four falling-blocks modes without any drawing: what removed
// rows score, the classic drop speed, the level mode's steps, goal, stars and
// step bonus, the endgame run's clock, target and height bonus, the
// challenge's pattern countdown, clock and target, the revives of the two
// timed modes and the layouts their next games stand on. The game screen holds
// one ModeRules per game, calls it at each event and shows what it answers.
#include <array>

#include "elsfk/elsfk_level_data.h"

enum ElsfkMode { kElsfkClassic = 0, kElsfkLevels = 1, kElsfkEndgame = 2, kElsfkChallenge = 3 };

// Revive offers of the endgame run and the challenge: the hall and every final loss refill them.
constexpr int kElsfkReviveBudget = 2;

namespace elsfk {

// Rows removed in one lock: 10, 30, 60, 100 points for 1..4, nothing else.
int pointsForRows(int rows);

// The normal drop interval and speed level a score gives (interval 0: no
// change, at level 1, for scores of 0 or less).
struct Speed {
  float interval;
  int level;
};
Speed speedFor(int score);

// The challenge target: 200, 150, 120, 100, 100 for challenges 1..5, else 0.
int challengeTarget(int challenge);
// The endgame run's height bonus at the end of a level's clock, by the lowest
// empty row of the last lock: 180, 100, 50, 30 for rows 0..3, else 0.
int heightBonus(int lowestEmptyRow);
// One of the three layouts of a challenge (1..5), drawn with lrand48 after
// seeding from the wall clock's whole seconds.
int drawChallengeLayout(int challenge);

constexpr int kEndgameSeconds = 120;
constexpr int kChallengeSeconds = 300;
constexpr int kEndgameReviveSeconds = 30;
constexpr int kChallengeReviveSeconds = 300;
constexpr int kPatternSeconds = 30;  // the challenge shows its pattern this long
constexpr int kReadySeconds = 3;     // then counts down to the start
constexpr int kOfferedSteps = 8;     // the steps an offer gives
constexpr int kStepOffers = 2;       // offers of steps per level game
constexpr int kStepBonusPoints = 50; // each step left at a win

// How a timed run's clock or a level's steps came out.
enum class RunEnd {
  Won,
  Lost,
  Revive,  // a revive is offered (one of reviveNum is spent)
};

class ModeRules {
 public:
  // A mode outside 0..3 is logged and played as the classic game.
  static int checkedMode(int mode);

  // ---- a new game of each mode
  void startClassic();
  void startLevel(int level, const ElsfkLevelInfo& info);
  // `carried`: the run's score from earlier levels; `target` this level's.
  void startEndgame(int carried, int target);
  // A challenge outside 1..5 is logged and played as challenge 1; returns the one played.
  int startChallenge(int challenge);

  int mode() const { return mode_; }
  int score() const { return score_; }
  int carried() const { return carried_; }
  // The score the mode shows: the endgame run adds the score carried from earlier levels.
  int shownScore() const { return score_ + carried_; }
  int rowsRemoved() const { return rowsRemoved_; }
  int level() const { return level_; }
  // Level mode: the goal's count (rows or special blocks).
  int goal() const { return goal_; }
  int endgameTarget() const { return endgameTarget_; }
  int challenge() const { return challenge_; }
  int challengeGoal() const { return challengeTarget(challenge_); }

  // ---- rows removed by one lock
  struct Rows {
    int points = 0;
    int goalDone = 0;           // level mode: rows or special blocks towards the goal
    bool goalReached = false;   // level mode
    bool targetMet = false;     // endgame: the run is at or past its target
    bool challengeWon = false;  // challenge: the target is reached
  };
  // `specialsRemoved`: special blocks removed so far in this game.
  Rows removeRows(int rows, int specialsRemoved);

  // ---- level mode: steps
  enum class Step {
    Counted,     // one step spent (or none to spend in this mode)
    OfferSteps,  // the steps ran out: an offer of more
    OutOfSteps,  // ran out with every offer used: the game is lost
  };
  // Each new piece of a level game but the first costs a step, until the goal
  // is reached (the screen stops asking then).
  Step spendStep();
  // The player took the offer: the offered steps, less the new piece's.
  void takeOfferedSteps();
  int stepsLeft() const { return steps_; }

  // ---- level mode: the step bonus of a win and the stars
  // The steps left to pay out at the end (0: none, the result comes at once).
  int startStepBonus();
  // One step paid out: false when all are paid.
  bool payOneStep();
  bool bonusPaid() const { return bonusPaid_ >= bonusSteps_; }
  // What the bar and the star markers show while the bonus is paid out.
  int bonusShownScore() const { return score_ + bonusShown_; }
  const std::array<int, 3>& starScores() const { return stars_; }
  // Stars a score earns, 0..3.
  int starsFor(int score) const;
  // The level is passed with at least the first star's score.
  bool passed() const { return score_ >= stars_[0]; }
  // The markers `value` lights; once lit they stay lit for the game.
  const std::array<bool, 3>& lightStars(int value);
  // The progress bar's percent for `value` (0..100); negative without a third star.
  float progressPercent(float value) const;

  // ---- the clock of the timed modes
  // One second gone: true when the time is up (the clock then stays at 0).
  bool tick();
  int secondsLeft() const { return secondsLeft_; }
  // A revive's extra time.
  void addReviveTime();
  // The challenge's time is up: a revive while reviveNum lasts, else lost
  // (and reviveNum refilled).
  RunEnd challengeTimeUp();
  // The endgame level's time is up: the height bonus is added; won at the
  // target, else a revive while reviveNum lasts, else lost (reviveNum refilled).
  RunEnd settleEndgame(int bonus);
  // A timed game ended: a won endgame level moves the run on (canju_level);
  // a challenge, won or lost, draws its next layout (manda_level).
  void finishTimedRun(bool won);

  // ---- the challenge's countdown before the pieces fall
  enum class Countdown {
    Pattern,     // the pattern is shown; `countdown()` seconds left of it
    Ready,       // the pattern's time is over: the ready count starts at kReadySeconds
    ReadyCount,  // counting down to the start
    Start,       // the pieces fall and the clock runs
  };
  // `shown`: the count after this second (the label shows it).
  struct CountdownStep {
    Countdown phase;
    int shown;
  };
  CountdownStep countdownTick();
  int countdown() const { return countdown_; }

 private:
  void clear(int mode);

  int mode_ = kElsfkClassic;
  int score_ = 0;
  int carried_ = 0;
  int rowsRemoved_ = 0;
  // Level mode.
  int level_ = 1;
  int goal_ = 0;
  ElsfkGoalKind goalKind_ = ElsfkGoalKind::Rows;
  std::array<int, 3> stars_{};
  std::array<bool, 3> lit_{};
  int steps_ = 0;
  int stepCost_ = 0;  // the first piece is free
  int stepOffers_ = 0;
  int bonusSteps_ = 0, bonusPaid_ = 0, bonusShown_ = 0;
  // Endgame run and challenge.
  int endgameTarget_ = 0;
  int challenge_ = 1;
  int secondsLeft_ = 0;
  int countdown_ = kPatternSeconds;
  bool readyPhase_ = false;
};

}  // namespace elsfk
