#pragma once
// The cumulative score a whole game must reach to pass level L:
// 80, 180, then 135 more per level up to 1380 at level 10, then 180 more per level.
int getMallowScoreByLevel(int level);
