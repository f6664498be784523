#pragma once
// A headless main game with the shipped data files, and the helpers the game
// tests share: made-up row patterns, finding blocks, dragging them, settling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "engine/testing/screen_test.h"
#include "mallow/game/mallow_data.h"
#include "mallow/game/mallow_game_layer.h"

namespace mallowtest {

// A row pattern from a picture of row 0: each run of one letter is a block,
// '.' an empty cell ("aa.bbb.." is a two-cell block at 0 and a three-cell one at 3).
eng::Ref<mallowLevel> rowPattern(const std::string& row, int id = 1);

// A pattern of several rows, bottom row first.
eng::Ref<mallowLevel> boardPattern(const std::vector<std::string>& rows, int id = 1);

// Makes every pattern but the one-cell template the given one, so a game's
// first board and every new row are known.
void useOnlyPattern(const std::string& row);

// The list positions of a game's first pattern and of its first new row when
// the game starts at level 1 in the given second: the game seeds the
// generator with the clock before each draw, so both follow from the time.
struct FirstPatterns {
  int start, next;
};
FirstPatterns firstPatterns(long seconds);
// Whether the first `blocks` colour draws of that second, out of `colours`, include the flash colour 5.
bool drawsFlash(long seconds, int blocks, int colours);

class GameTest : public eng::ScreenTest {
 protected:
  GameTest() : eng::ScreenTest(0) {}
  void SetUp() override;
  void TearDown() override;

  // Starts a game (scene with one game layer) and runs its first frame.
  mallowGameLayer* start();
  // Lays out the first board of the next game, rows bottom first (pictures as
  // for rowPattern); every later new row is `later`. Moves the clock to a
  // second whose first two draws pick two different patterns. With six colours
  // (level 2 on) the second is also one whose colour draws make no flash block.
  void useBoard(const std::vector<std::string>& rows, const std::string& later = "........", int colours = 5);
  mallowGameLayer* game() const;
  // Runs frames until the board is at rest (no settle, no prop), at most `limit` seconds.
  void settle(double limit = 30);
  // Runs frames until the score counter shows at least `shown`; false after `limit` seconds.
  bool countTo(int shown, double limit = 60);
  // The centre of a block on the screen.
  static eng::Vec2 centreOf(const mallow::BoardBlock& b);
  // The first block of a row, left to right, or null.
  const mallow::BoardBlock* blockAt(int row, int col) const;
  // The sprite drawing a block, or null.
  const mallowRoleSprite* spriteOf(int blockId) const;
  // Drags the block by `cols` columns (negative: left), one column per move event.
  void slide(const mallow::BoardBlock& b, int cols);
  // Slides the first block that can move one column, then lets the board
  // settle; false when no block can move or the top was reached.
  bool playMove();
  // The same, choosing the move after whose falls the most rows are full (a
  // player who looks one move ahead).
  bool playBestMove();
};

}  // namespace mallowtest
