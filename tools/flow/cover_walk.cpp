/*
 * Keeps a board covered by a fixed number of paths and changes the cover by random bites. paths_
 * holds the cells in order, while owner_ and place_ give the way back from a cell to its path and
 * position. A bite reads both, so reindex must follow each change to a path before the next
 * lookup.
 */
#include "tools/flow/cover_walk.h"

#include <algorithm>
#include <array>

namespace flowtool {

CoverWalk::CoverWalk(int n, int paths, int minLength, Rng& rng)
    : n_(n),
      minLength_(minLength),
      rng_(&rng),
      owner_(static_cast<size_t>(n) * n),
      place_(owner_.size()) {
  std::vector<int> snake;
  for (int r = 0; r < n; ++r) {
    for (int i = 0; i < n; ++i) snake.push_back(r * n + (r % 2 == 0 ? i : n - 1 - i));
  }
  int cells = n * n;
  int from = 0;
  for (int p = 0; p < paths; ++p) {
    // Cutting by the running product spreads the remainder: 25 cells and 3 paths cut at 8, 16 and
    // 25.
    int to = cells * (p + 1) / paths;
    paths_.emplace_back(snake.begin() + from, snake.begin() + to);
    from = to;
  }
  for (int p = 0; p < paths; ++p) reindex(p);
}

void CoverWalk::reindex(int path) {
  const std::vector<int>& cells = paths_[static_cast<size_t>(path)];
  for (size_t i = 0; i < cells.size(); ++i) {
    owner_[static_cast<size_t>(cells[i])] = path;
    place_[static_cast<size_t>(cells[i])] = static_cast<int>(i);
  }
}

void CoverWalk::walk(int moves) {
  for (int i = 0; i < moves; ++i) biteOnce();
}

bool CoverWalk::biteOnce() {
  int p = rng_->below(static_cast<int>(paths_.size()));
  std::vector<int>& path = paths_[static_cast<size_t>(p)];
  // Turn the path so that the biting end is its last cell.
  if (rng_->below(2)) std::reverse(path.begin(), path.end());
  int end = path.back();
  std::array<int, 4> nb;
  int m = flow::neighboursOf(end, n_, nb);
  int x = nb[static_cast<size_t>(rng_->below(m))];
  int q = owner_[static_cast<size_t>(x)];
  // The path may just have been reversed, and the position of x is read from place_ next. A
  // refused bite can thus leave the path turned round, but with a matching index.
  reindex(p);
  int j = place_[static_cast<size_t>(x)];
  int len = static_cast<int>(path.size());
  if (q == p) {
    if (j == len - 2) return false;  // the cell the end came from
    // Close the loop end -> x and open it between x and the cell after x.
    std::reverse(path.begin() + j + 1, path.end());
    reindex(p);
    return true;
  }
  std::vector<int>& other = paths_[static_cast<size_t>(q)];
  int olen = static_cast<int>(other.size());
  // Take x and the part of the other path on one side of it; the rest stays behind.
  bool takeTail = rng_->below(2) == 0;
  int left = takeTail ? j : olen - 1 - j;  // cells that stay
  // If x is cell 2 of 7 and minLength_ is 3, taking the tail would leave 2, so the head is taken
  // and 4 stay.
  if (left < minLength_) {
    takeTail = !takeTail;
    left = takeTail ? j : olen - 1 - j;
    if (left < minLength_) return false;
  }
  if (takeTail) {
    path.insert(path.end(), other.begin() + j, other.end());
    other.erase(other.begin() + j, other.end());
  } else {
    // Goes backwards from x, so that x follows the biting end and the cells stay neighbours.
    path.insert(path.end(), std::make_reverse_iterator(other.begin() + j + 1), other.rend());
    other.erase(other.begin(), other.begin() + j + 1);
  }
  reindex(p);
  reindex(q);
  return true;
}

Puzzle CoverWalk::puzzle() const {
  Puzzle puzzle{n_, {}};
  for (const std::vector<int>& path : paths_) puzzle.pairs.push_back({path.front(), path.back()});
  return puzzle;
}

bool touchesItself(const std::vector<int>& path, int n) {
  std::vector<int> place(static_cast<size_t>(n) * n, -1);
  for (size_t i = 0; i < path.size(); ++i)
    place[static_cast<size_t>(path[i])] = static_cast<int>(i);
  for (size_t i = 0; i < path.size(); ++i) {
    std::array<int, 4> nb;
    int m = flow::neighboursOf(path[i], n, nb);
    for (int k = 0; k < m; ++k) {
      int at = place[static_cast<size_t>(nb[static_cast<size_t>(k)])];
      if (at >= 0 && std::abs(at - static_cast<int>(i)) > 1) return true;
    }
  }
  return false;
}

}  // namespace flowtool
