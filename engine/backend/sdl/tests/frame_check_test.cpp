// The stale-screen guard: a screen drawn only where it changed must match the
// same frame drawn whole, and a missed change is caught and placed.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/frame_check.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/draw_list.h"

namespace eng::sdl::testing {
namespace {

DrawItem box(float x, float y, float w, float h, Color4 c) {
  DrawItem d;
  d.kind = DrawItem::Solid;
  d.transform.tx = x;
  d.transform.ty = y;
  d.rect = Rect(0, 0, w, h);
  d.color = c;
  return d;
}

DrawList screen(float markX) {
  DrawList list;
  list.push(box(0, 0, 540, 960, Color4(20, 30, 90, 255)));
  list.push(box(markX, 400, 40, 40, Color4(250, 200, 0, 255)));
  return list;
}

TEST(FrameCheck, AChangeDrawnAgreesAndAMissedOneIsCaughtWhereItIs) {
  const DrawList before = screen(100), after = screen(300);
  OffscreenCanvas canvas(540, 960);
  FrameCheck check;
  canvas.draw(before);
  EXPECT_EQ(check.compare(before, canvas.surface()), "");
  canvas.drawChanges(after, before);
  EXPECT_EQ(check.compare(after, canvas.surface()), "") << "the change drawn where it happened";
  // The screen is told it already shows what it is asked for: nothing is drawn.
  OffscreenCanvas stale(540, 960);
  stale.draw(before);
  EXPECT_EQ(stale.drawChanges(after, after).w, 0);
  const std::string problem = check.compare(after, stale.surface());
  EXPECT_NE(problem.find("3200 pixels differ"), std::string::npos) << problem;  // the old mark and the new
  EXPECT_NE(problem.find("at (100, 520)"), std::string::npos) << problem;
}

}  // namespace
}  // namespace eng::sdl::testing
