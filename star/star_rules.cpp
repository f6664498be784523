/*
 * Works out scores and targets and deals random boards. The only state is the C library's
 * generator: seedBoardDraws sets it and dealBoard draws from it, so the same seed and level give
 * the same board.
 */
#include "star/star_rules.h"

#include <cstdlib>

int groupScore(int n) { return 5 * n * n; }

// For a group of 3 the labels are 25, 15 and 5, together 45.
int starLabelScore(int k) { return 10 * k - 5; }

int bonusFor(int left) {
  if (left < 0 || left > 10) return 0;
  return 2000 - 20 * left * left;
}

int getScoreByLevel(int level) {
  if (level == 1) return 1000;
  if (level == 2) return 2500;
  // Level 3 asks for 5500 and level 10 for 23000; from level 11, at 31000, each level adds 4000.
  if (level >= 3 && level <= 10) return 2500 * (level - 2) + 3000;
  if (level > kStarMaxLevel) level = kStarMaxLevel;
  return 4000 * (level - 10) + 27000;
}

void seedBoardDraws(std::int64_t seconds) {
  std::uint64_t z = static_cast<std::uint64_t>(seconds) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  unsigned short state[3] = {static_cast<unsigned short>(z & 0xFFFF), static_cast<unsigned short>((z >> 16) & 0xFFFF),
                             static_cast<unsigned short>((z >> 32) & 0xFFFF)};
  seed48(state);
}

StarBoardModel dealBoard(int level) {
  StarBoardModel board;
  const long colours = level <= 3 ? 4 : 5;
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      const int draw = static_cast<int>(lrand48() % colours);
      board.setStar(c, r, draw == 0 ? 4 : draw - 1);
    }
  }
  return board;
}
