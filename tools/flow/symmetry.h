#pragma once
// Two levels that differ only by a turn or mirror of the board, or by the order of
// their colours, are the same puzzle; the canonical text tells them apart from new ones.
#include <string>

#include "tools/flow/puzzle.h"

namespace flowtool {

// The smallest level text over the eight symmetries of the square, with each pair
// written low cell first and the pairs sorted.
std::string canonicalText(const Puzzle& p);

}  // namespace flowtool
