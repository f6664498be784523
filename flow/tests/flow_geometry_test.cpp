// Where cells sit on the 540 x 960 screen and which cell a point hits.
#include "flow/flow_geometry.h"

#include <gtest/gtest.h>

namespace {

constexpr float W = 540, H = 960;

TEST(FlowGeometry, CornerCellsSpanTheBoardAroundTheMiddle) {
  struct Case {
    int n;
    float firstX, firstY;  // centre of cell 0 (top left)
  };
  const Case cases[] = {{5, 96, 654}, {6, 88.75f, 661.25f}, {7, 84, 666}, {8, 79.6875f, 670.3125f}, {9, 78, 672}};
  for (const Case& c : cases) {
    const flow::BoardLook& look = *flow::boardLook(c.n);
    flow::Point first = flow::cellCentre(look, 0, W, H);
    flow::Point last = flow::cellCentre(look, c.n * c.n - 1, W, H);
    EXPECT_FLOAT_EQ(first.x, c.firstX) << c.n;
    EXPECT_FLOAT_EQ(first.y, c.firstY) << c.n;
    EXPECT_FLOAT_EQ(last.x, W - c.firstX) << c.n;
    EXPECT_FLOAT_EQ(last.y, H - c.firstY) << c.n;
  }
  EXPECT_EQ(flow::boardLook(4), nullptr);
  EXPECT_EQ(flow::boardLook(10), nullptr);
}

TEST(FlowGeometry, HitSquaresAreStrictAndTheLowerIndexWinsWhereTheyOverlap) {
  const flow::BoardLook& five = *flow::boardLook(5);
  // Cell 12 is the middle (270, 480); its square reaches 43.5 each way, open at the edge.
  struct Case {
    const flow::BoardLook* look;
    float x, y;
    int cell;
  };
  const Case cases[] = {
      {&five, 270, 480, 12},
      {&five, 270 + 43.49f, 480, 12},
      {&five, 270 + 43.5f, 480, -1},  // exactly on the border between 12 and 13: neither
      {&five, 270 + 43.6f, 480, 13},
      {&five, 96 - 43.6f, 654, -1},  // beside the board
      {&five, 96, 654 + 43.6f, -1},
      // 7 x 7: cells 62 apart with 31.07 half-widths; the band 31-31.07 is in both.
      {flow::boardLook(7), 270 + 31.03f, 480, 24},
      {flow::boardLook(7), 270 + 31.08f, 480, 25},
      {flow::boardLook(9), 270, 480 + 24.1f, 31},  // 9 x 9 middle is 40; above it is 31
      {flow::boardLook(9), 270, 480 + 24.0f, 31},
      {flow::boardLook(9), 270, 480 - 24.1f, 40},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(flow::hitCell(*c.look, {c.x, c.y}, W, H), c.cell) << c.look->n << " at " << c.x << "," << c.y;
  }
}

}  // namespace
