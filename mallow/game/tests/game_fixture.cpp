/*
 * Makes a real game predictable by replacing entries of the static pattern list and setting the
 * clock that seeds its draws, then plays it through touch events. SetUp() loads the lists first,
 * useBoard() may then overwrite entries, and start() must come last because the new game draws
 * from what it finds there. Moves go through slide(), which sends the touches and runs the frames,
 * and settle() waits for the board to rest before the next look. TearDown() empties the stage and
 * the lists.
 */
#include "mallow/game/tests/game_fixture.h"

#include <cstdlib>

#include "app/host_select.h"
#include "app/screens.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "mallow/game/mallow_game_screens.h"
#include "mallow/hall/mallow_hall_screens.h"

namespace mallowtest {

// Only a change of letter separates touching blocks: "aabb" is two blocks, "aaaa" is one.
// "aa.bbb.." gives roles 1 and 2 at columns 0 and 3.
eng::Ref<mallowLevel> boardPattern(const std::vector<std::string>& rows, int id) {
  eng::Ref<mallowLevel> level(new mallowLevel());
  level->setID(id);
  std::vector<int> roles;
  std::vector<eng::Vec2> cells;
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string& row = rows[r];
    size_t c = 0;
    while (c < row.size()) {
      if (row[c] == '.') {
        ++c;
        continue;
      }
      size_t end = c;
      while (end < row.size() && row[end] == row[c]) ++end;
      roles.push_back(static_cast<int>(end - c) - 1);  // the role list holds widths 1..4 at 0..3
      cells.emplace_back(static_cast<float>(c), static_cast<float>(r));
      c = end;
    }
  }
  level->setRoleID(roles);
  level->setRolePos(cells);
  return level;
}

eng::Ref<mallowLevel> rowPattern(const std::string& row, int id) { return boardPattern({row}, id); }

// The first draw serves twice, for the start pattern and for the group of the next one. If x1 is
// 100, start is 30 + 20 = 50 and the group is 1, so next lies in 79 to 113. The other groups cover
// 30 to 69 and 133 to 175.
FirstPatterns firstPatterns(long seconds) {
  srand48(seconds);
  const long x1 = lrand48();
  const long x2 = lrand48();
  FirstPatterns p;
  p.start = 30 + static_cast<int>(x1 % 40);
  const long group = x1 % 3;
  p.next = group == 0 ? 30 + static_cast<int>(x2 % 40)
                      : group == 1 ? 79 + static_cast<int>(x2 % 35) : 133 + static_cast<int>(x2 % 43);
  return p;
}

void useOnlyPattern(const std::string& row) {
  for (size_t i = 1; i < mallowLevel::s_levelVec.size(); ++i)
    mallowLevel::s_levelVec[i] = rowPattern(row, static_cast<int>(i));
}

// With five colours the remainder is at most 4, so the result is always false and the choice of
// second is not restricted.
bool drawsFlash(long seconds, int blocks, int colours) {
  srand48(seconds);
  for (int i = 0; i < blocks; ++i)
    if (lrand48() % colours == 5) return true;
  return false;
}

void GameTest::useBoard(const std::vector<std::string>& rows, const std::string& later, int colours) {
  useOnlyPattern(later);
  int blocks = 0;
  for (const std::string& r : rows) blocks += static_cast<int>(boardPattern({r})->roleIds().size());
  // Start and next must differ because one list entry cannot hold both the first board and the
  // first new row.
  long second = eng::wallWholeSeconds();
  while (firstPatterns(second).start == firstPatterns(second).next || drawsFlash(second, blocks, colours)) ++second;
  eng::setClockSeconds(static_cast<double>(second));
  const FirstPatterns p = firstPatterns(second);
  // The first pattern is lifted by the first new row, which fills row 0.
  mallowLevel::s_levelVec[p.next] = rowPattern(rows.empty() ? "........" : rows[0], p.next);
  // With rows A, B, C the start pattern is B and C, and A arrives as the new row beneath them. An
  // empty list has no first row to skip, hence the test before adding 1.
  mallowLevel::s_levelVec[p.start] =
      boardPattern(std::vector<std::string>(rows.begin() + (rows.empty() ? 0 : 1), rows.end()), p.start);
}

