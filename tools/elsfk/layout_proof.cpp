/*
 * Has the solver play one layout under several seeds and folds the runs into one verdict. A failed
 * run does not stop the others: each is kept in runs, while why tells of the first failure only.
 */
#include "tools/elsfk/layout_proof.h"

#include <algorithm>

namespace elsfk_tools {

int Proof::mostPieces() const {
  int most = 0;
  for (const ProofRun& r : runs) most = std::max(most, r.solve.pieces);
  return most;
}

Proof proveLayout(Mode mode, int number, const Rows& rows, const LevelFacts& facts) {
  Proof proof;
  proof.ok = true;
  for (int run = 0; run < kProofRuns; ++run) {
    SolveTask task;
    task.rows = rows;
    // Mode, number and run fill separate decimal places, so the seeds differ between layouts and
    // repeat between calls: challenge 15, run 1 adds 200151.
    task.seed = 0x5EED0000ull + static_cast<uint64_t>(mode) * 100000 +
                static_cast<uint64_t>(number) * 10 + static_cast<uint64_t>(run);
    if (mode == Mode::Level) {
      task.kind = facts.rowsGoal ? SolveTask::Goal::Rows : SolveTask::Goal::Specials;
      task.goal = facts.goal;
      task.pieces = facts.steps + 1;
    } else {
      task.kind = SolveTask::Goal::AllBlocks;
      task.pieces = mode == Mode::Endgame ? kEndgamePieces : kChallengePieces;
      if (mode == Mode::Challenge) task.lockLimitRow = kChallengeLockLimit;
    }
    ProofRun r;
    r.solve = solveLayout(task);
    r.finalScore = r.solve.score;
    r.won = r.solve.reached;
    if (mode == Mode::Level && r.won) {
      // Steps left after the winning piece are paid out at 50 points each.
      int stepsLeft = facts.steps - (r.solve.pieces - 1);
      // With 20 steps and a win on piece 15, 20 - 14 = 6 steps are left and pay 300; a win on
      // piece 21 pays nothing.
      r.finalScore += 50 * std::max(stepsLeft, 0);
      r.won = r.finalScore >= facts.star1;
    }
    if (!r.won && proof.ok) {
      proof.ok = false;
      proof.why = "run " + std::to_string(run) + ": " +
                  (r.solve.reached ? "goal reached with " + std::to_string(r.finalScore) +
                                         " points, below the first star"
                                   : "goal not reached in " + std::to_string(task.pieces) +
                                         " pieces");
    }
    proof.runs.push_back(r);
  }
  return proof;
}

}  // namespace elsfk_tools
