/*
 * Turns slot numbers into board sides, finds neighbours on a row-major grid and judges a finished
 * set of paths. checkSolution relies on onBoard and areNeighbours and stops at the first fault it
 * meets, which describe turns into a line of text. Nothing here keeps state between calls.
 */
#include "flow/flow_grid.h"

#include <cstdio>
#include <cstdlib>

namespace flow {

int gridSizeOfSection(int section) {
  if (section < 1 || section > 100) return 0;
  // Integer division groups the slots by twenties: slot 20 gives 5 + 19 / 20 = 5, slot 21 gives 5
  // + 20 / 20 = 6.
  return kMinGridSize + (section - 1) / 20;
}

bool areNeighbours(int a, int b, int n) {
  if (!onBoard(a, n) || !onBoard(b, n)) return false;
  // Rows and columns are compared apart because consecutive numbers can wrap round an edge: on a 5
  // x 5 board cells 4 and 5 give dr 1 and dc 4, so they are not neighbours.
  int dr = std::abs(rowOf(a, n) - rowOf(b, n));
  int dc = std::abs(columnOf(a, n) - columnOf(b, n));
  return dr + dc == 1;
}

int neighboursOf(int cell, int n, std::array<int, 4>& out) {
  int count = 0;
  if (!onBoard(cell, n)) return 0;
  int r = rowOf(cell, n), c = columnOf(cell, n);
  if (r > 0) out[count++] = cell - n;
  if (c > 0) out[count++] = cell - 1;
  if (c < n - 1) out[count++] = cell + 1;
  if (r < n - 1) out[count++] = cell + n;
  return count;
}

std::string PathCheck::describe() const {
  const char* what = "solved";
  switch (fault) {
    case PathFault::None:
      break;
    case PathFault::WrongPathCount:
      what = "not one path per pair";
      break;
    case PathFault::WrongEnds:
      what = "path does not join its two balls";
      break;
    case PathFault::OffBoard:
      what = "cell off the board";
      break;
    case PathFault::NotAdjacent:
      what = "step between cells that are not neighbours";
      break;
    case PathFault::CellReused:
      what = "cell covered twice";
      break;
    case PathFault::CellUncovered:
      what = "cell not covered";
      break;
  }
  char buf[128];
  std::snprintf(buf, sizeof buf, "%s (path %d, cell %d)", what, pair, cell);
  return buf;
}

PathCheck checkSolution(int n, const std::vector<FlowPair>& pairs,
                        const std::vector<std::vector<int>>& paths) {
  if (paths.size() != pairs.size()) return {PathFault::WrongPathCount, -1, -1};
  std::vector<char> covered(static_cast<size_t>(n) * n, 0);
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::vector<int>& path = paths[i];
    int p = static_cast<int>(i);
    // This also keeps front() and back() below off an empty path.
    if (path.size() < 2) return {PathFault::WrongEnds, p, -1};
    bool forward = path.front() == pairs[i][0] && path.back() == pairs[i][1];
    bool backward = path.front() == pairs[i][1] && path.back() == pairs[i][0];
    if (!forward && !backward) return {PathFault::WrongEnds, p, path.front()};
    for (size_t k = 0; k < path.size(); ++k) {
      int cell = path[k];
      // Must come before the lookups in covered, which do no range check of their own.
      if (!onBoard(cell, n)) return {PathFault::OffBoard, p, cell};
      if (k > 0 && !areNeighbours(path[k - 1], cell, n)) return {PathFault::NotAdjacent, p, cell};
      if (covered[static_cast<size_t>(cell)]) return {PathFault::CellReused, p, cell};
      covered[static_cast<size_t>(cell)] = 1;
    }
  }
  // Reached only when every path is sound, so a gap belongs to no path and the pair stays -1.
  for (int cell = 0; cell < n * n; ++cell) {
    if (!covered[static_cast<size_t>(cell)]) return {PathFault::CellUncovered, -1, cell};
  }
  return {};
}

}  // namespace flow
