#pragma once
// A level as stored: one pair per colour, "a,b" with the pairs joined by ";", for
// example "13,11;21,24;19,20;8,6;10,14". Pair i is colour i; each number is a ball
// cell (row-major, one or two digits). Stored text is outside input: anything not of
// exactly this form is refused whole, with the reason, and never half read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/flow_grid.h"

namespace flow {

// The pairs of `text` on a board of `cellCount` cells, or nothing with `why` set
// when the text is malformed, names a cell off the board, repeats a cell or holds
// more than kMaxPairs pairs. The empty text is a level without pairs.
std::optional<std::vector<FlowPair>> parseLevelString(std::string_view text, int cellCount,
                                                      std::string* why = nullptr);

std::string formatLevelString(const std::vector<FlowPair>& pairs);

}  // namespace flow
