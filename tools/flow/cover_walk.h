#pragma once
// Random ways to cover a board with a fixed number of paths: the end of a path bites
// into a neighbouring cell, either of its own path (the loop it closes is opened one
// cell further on, so the path's end moves) or of another path (which is split there,
// the bitten part joining the biter). Both keep every cell covered and the number of
// paths fixed, so a long walk of such moves wanders through very different covers.
#include <vector>

#include "tools/flow/puzzle.h"
#include "tools/flow/rng.h"

namespace flowtool {

class CoverWalk {
 public:
  // Starts from a snake through all rows cut into `paths` runs of near-equal length.
  CoverWalk(int n, int paths, int minLength, Rng& rng);

  // Makes `moves` random moves (refused moves count too).
  void walk(int moves);

  const Paths& paths() const { return paths_; }

  // The puzzle whose balls are the path ends, and the paths as its known solution.
  Puzzle puzzle() const;

 private:
  bool biteOnce();
  void reindex(int path);

  int n_;
  int minLength_;
  Rng* rng_;
  Paths paths_;
  std::vector<int> owner_;  // path of each cell
  std::vector<int> place_;  // position of each cell on its path
};

// A path that runs next to itself (two cells adjacent on the board but not on the
// path) nearly always leaves room for another way: such covers are not worth a proof.
bool touchesItself(const std::vector<int>& path, int n);

}  // namespace flowtool
