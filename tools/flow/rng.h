#pragma once
// The levels' seeded generator, and the seed each generation job draws from.
#include <cstdint>

#include "tools/common/seeded_rng.h"

namespace flowtool {

using Rng = tools::SeededRng;

// A seed of its own for each job, so jobs can run in any order or in parallel.
inline uint64_t mixSeed(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0) {
  Rng r(seed ^ (a * 0x100000001B3ull) ^ (b << 20) ^ (c << 40));
  r.next();
  return r.next();
}

}  // namespace flowtool
