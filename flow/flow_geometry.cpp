#include "flow/flow_geometry.h"

#include <cmath>

namespace flow {
namespace {

// The hit squares of 7 x 7 and 9 x 9 are a hair wider than half a cell, so neighbours
// overlap there; the lower index wins because cells are tried in index order.
const BoardLook kLooks[] = {
    {5, 87.0f, 43.5f, 43.5f, 1.0f, 1.0f, "game_online/grid_5.png", 0.82f},
    {6, 72.5f, 36.25f, 36.25f, 0.8333f, 0.83334f, "game_online/grid_6.png", 0.688f},
    {7, 62.0f, 31.07f, 31.07f, 0.7143f, 0.71429f, "game_online/grid_7.png", 0.68f},
    {8, 54.375f, 27.1875f, 27.1875f, 0.625f, 0.625f, "game_online/grid_8.png", 0.68f},
    {9, 48.0f, 24.16666f, 24.1666f, 0.5556f, 0.55556f, "game_online/grid_9.png", 0.71f},
};

}  // namespace

const BoardLook* boardLook(int n) {
  if (n < 5 || n > 9) return nullptr;
  return &kLooks[n - 5];
}

Point cellCentre(const BoardLook& look, int cell, float w, float h) {
  const int r = cell / look.n, c = cell % look.n;
  const float middle = (look.n - 1) / 2.0f;
  return {w / 2 + (c - middle) * look.cell, h / 2 + (middle - r) * look.cell};
}

int hitCell(const BoardLook& look, Point p, float w, float h) {
  // Cells are scanned row by row, so whole rows outside the point's reach are skipped;
  // the answer is the same as a scan of every cell in index order.
  const float middle = (look.n - 1) / 2.0f;
  for (int r = 0; r < look.n; ++r) {
    const float cy = h / 2 + (middle - r) * look.cell;
    if (!(std::fabs(cy - p.y) < look.hitHalfY)) continue;
    for (int c = 0; c < look.n; ++c) {
      const float cx = w / 2 + (c - middle) * look.cell;
      if (std::fabs(cx - p.x) < look.hitHalfX) return r * look.n + c;
    }
  }
  return -1;
}

}  // namespace flow
