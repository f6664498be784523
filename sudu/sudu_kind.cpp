#include "sudu/sudu_kind.h"

namespace sudu {
namespace {
// A six box is three grid rows by two grid columns; the scene draws the row
// index along the screen's x axis, so on screen it is two cells high.
constexpr std::array<Kind, 4> kKinds = {{
    {KindId::Four, 200, "four", 4, 2, 2, false, 162, "sudu/puzzles/four.txt"},
    {KindId::Six, 202, "six", 6, 3, 2, false, 100, "sudu/puzzles/six.txt"},
    {KindId::Nine, 204, "nine", 9, 3, 3, false, 100, "sudu/puzzles/nine.txt"},
    {KindId::X, 206, "x", 9, 3, 3, true, 100, "sudu/puzzles/x.txt"},
}};
}  // namespace

const Kind& kind(KindId id) { return kKinds[static_cast<int>(id)]; }

const Kind* kindByCode(int code) {
  for (const Kind& k : kKinds) {
    if (k.code == code) return &k;
  }
  return nullptr;
}

}  // namespace sudu
