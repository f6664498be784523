/*
 * Holds the grids at n * n cells and passes a snapshot of the working values to the rules for
 * conflict checks.
 */
#include "sudu/global_father.h"

#include <cstddef>

#include "sudu/sudu_rules.h"

GlobalFather::GlobalFather(int n)
    : n_(n), grid_(static_cast<std::size_t>(n * n)), answer_(static_cast<std::size_t>(n * n), 0) {
  clearFlags();
}

std::vector<int> GlobalFather::values() const {
  std::vector<int> v;
  v.reserve(grid_.size());
  for (const SuduCell& cell : grid_) v.push_back(cell.value);
  return v;
}

void GlobalFather::clearFlags() {
  for (SuduCell& cell : grid_) cell.flagged = false;
}

// The bare base has no kind, so it reports no conflict.
bool GlobalFather::cellConflicts(int r, int c) const {
  const sudu::Kind* k = kind();
  return k != nullptr && sudu::isIllegal(*k, values(), r, c);
}
