#pragma once
// Exact solution counting by a frontier sweep. The board is swept cell by cell in
// row-major order; the state is what crosses the cut between swept and unswept
// cells: for each column the path edge running down out of the last swept cell,
// plus the edge running right out of the cell just swept. An edge end is labelled
// with its colour once the path behind it reaches a ball, or paired with the other
// open end of the same uncoloured run. Balls take one edge, other cells two, two
// colours never join, and an uncoloured run never closes on itself, so a finished
// sweep counts exactly the sets of paths that join every pair and cover every cell.
#include <cstdint>
#include <optional>

#include "tools/flow/puzzle.h"

namespace flowtool {

struct CountResult {
  uint64_t solutions = 0;  // saturated at the cap
  size_t peakStates = 0;   // widest frontier: the work the proof took
};

// Counts solutions, stopping the count at `cap` (the sweep itself always finishes).
CountResult countSolutions(const Puzzle& p, uint64_t cap = 2);

// One solution read back from the sweep, checked against the board's path rules;
// nothing when the puzzle has none.
std::optional<Paths> findSolution(const Puzzle& p);

}  // namespace flowtool
