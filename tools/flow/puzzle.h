#pragma once
// A line-connect puzzle as the solver sees it: board side and ball pairs, and a
// solution as one cell sequence per pair.
#include <optional>
#include <string>
#include <vector>

#include "flow/flow_grid.h"

namespace flowtool {

using Paths = std::vector<std::vector<int>>;

struct Puzzle {
  int n = 0;
  std::vector<flow::FlowPair> pairs;
  int cells() const { return n * n; }
};

// The puzzle of a level string on an n x n board; nothing (with why) when malformed.
std::optional<Puzzle> puzzleFromString(int n, const std::string& text, std::string* why = nullptr);

// ball[cell] = colour of the ball on it, -1 elsewhere.
std::vector<int> ballColours(const Puzzle& p);

}  // namespace flowtool
