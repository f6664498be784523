/*
 * Holds the state the screens share, clears the per-game part of it, and draws piece colours from
 * a separate generator.
 */
#include "elsfk/elsfk_globals.h"

#include <random>

int selectGameType = 0;
std::vector<int> g_array;
bool isBigBlockCreate = false;
bool isFH = false;
bool isClear = false;
bool isWin = false;
bool isLongTounch = false;
int NowSpecicalBlocks = 0;
int parsentMaxRow = 20;
bool g_isSetSound = false;
bool g_isSetMusic = false;
int canju_level = 1;
int manda_level = 1;
int manda_whGame = 0;
// Keep equal to kElsfkReviveBudget, which the hall assigns here on each visit.
int reviveNum = 2;

void elsfkResetRound() {
  isFH = false;
  isWin = false;
  isClear = false;
  isLongTounch = false;
  NowSpecicalBlocks = 0;
}

namespace {
std::minstd_rand& colourSource() {
  // The fixed seed repeats the same colours on every run until elsfkSeedColours is called.
  static std::minstd_rand source(1);
  return source;
}
}  // namespace

void elsfkSeedColours(unsigned long seed) {
  // minstd must not start at 0; any other seed gives its own sequence.
  colourSource().seed(static_cast<std::minstd_rand::result_type>(seed % 2147483646UL) + 1);
}

int elsfkRandomColour() { return static_cast<int>(colourSource()() % 5); }
