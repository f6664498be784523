#include "sudu/sudu_board_geometry.h"

namespace suduBoard {
namespace {

struct Metrics {
  float pitch, x0, y0, gap;
  int boxAlongX, boxAlongY;  // cells per box along each screen axis
  float scale, half, digit;
};

Metrics metrics(const sudu::Kind& kind) {
  switch (kind.id) {
    case sudu::KindId::Four: return {124, 82, 121, 3, 2, 2, 0.74f, 60, 1.7f};
    case sudu::KindId::Six: return {83, 60, 99, 3, 3, 2, 0.49f, 41, 1.3f};
    case sudu::KindId::Nine:
    case sudu::KindId::X: break;
  }
  return {55, 45, 84, 4, 3, 3, 0.32f, 23, 1.0f};
}

}  // namespace

eng::Vec2 cellPosition(const sudu::Kind& kind, int r, int c, float h) {
  const Metrics m = metrics(kind);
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

}  // namespace suduBoard
