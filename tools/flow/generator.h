#pragma once
// Makes levels with exactly one solution. A random cover of the board by the wanted
// number of paths is a solved board; its path ends are the balls. Such a board
// usually admits many other solutions, so the cover is then walked downhill on the
// exact solution count (a few bites at a time, keeping a worse cover now and then
// while the temperature is high) until the count reaches one.
#include <cstdint>
#include <optional>

#include "tools/flow/puzzle.h"

namespace flowtool {

struct GeneratedLevel {
  Puzzle puzzle;
  Paths solution;  // the cover it was made from: its only solution
  int attempts = 0;
};

// Deterministic from the seed; nothing only if every attempt failed.
std::optional<GeneratedLevel> generateUniqueLevel(int n, int pairs, uint64_t seed,
                                                  int maxAttempts = 200);

}  // namespace flowtool
