#pragma once
// A headless engine, a temporary asset root to write test pictures into, and
// an offscreen canvas to draw the running scene on and read pixels back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/offscreen.h"
#include "engine/geometry.h"
#include "engine/testing/harness.h"

namespace eng {
class Node;
}

namespace eng::sdl::testing {

// Writes a PNG of w x h pixels whose colours come from fn(x, y) (from the top left).
bool writePicture(const std::string& file, int w, int h, const std::function<Color4(int x, int y)>& fn);

// Channels within `tolerance` of each other (filtering and rounding).
::testing::AssertionResult near(Color4 actual, Color4 expected, int tolerance = 4);

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A picture under the temporary asset root.
  void picture(const std::string& name, int w, int h, const std::function<Color4(int x, int y)>& fn);
  void solidPicture(const std::string& name, int w, int h, Color4 c);
  std::string assetFile(const std::string& name) const { return root_ + "/" + name; }

  // Runs an empty scene and returns it.
  Node* scene();
  // Draws the running scene on a canvas of that many pixels (540 x 960 unless
  // told) and keeps it for reading.
  OffscreenCanvas& draw(int width = 540, int height = 960);
  // The colour showing a design point on the last canvas drawn.
  Color4 at(float x, float y) const { return canvas_->pixelAt({x, y}); }

  std::unique_ptr<Harness> harness_;
  std::unique_ptr<OffscreenCanvas> canvas_;
  std::string root_, oldRoot_;
};

}  // namespace eng::sdl::testing
