#pragma once
// A solver that works the way a player does: it extends path ends that have only one
// way to go, fills cells that only two neighbours can reach, and refuses boards
// where a pair is cut off or a region can be reached by no pair; only when none of
// that helps does it guess, taking the path end with the fewest choices. What it
// had to do (forced cells, guesses) is the measure of how hard a level is.
#include <cstdint>

#include "tools/flow/puzzle.h"

namespace flowtool {

struct LogicResult {
  int solutions = 0;      // found, stopping at 2
  int64_t nodes = 0;      // boards visited by the search
  int64_t guesses = 0;    // boards on which it had to guess
  int forcedAtStart = 0;  // empty cells filled before the first guess
  int roundsAtStart = 0;  // sweeps over the board those forced moves took
  int emptyCells = 0;     // cells without a ball
  bool gaveUp = false;    // the node limit was reached before the search ended
  Paths solution;         // the first solution found
};

// Searches the whole tree (up to two solutions), so a unique level's figures measure
// the full proof, not a lucky first guess.
LogicResult logicSolve(const Puzzle& p, int64_t nodeLimit = 2'000'000);

}  // namespace flowtool
