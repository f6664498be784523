#pragma once
// The boards' seeded generator: the shared splitmix64 stream, drawn from by plain
// modulo. below(n) for n <= 1 takes no number from the stream, unlike
// tools::SeededRng::below: the shipped boards were drawn this way, so it stays.
#include <cstdint>

#include "tools/common/seeded_rng.h"

class StarRng {
 public:
  explicit StarRng(std::uint64_t seed) : bits_(seed) {}

  std::uint64_t next() { return bits_.next(); }

  // Uniform in [0, n) for n >= 1 (the bias of the modulo is negligible here).
  int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }  // inclusive
  bool chance(int percent) { return below(100) < percent; }

 private:
  tools::SeededRng bits_;
};
