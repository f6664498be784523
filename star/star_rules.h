#pragma once
// The pop-star scores: what a group is worth, what each of its stars shows,
// the bonus for few stars left, and the cumulative target of each level.

// Removing a group of n stars scores 5 n^2.
int groupScore(int n);
// The label of the k-th last star of a removal (k = n .. 1): they add up to 5 n^2.
int starLabelScore(int k);
// Level-end bonus for `left` stars: 2000 - 20 s^2 up to 10 stars, else 0.
int bonusFor(int left);
// The score the endless game must have reached at the end of `level`.
int getScoreByLevel(int level);

// The endless game goes no further than this level: beyond it the target would
// not fit an int. A stored level is clamped into 1..kStarMaxLevel.
constexpr int kStarMaxLevel = 100000;
