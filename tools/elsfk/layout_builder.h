#pragma once
// Builds candidate layouts from a few shapes a designer would draw: heaps,
// valleys, stairs, towers, broken ground, with holes, caves, overhanging bars
// and narrow wells cut into them. `hardness` (0 easy .. 1 hard) decides how many
// of the hard features go in; the generator keeps the candidates that prove playable.
#include <cstdint>
#include <string>
#include <vector>

namespace elsfk_tools {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next();
  int below(int n);                   // 0..n-1
  int between(int lo, int hi);        // lo..hi
  bool chance(double p);

 private:
  uint64_t state_;
};

struct BuildParams {
  int rows = 4;           // height of the layout
  double hardness = 0;    // 0..1
  int specials = 0;       // '2' cells to place
};

// Rows bottom first; may come out lower than asked when the top rows empty.
std::vector<std::string> buildLayout(const BuildParams& params, Random& rng);

}  // namespace elsfk_tools
