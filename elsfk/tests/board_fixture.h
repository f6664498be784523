#pragma once
// A board on a running scene of the headless engine, with its callbacks and
// the "backStepL" event recorded, and a stand-in for the game screen's
// preview that keeps the three upcoming pieces the way the screen does.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_globals.h"
#include "engine/layer.h"
#include "engine/testing/harness.h"

namespace elsfktest {

enum Type { O, T, I, L, J, Z, S };

// The screen's preview: three pieces beside the board. The first spawn makes
// all three; each later one drops the front and adds the newest; a spawn that
// did not move the list on (after an undo) rebuilds all three from it.
struct Preview {
  std::vector<eng::Ref<ElsfkTetromino>> pieces;
  void onNext(ElsfkBackgroundBoard& board, eng::Node* parent, const std::array<int, 3>& types);
  void clear();
};

class BoardTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A board on the scene with the callbacks bound; started unless told not to.
  ElsfkBackgroundBoard* makeBoard(std::array<int, 3> types = {O, O, O}, bool start = true);
  // Runs frames until the next lock (or `limit` seconds); whether one came.
  bool untilLock(double limit = 30);

  eng::Harness h;
  eng::Scene* scene = nullptr;
  ElsfkBackgroundBoard* board = nullptr;
  Preview preview;
  bool withPreview = false;
  std::vector<int> cleared;  // every linesClearedCallback
  int gameOvers = 0;
  int backSteps = 0;
  int spawns = 0;
};

}  // namespace elsfktest
