#pragma once
// A small seeded generator whose sequence is the same on every platform and library
// (the standard distributions are not), so a seed always rebuilds the same levels.
#include <cstdint>

namespace flowtool {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, bound), bound > 0.
  int below(int bound) {
    uint64_t b = static_cast<uint64_t>(bound);
    uint64_t limit = UINT64_MAX - UINT64_MAX % b;
    uint64_t v;
    do {
      v = next();
    } while (v >= limit);
    return static_cast<int>(v % b);
  }

 private:
  uint64_t state_;
};

// A seed of its own for each job, so jobs can run in any order or in parallel.
inline uint64_t mixSeed(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0) {
  Rng r(seed ^ (a * 0x100000001B3ull) ^ (b << 20) ^ (c << 40));
  r.next();
  return r.next();
}

}  // namespace flowtool
