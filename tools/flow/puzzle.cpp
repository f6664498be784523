/*
 * Turns level text into a Puzzle, handing the parser `why` for its reason, and spreads the pairs
 * over a board-sized array in which a ball's colour is its pair's index.
 */
#include "tools/flow/puzzle.h"

#include "flow/flow_level_string.h"

namespace flowtool {

std::optional<Puzzle> puzzleFromString(int n, const std::string& text, std::string* why) {
  auto pairs = flow::parseLevelString(text, n * n, why);
  if (!pairs) return std::nullopt;
  return Puzzle{n, std::move(*pairs)};
}

std::vector<int> ballColours(const Puzzle& p) {
  std::vector<int> ball(static_cast<size_t>(p.cells()), -1);
  for (size_t k = 0; k < p.pairs.size(); ++k) {
    for (int cell : p.pairs[k]) ball[static_cast<size_t>(cell)] = static_cast<int>(k);
  }
  return ball;
}

}  // namespace flowtool
