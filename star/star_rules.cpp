/*
 * Works out scores and targets from plain integers, with no stored state.
 */
#include "star/star_rules.h"

int groupScore(int n) { return 5 * n * n; }

int starLabelScore(int k) { return 10 * k - 5; }

int bonusFor(int left) {
  // Ten left already gives 2000 - 2000 = 0, so the bonus runs out smoothly at the cut-off.
  if (left < 0 || left > 10) return 0;
  return 2000 - 20 * left * left;
}

int getScoreByLevel(int level) {
  if (level == 1) return 1000;
  if (level == 2) return 2500;
  // Level 3 needs 5500 and level 10 needs 23000; level 11 starts the steeper line at 31000.
  if (level >= 3 && level <= 10) return 2500 * (level - 2) + 3000;
  if (level > kStarMaxLevel) level = kStarMaxLevel;
  return 4000 * (level - 10) + 27000;
}
