/*
 * Carries the pairs through eight turns and mirrors, normalises their order each time and keeps
 * the smallest text.
 */
#include "tools/flow/symmetry.h"

#include <algorithm>

#include "flow/flow_level_string.h"

namespace flowtool {
namespace {

// The swap must come before the flips: with n = 5 and sym = 5, cell 1 becomes row 1, column 0,
// then row 3, giving 15.
int mapCell(int cell, int n, int sym) {
  int r = cell / n, c = cell % n;
  if (sym & 4) std::swap(r, c);
  if (sym & 1) r = n - 1 - r;
  if (sym & 2) c = n - 1 - c;
  return r * n + c;
}

}  // namespace

std::string canonicalText(const Puzzle& p) {
  std::string best;
  for (int sym = 0; sym < 8; ++sym) {
    std::vector<flow::FlowPair> pairs;
    for (const flow::FlowPair& pair : p.pairs) {
      int a = mapCell(pair[0], p.n, sym), b = mapCell(pair[1], p.n, sym);
      pairs.push_back({std::min(a, b), std::max(a, b)});
    }
    std::sort(pairs.begin(), pairs.end());
    std::string text = flow::formatLevelString(pairs);
    if (best.empty() || text < best) best = text;
  }
  return best;
}

}  // namespace flowtool
