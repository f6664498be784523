/*
 * Puts a bare board on a running scene and records what it reports. SetUp resets the shared
 * globals first, so a test picks its mode and level after that and before makeBoard. Spawns are
 * counted and, if asked for, passed to the preview; untilLock then steps frames until the
 * callbacks show a lock.
 */
#include "elsfk/tests/board_fixture.h"

#include "engine/input.h"
#include "engine/stage.h"

namespace elsfktest {

void Preview::onNext(ElsfkBackgroundBoard& board, eng::Node* parent, const std::array<int, 3>& types) {
  if (pieces.empty()) {
    for (int t : types) pieces.push_back(ElsfkTetromino::create(t, 20, nullptr, parent, false));
    return;
  }
  // The rebuilt pieces take each slot's colour from the board, because the list they show was
  // already coloured.
  if (!board.spawnAdvanced()) {
    clear();
    for (int i = 0; i < 3; ++i) {
      pieces.push_back(ElsfkTetromino::createPreview(types[i], board.upcomingColour(i), 20, parent));
    }
    return;
  }
  ElsfkTetromino::destory(pieces.front());
  pieces.erase(pieces.begin());
  pieces.push_back(ElsfkTetromino::create(types[2], 20, nullptr, parent, false));
}

void Preview::clear() {
  for (auto& p : pieces) ElsfkTetromino::destory(p);
  pieces.clear();
}

void BoardTest::SetUp() {
  selectGameType = 0;
  g_isSetSound = true;
  g_array.clear();
  elsfkResetRound();
  parsentMaxRow = 20;
  canju_level = 1;
  manda_level = 1;
  scene = eng::Scene::make();
  h.run(scene);
  eng::Input::get().listen(kElsfkBackStepEvent, [this](void*) { ++backSteps; }, 1, scene);
}

void BoardTest::TearDown() {
  preview.clear();
  selectGameType = 0;
  elsfkResetRound();
}

ElsfkBackgroundBoard* BoardTest::makeBoard(std::array<int, 3> types, bool start) {
  board = ElsfkBackgroundBoard::create(20);
  board->setUpcomingTypes(types);
  board->linesClearedCallback = [this](int rows) { cleared.push_back(rows); };
  board->gameOverCallback = [this] { ++gameOvers; };
  board->nextTypesCallback = [this](const std::array<int, 3>& next) {
    ++spawns;
    if (withPreview) preview.onNext(*board, scene, next);
  };
  scene->add(board, -1);
  // Started last, with the callbacks bound and the board on the scene, so the first spawn is
  // recorded too.
  if (start) board->start();
  return board;
}

bool BoardTest::untilLock(double limit) {
  // Counts reports, not rows: a lock reported with 0 rows ends the wait as well.
  const size_t before = cleared.size();
  for (double t = 0; t < limit; t += eng::Driver::kFrame) {
    h.frame();
    if (cleared.size() > before) return true;
  }
  return false;
}

}  // namespace elsfktest
