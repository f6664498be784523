#pragma once
// The pop-star scores: what a group is worth, what each of its stars shows,
// the bonus for few stars left, and the cumulative target of each level; and
// how a new random board is dealt.
#include <cstdint>

#include "star/star_board_model.h"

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

// Seeds the C library's 48-bit generator for one new random board from the
// clock's whole seconds (since the epoch), mixed by splitmix64 first: right
// after a plain srand48 the low bits of every draw follow the seed's lowest
// three bits, so "% 4" would deal only eight boards in all.
void seedBoardDraws(std::int64_t seconds);
// A new random board drawn with lrand48, column 0-9, then row 0-9: the draw is
// taken modulo 4 up to level 3 (no red), modulo 5 after; draw 0 is yellow (4),
// any other draw d the colour d - 1.
StarBoardModel dealBoard(int level);
