#pragma once
// A solution drawn the way the player draws it: each path one drag on the game's own
// board model, from its first ball through every cell to the other. A level is only as
// good as the game lets it be played, so the content checks replay every solution.
#include <string>

#include "tools/flow/puzzle.h"

namespace flowtool {

// True when the drags join every pair and cover the board; otherwise `why` says where
// the board model refused.
bool solvesByDrags(const Puzzle& p, const Paths& paths, std::string* why = nullptr);

}  // namespace flowtool
