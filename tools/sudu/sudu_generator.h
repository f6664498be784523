#pragma once
// Puzzle making: a random full grid, then cells emptied one by one in random
// order for as long as the question keeps exactly one solution.
#include <vector>

#include "sudu/sudu_kind.h"
#include "tools/common/seeded_rng.h"

namespace sudu {

// A random complete solution under the kind's rules.
std::vector<int> randomSolution(const Kind& kind, tools::SeededRng& rng);

// Empties cells of `answer` in random order, keeping only removals after which
// the question still has one solution, until `targetGivens` remain or no more
// cell can go. The result may hold more givens than asked for.
std::vector<int> digQuestion(const Kind& kind, const std::vector<int>& answer, int targetGivens,
                             tools::SeededRng& rng);

int givenCount(const std::vector<int>& question);

}  // namespace sudu
