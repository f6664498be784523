#include "mallow/game/mallow_score_target.h"

int getMallowScoreByLevel(int level) {
  if (level == 1) return 80;
  if (level == 2) return 180;
  if (level >= 3 && level <= 10) return 300 + 135 * (level - 2);
  // Far-off levels (a corrupt profile) must not overflow: clamp the level first.
  long long l = level;
  if (l > 10000000) l = 10000000;
  if (l < -10000000) l = -10000000;
  return static_cast<int>(1380 + 180 * (l - 10));
}
