#pragma once
// Run-wide state of the falling-blocks game, shared by the board, the game
// screen and the hall. Plain globals: they live while the app runs and are not
// saved; a new board does not reset them (start() clears the per-game ones).
#include <vector>

// Mode: 0 classic, 1 level, 2 endgame run, 3 timed challenge.
extern int selectGameType;
// Colours of the falling piece (entry 0) and of the upcoming pieces (1..3).
extern std::vector<int> g_array;
// True while the falling piece (not a preview) is being made.
extern bool isBigBlockCreate;
// The next spawn leaves the upcoming types as they are (set after an undo).
extern bool isFH;
// The last lock removed rows, or an undo was just made: the undo button dims.
extern bool isClear;
// The level goal is reached; the next spawn pauses the board.
extern bool isWin;
// A control button is held.
extern bool isLongTounch;
// Special blocks removed so far in this game.
extern int NowSpecicalBlocks;
// Lowest empty row at the last lock, before its rows were removed (20: none yet).
extern int parsentMaxRow;
// Sound effects and background music on.
extern bool g_isSetSound;
extern bool g_isSetMusic;
// Current endgame level and challenge layout (1..15), chosen challenge (1..5).
extern int canju_level;
extern int manda_level;
extern int manda_whGame;
// Revive offers left in the endgame run and the challenge.
extern int reviveNum;

// The per-game flags back to their start: isFH, isWin, isClear, isLongTounch
// false and NowSpecicalBlocks 0. Every way out of a game calls it.
void elsfkResetRound();

// Piece colours 0..4, uniform, from a generator of the game's own so that the
// type draws (lrand48) keep their sequence. Seeded with each game.
void elsfkSeedColours(unsigned long seed);
int elsfkRandomColour();