void GameTest::SetUp() {
  // The desktop stand-in host answers every call, so the calls show in hostCalls().
  ASSERT_TRUE(selectHost("desktop"));
  ASSERT_TRUE(mallowLevel::initStatic());
  ASSERT_TRUE(mallowRole::initStatic());
  mallowProfile::initStatic();
  mallowMusic::m_music = true;
  mallowMusic::m_sound = true;
  // The game's ways back open the hub by name.
  registerMallowHallScreens();
  registerMallowGameScreens();
}

void GameTest::TearDown() {
  // The stage is emptied first, so the game is gone before the lists it uses are finalized.
  eng::Stage::get().reset();
  screens::clear();
  selectHost("none");
  mallowLevel::finalizeStatic();
  mallowRole::finalizeStatic();
}

mallowGameLayer* GameTest::start() {
  h.run(mallowGameLayer::createScene());
  return game();
}

mallowGameLayer* GameTest::game() const { return eng::screenOnStage<mallowGameLayer>(); }

void GameTest::settle(double limit) {
  const bool atRest = runUntil(
      [this] {
        mallowGameLayer* g = game();
        // A missing game counts as rest, so leaving the game screen ends the wait at once.
        return !g || (!g->busy() && !g->propLocked());
      },
      limit);
  if (!atRest) ADD_FAILURE() << "the board did not come to rest in " << limit << " s";
}

bool GameTest::countTo(int shown, double limit) {
  return runUntil([this, shown] { return game() && game()->shownScore() >= shown; }, limit);
}

eng::Vec2 GameTest::centreOf(const mallow::BoardBlock& b) {
  eng::Vec2 corner = mallowGameLayer::cellCorner(b.row, b.col);
  return {corner.x + mallowGameLayer::kCell * b.width / 2, corner.y + mallowGameLayer::kCell / 2};
}

const mallow::BoardBlock* GameTest::blockAt(int row, int col) const {
  for (const mallow::BoardBlock& b : game()->board().blocks())
    if (b.row == row && b.col <= col && col < b.col + b.width) return &b;
  return nullptr;
}

const mallowRoleSprite* GameTest::spriteOf(int blockId) const {
  for (const auto& s : game()->sprites())
    if (s->blockId() == blockId) return s.get();
  return nullptr;
}

void GameTest::slide(const mallow::BoardBlock& b, int cols) {
  const eng::Vec2 from = centreOf(b);
  // A finger one cell beyond the block's end each step: one column per move event.
  const float edge = cols > 0 ? mallowGameLayer::cellCorner(0, b.col + b.width).x + 25
                              : mallowGameLayer::cellCorner(0, b.col - 1).x + 25;
  h.down(from);
  h.frame();
  const int steps = cols > 0 ? cols : -cols;
  for (int i = 0; i < steps; ++i) {
    const float x = edge + (cols > 0 ? 1 : -1) * mallowGameLayer::kCell * i;
    h.move({x, from.y});
    h.frame();
  }
  h.up({edge, from.y});
  h.frame();
}

bool GameTest::playMove() {
  mallowGameLayer* g = game();
  if (!g || g->overLocked()) return false;
  for (const mallow::BoardBlock& b : g->board().blocks()) {
    for (bool right : {true, false}) {
      if (!g->board().isCanMove(b.id, true, right, 1)) continue;
      // Copied because the reference points into the board's own list, which the drag changes.
      const mallow::BoardBlock moved = b;
      slide(moved, right ? 1 : -1);
      settle();
      return true;
    }
  }
  return false;
}

bool GameTest::playBestMove() {
  mallowGameLayer* g = game();
  if (!g || g->overLocked()) return false;
  int bestId = 0, bestGain = -1;
  bool bestRight = true;
  for (const mallow::BoardBlock& b : g->board().blocks()) {
    for (bool right : {true, false}) {
      if (!g->board().isCanMove(b.id, true, right, 1)) continue;
      // Each move is tried on a copy with its events detached, so the running game is not told of
      // it.
      mallow::Board trial = g->board();
      trial.setEvents(nullptr);
      trial.slide(b.id, right);
      trial.moveRoleByMapData();
      const int gain = static_cast<int>(trial.fullRows().size());
      // Starting from -1 lets a move that fills no row be chosen; on a tie the earlier move stays.
      if (gain > bestGain) bestId = b.id, bestGain = gain, bestRight = right;
    }
  }
  if (!bestId) return false;
  const mallow::BoardBlock moved = *g->board().find(bestId);
  slide(moved, bestRight ? 1 : -1);
  settle();
  return true;
}

}  // namespace mallowtest
