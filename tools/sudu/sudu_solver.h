#pragma once
// Exhaustive solver: counts the completions of a question under its kind's
// rules, which is what proves a stored puzzle has exactly one solution.
#include <span>
#include <vector>

#include "sudu/sudu_kind.h"

namespace sudu {

struct SolveCount {
  int solutions = 0;       // 0, 1, ... up to the limit asked for
  std::vector<int> first;  // the first completion found (empty when none)
  long nodes = 0;          // search nodes visited: the search effort
};

// Counts completions, stopping once `limit` are found. A question whose own
// digits already conflict, or that is not n*n values 0..n, has none.
SolveCount countSolutions(const Kind& kind, std::span<const int> question, int limit = 2);

}  // namespace sudu
