#pragma once
// The line-connect screens headless: the desktop host, the hub and the game in the
// screen directory, the selection globals reset, and helpers to open a level, find
// the layers on stage and drag over cells as a finger does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/testing/screen_test.h"
#include "flow/flow_game_layer.h"

namespace flowtest {

class FlowScreenTest : public eng::ScreenTest {
 protected:
  FlowScreenTest() : eng::ScreenTest(0) {}
  void SetUp() override;
  void TearDown() override;

 public:
  // Installs the shipped levels as the size screen would.
  void install();
  // Opens level `level` of size `sizeIndex` straight on the game screen.
  CFlowGameLayer* play(int sizeIndex, int level);
  // Opens a 5 x 5 board of the given level string as level 1.
  CFlowGameLayer* playPairs(const std::string& levelString);
  // Runs frames past a screen switch with its fade.
  void settle() { h.advance(2.0); }

  // The first layer of that class on the running scene (or in a popup on it), or null.
  template <class T>
  T* layer() const {
    T* found = nullptr;
    eng::Stage::get().visit([&](eng::Node* n, int) {
      if (!found) found = dynamic_cast<T*>(n);
    });
    return found;
  }
  CFlowGameLayer* game() const { return layer<CFlowGameLayer>(); }
  // Whether a node of that class is on the running scene (screens of other games, by name).
  bool onScreen(const std::string& className) const {
    bool found = false;
    eng::Stage::get().visit([&](eng::Node* n, int) { found = found || n->className() == className; });
    return found;
  }
  // Down on the first cell, one move per cell, up on the last. A slow drag's first
  // movement stays on the first cell; a fast one's is already in the second.
  void dragCells(const std::vector<int>& cells, bool fast = false);
  // Runs past the moment the solved board is left in view, until the win popup is up.
  void waitForWinPopup() { h.advance(CFlowGameLayer::kWinPopupDelay + 2 * eng::Driver::kFrame); }
};

}  // namespace flowtest
