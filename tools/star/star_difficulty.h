#pragma once
// How hard a level board is for a player who does not plan: the share of games
// of uniformly random legal taps that clear the board.
#include <cstdint>

#include "star/star_board_model.h"

struct StarRandomPlay {
  int games = 0;
  int clears = 0;
  double meanStarsLeft = 0;
  double clearRate() const { return games > 0 ? static_cast<double>(clears) / games : 0.0; }
};

// Plays `games` games, each tap chosen uniformly among the groups of at least
// minGroup stars, until no tap is left. Deterministic for a seed.
StarRandomPlay playRandomly(const StarBoardModel& board, int minGroup, int games, std::uint64_t seed);
