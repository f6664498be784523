#pragma once
// A player for the falling-blocks board, used to prove that a layout can be
// played to its goal: pieces come in a seeded random order (seven kinds, as in
// the game), and a beam search chooses where each one goes. A piece may be
// turned and moved freely above the stack, dropped straight down, and at rest
// slid up to three columns under an overhang before it falls on; the lock and
// row removal keep the game's rules (only the lowest run of full rows goes in
// one lock; a piece resting above the lock limit ends the game).
#include <cstdint>
#include <string>
#include <vector>

#include "elsfk/elsfk_board_model.h"

namespace elsfk_tools {

struct SolveTask {
  std::vector<std::string> rows;  // the layout, bottom row first
  enum class Goal {
    Rows,      // remove `goal` rows
    Specials,  // remove `goal` special ('2') blocks
    AllBlocks, // remove every block of the layout
  } kind = Goal::Rows;
  int goal = 0;
  int pieces = 0;        // most pieces the player may use
  int lockLimitRow = elsfk::kLockLimit;  // highest row a resting piece's box may stand on
  uint64_t seed = 1;     // the piece order
  int beamWidth = 48;
};

struct SolveResult {
  bool reached = false;
  int pieces = 0;  // pieces locked when the goal was reached (or all used)
  int score = 0;   // 10 / 30 / 60 / 100 for 1 / 2 / 3 / 4 rows in one lock
  int rowsRemoved = 0;
  int blocksRemoved = 0;  // goal blocks (special or layout) removed
};

SolveResult solveLayout(const SolveTask& task);

// The piece kinds (0..6) a seed deals, in order.
std::vector<int> pieceOrder(uint64_t seed, int count);

}  // namespace elsfk_tools
