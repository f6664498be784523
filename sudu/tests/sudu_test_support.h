#pragma once
// What the sudoku screen tests share: a harness with the desktop host, the hub
// and the sudoku screens registered, and ways to open a level and play it by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/host_select.h"
#include "app/screens.h"
#include "engine/java_bridge.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/testing/screen_test.h"
#include "engine/widgets.h"
#include "app/game_screens.h"
#include "sudu/global_father.h"
#include "sudu/sudu_game_scene.h"
#include "sudu/sudu_game_store.h"
#include "sudu/sudu_screens.h"

namespace sudu_test {

inline const sudu::Kind& kindOf(sudu::KindId id) { return sudu::kind(id); }

class SuduTest : public eng::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(selectHost("desktop"));
    registerGameScreens();
    // The hub and this game only: the other games' buttons stay inert.
    screens::keepOnly({screens::kHub, screens::kSuduHall});
  }
  void TearDown() override {
    screens::clear();
    eng::setJavaBridge(nullptr);
  }

  eng::Settings& store() { return h.settings(); }

  // Opens the game screen on a level of a kind, as the level list leaves the store.
  SuduGameScene* openGame(sudu::KindId id, int level, bool saved = false) {
    const sudu::Kind& k = sudu::kind(id);
    store().setInt("su_WhichGame", k.code);
    store().setInt("sudu_present_level", level);
    store().setInt(suduStore::markerKey(k, level), saved ? suduStore::kSavedGame : level);
    h.run(SuduGameScene::createScene());
    return game();
  }

  static SuduGameScene* game() { return dynamic_cast<SuduGameScene*>(screen()); }

  // The cell at (r, c) of the game on stage.
  eng::Vec2 cellAt(int r, int c) {
    SuduGameScene* g = game();
    return g->childByTag(SuduGameScene::kCellBgTag + r * g->kind().n + c)->position();
  }
  void tapCell(int index) {
    const int n = game()->kind().n;
    h.tap(cellAt(index / n, index % n));
  }
  void tapDigit(int d) {
    eng::Node* b = game()->childByTag(SuduGameScene::kNumButtonTag + d);
    ASSERT_NE(b, nullptr) << d;
    h.tap(b->worldPosition());
  }
  // Selects an editable cell and enters a digit, by taps.
  void enter(int index, int digit) {
    tapCell(index);
    tapDigit(digit);
  }

  std::string cellPicture(int index) {
    return static_cast<eng::Sprite*>(game()->childByTag(SuduGameScene::kCellBgTag + index))->picture();
  }
  std::string cellDigit(int index) {
    return static_cast<eng::Label*>(game()->childByTag(SuduGameScene::kDigitTag + index))->text();
  }
  const std::vector<int>& answer() { return SuduGameScene::whGame(game()->kind().code)->answer(); }
  std::vector<int> editableCells() {
    std::vector<int> out;
    const auto& cells = game()->cells();
    for (size_t i = 0; i < cells.size(); ++i)
      if (!cells[i].given) out.push_back(static_cast<int>(i));
    return out;
  }
  // Two editable cells of one row (same r) and the first given cell, for conflict cases.

  // Plays every editable cell with its stored answer, by taps.
  void solveByTaps() {
    for (int index : editableCells()) enter(index, answer()[index]);
  }
};

}  // namespace sudu_test
