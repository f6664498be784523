/*
 * Turns a cell's grid indices into screen coordinates from one table of measurements per board
 * kind. The board centre and the heavy lines are worked out from cellPosition and the same table.
 * Cells, frame and borders therefore move together when a number in the table changes.
 */
#include "sudu/sudu_board_geometry.h"

namespace suduBoard {
namespace {

struct Metrics {
  float pitch, x0, y0, gap;
  int boxAlongX, boxAlongY;  // cells per box along each screen axis
  float scale, half, digit;
  float line;  // width of a box border
};

// The values are positional, in the order of the fields of Metrics, so a field inserted there
// shifts each later number.
Metrics metrics(const sudu::Kind& kind) {
  switch (kind.id) {
    case sudu::KindId::Four: return {124, 82, 121, 3, 2, 2, 0.74f, 60, 1.7f, 6};
    case sudu::KindId::Six: return {83, 60, 99, 3, 3, 2, 0.49f, 41, 1.3f, 5};
    case sudu::KindId::Nine:
    case sudu::KindId::X: break;
  }
  return {55, 45, 84, 4, 3, 3, 0.32f, 23, 1.0f, 5};
}

}  // namespace

eng::Vec2 cellPosition(const sudu::Kind& kind, int r, int c, float h) {
  const Metrics m = metrics(kind);
  // Integer division counts the box gaps already passed: on the six board r = 2 gives 226 and r =
  // 3 gives 83 * 3 + 60 + 3 * 1 = 312.
  return {m.pitch * r + m.x0 + m.gap * static_cast<float>(r / m.boxAlongX),
          h / 6 + m.y0 + m.pitch * c + m.gap * static_cast<float>(c / m.boxAlongY)};
}

float cellScale(const sudu::Kind& kind) { return metrics(kind).scale; }
float touchHalfSize(const sudu::Kind& kind) { return metrics(kind).half; }
float digitScale(const sudu::Kind& kind) { return metrics(kind).digit; }

eng::Vec2 boardCentre(const sudu::Kind& kind, float h) {
  const eng::Vec2 first = cellPosition(kind, 0, 0, h);
  const eng::Vec2 last = cellPosition(kind, kind.n - 1, kind.n - 1, h);
  return (first + last) * 0.5f;
}

std::vector<BoxLine> boxLines(const sudu::Kind& kind, float h) {
  const Metrics m = metrics(kind);
  const int n = kind.n;
  const eng::Vec2 first = cellPosition(kind, 0, 0, h);
  const eng::Vec2 last = cellPosition(kind, n - 1, n - 1, h);
  // The outer lines stand as far from the edge cells as a line between two boxes does.
  const float edge = (m.pitch + m.gap) / 2;
  const float x0 = first.x - edge, x1 = last.x + edge;
  const float y0 = first.y - edge, y1 = last.y + edge;
  std::vector<BoxLine> lines;
  for (int r = 0; r <= n; r += m.boxAlongX) {
    // An inner line is the mean of the centres on either side, (226 + 312) / 2 = 269 on the six
    // board. No cell follows r == n, so that line takes the outer edge.
    const float x = r == 0 ? x0 : r == n ? x1 : (cellPosition(kind, r - 1, 0, h).x + cellPosition(kind, r, 0, h).x) / 2;
    // The extra m.line of length fills the corners where the outer lines meet.
    lines.push_back({{x, (y0 + y1) / 2}, {m.line, y1 - y0 + m.line}});
  }
  for (int c = 0; c <= n; c += m.boxAlongY) {
    const float y = c == 0 ? y0 : c == n ? y1 : (cellPosition(kind, 0, c - 1, h).y + cellPosition(kind, 0, c, h).y) / 2;
    lines.push_back({{(x0 + x1) / 2, y}, {x1 - x0 + m.line, m.line}});
  }
  return lines;
}

}  // namespace suduBoard
