#pragma once
// Proves a level-mode board clearable by finding a sequence of taps that
// leaves no star. Depth-first search over settled boards with a table of boards
// already shown to be dead ends, and a colour-count cut: a colour with one or
// two stars left can never be removed, since every tap takes three or more.
// Passes that run out of budget are restarted with a shaken move order and a
// doubled budget. The dead-end table is keyed by a 64-bit hash, so a collision
// could hide a way through (never invent one): a found sequence is the proof,
// and callers replay it.
#include <cstdint>
#include <vector>

#include "star/star_board_model.h"

struct StarSolveResult {
  bool cleared = false;             // taps holds a clearing sequence
  bool provedImpossible = false;    // the whole search space was exhausted without a way through
  std::vector<StarCell> taps;       // cells to tap, each on the board as it stands then
  std::int64_t nodes = 0;           // boards expanded
};

// nodeLimit bounds the boards expanded; 0 means no bound. Deterministic.
StarSolveResult solveStarBoard(const StarBoardModel& board, int minGroup, std::int64_t nodeLimit = 0);

// Plays the taps on a copy of the board; true when each tap removes a group of
// at least minGroup stars and the board ends empty.
bool replayClearsBoard(const StarBoardModel& board, const std::vector<StarCell>& taps, int minGroup);
