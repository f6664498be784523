#pragma once
// Ways to make candidate level boards. Every board made here is settled: its
// stars stand on the bottom row or on other stars, in columns 0 onwards.
#include <optional>
#include <vector>

#include "star/star_board_model.h"
#include "tools/star/star_rng.h"

// Fills the given column heights with colours 0..colours-1. clusterPercent is
// the chance that a star copies the colour of the star below or to its left,
// which makes larger groups.
StarBoardModel buildRandomFill(const std::vector<int>& heights, int colours, int clusterPercent, StarRng& rng);

// Builds a board backwards from the empty board: each step puts a new group of
// minGroup..maxGroup stars into the board such that tapping it gives back the
// board before. The board is thus clearable by construction (the solver still
// has to prove it). Gives up (nothing) when it cannot reach exactly `stars`
// stars within `columns` columns.
std::optional<StarBoardModel> buildBackwards(int stars, int columns, int colours, int minGroup, int maxGroup,
                                             StarRng& rng);

// Moves every column right by `offset`, leaving empty columns at the left edge.
StarBoardModel shiftedRight(const StarBoardModel& board, int offset);

// Number of columns holding at least one star.
int usedColumns(const StarBoardModel& board);
