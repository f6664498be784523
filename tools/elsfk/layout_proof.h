#pragma once
// The proof that a layout can be played: the solver plays it under three piece
// orders and must win every time.
//  level mode: reach the level's goal within its pieces (the step allowance plus
//    the first, free piece) and end with at least the first star's score once
//    the steps left are paid out at 50 points each;
//  endgame and challenge: remove every block of the layout within 50 pieces
//    (challenge: 60 pieces, with the challenge's lower lock limit), so no layout
//    block is ever stuck.
#include <string>
#include <vector>

#include "tools/elsfk/layout_check.h"
#include "tools/elsfk/layout_solver.h"

namespace elsfk_tools {

struct LevelFacts {
  int steps = 0;
  int goal = 0;
  bool rowsGoal = true;
  int star1 = 0;
};

struct ProofRun {
  SolveResult solve;
  int finalScore = 0;  // level mode: score with the steps left paid out
  bool won = false;
};

struct Proof {
  bool ok = false;
  std::string why;  // the first failed run, when not ok
  std::vector<ProofRun> runs;
  int mostPieces() const;
};

constexpr int kProofRuns = 3;
constexpr int kEndgamePieces = 50;
constexpr int kChallengePieces = 60;
constexpr int kChallengeLockLimit = elsfk::kChallengeLockLimit;

// `facts` is needed for the level mode and ignored otherwise.
Proof proveLayout(Mode mode, int number, const Rows& rows, const LevelFacts& facts = {});

}  // namespace elsfk_tools
