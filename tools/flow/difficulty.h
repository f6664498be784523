#pragma once
// How hard a level is, from what the logic solver had to do to prove its solution:
// the guesses of the whole proof weigh most, then the share of cells it could not
// fill by forced moves alone, the length of the forced chains, and the path lengths
// (fewer, longer paths leave a player more ways to go wrong).
#include <cstdint>

#include "tools/flow/puzzle.h"

namespace flowtool {

struct Difficulty {
  int64_t guesses = 0;     // boards of the proof on which the solver had to guess
  int64_t nodes = 0;       // boards of the proof
  int forcedPercent = 0;   // empty cells filled before the first guess, in percent
  int rounds = 0;          // sweeps of forced moves before the first guess
  int meanPathTenths = 0;  // cells per path, in tenths (every cell is on a path)
  int longestPath = 0;     // cells of the longest path of the solution
  int solutions = 0;       // found by the proof, stopping at 2
  bool gaveUp = false;     // the proof hit its node limit
  int score = 0;           // the figures above in one number; higher is harder
};

Difficulty measureDifficulty(const Puzzle& p);

// 100 * log2(x) for x >= 1, in integers (exact at powers of two, linear between).
int centiLog2(uint64_t x);

}  // namespace flowtool
