// The score rules: groups, per-star labels, the level-end bonus, the targets,
// and the particle colours.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>

#include "engine/testing/harness.h"
#include "star/star.h"
#include "star/star_rules.h"

namespace {

// A group of n scores 5 * n * n, and the label for k is 10 * k - 5. For three stars the labels are
// 25, 15 and 5, which add up to the 45 of the group, so the numbers shown always match the score
// given.
TEST(StarRules, GroupScoresAndTheirLabelsAddUp) {
  const struct {
    int n, score;
  } cases[] = {{2, 20}, {3, 45}, {5, 125}, {10, 500}, {100, 50000}};
  for (const auto& c : cases) {
    EXPECT_EQ(groupScore(c.n), c.score) << c.n;
    int labels = 0;
    for (int k = c.n; k >= 1; --k) labels += starLabelScore(k);
    EXPECT_EQ(labels, c.score) << c.n;
  }
  EXPECT_EQ(starLabelScore(3), 25);
  EXPECT_EQ(starLabelScore(1), 5);
}

// A new board's draws come from the clock's second mixed by splitmix64: the same
// second deals the same board, consecutive seconds deal different ones (a plain
// srand48 of the second dealt eight level-1 boards in all).
TEST(StarRules, NewBoardsRepeatForTheSameSecondAndVaryFromSecondToSecond) {
  seedBoardDraws(0);
  unsigned short probe[3] = {1, 2, 3};
  const unsigned short* seeded = seed48(probe);
  // splitmix64's first output from 0 is 0xE220A8397B1DCDAF; its low 48 bits seed.
  EXPECT_EQ(seeded[0], 0xCDAF);
  EXPECT_EQ(seeded[1], 0x7B1D);
  EXPECT_EQ(seeded[2], 0xA839);

  const std::int64_t start = 1798100000;  // 2026-12-23, whole seconds since the epoch
  seedBoardDraws(start);
  const StarBoardModel first = dealBoard(1);
  seedBoardDraws(start);
  EXPECT_EQ(dealBoard(1), first);

  std::set<std::array<int, StarBoardModel::kCells>> boards;
  for (std::int64_t s = start; s < start + 1000; ++s) {
    seedBoardDraws(s);
    boards.insert(dealBoard(1).cells());
  }
  EXPECT_GE(boards.size(), 990u);
}

// The bonus is 2000 - 20 * s * s, so 3 stars left give 2000 - 180 = 1820. It reaches 0 at ten and
// must stay there, since the formula would turn negative from 11 on.
TEST(StarRules, BonusForStarsLeft) {
  const int bonus[11] = {2000, 1980, 1920, 1820, 1680, 1500, 1280, 1020, 720, 380, 0};
  for (int s = 0; s <= 10; ++s) EXPECT_EQ(bonusFor(s), bonus[s]) << s;
  EXPECT_EQ(bonusFor(11), 0);
  EXPECT_EQ(bonusFor(100), 0);
}

// Levels past the highest share its target, which keeps the number from growing beyond an int.
// There is no such stop at the lower end: level 0 gives a negative target.
TEST(StarRules, TargetsClimbByLevel) {
  const struct {
    int level, target;
  } cases[] = {{1, 1000}, {2, 2500}, {3, 5500}, {4, 8000}, {10, 23000}, {11, 31000}, {12, 35000}, {0, -13000}};
  for (const auto& c : cases) EXPECT_EQ(getScoreByLevel(c.level), c.target) << c.level;
  // The highest level keeps a target an int holds.
  EXPECT_GT(getScoreByLevel(kStarMaxLevel), getScoreByLevel(kStarMaxLevel - 1));
  EXPECT_EQ(getScoreByLevel(kStarMaxLevel + 5), getScoreByLevel(kStarMaxLevel));
}

// Components run from 0 to 1, so they are scaled by 255 to compare them with the usual colour
// values. A colour without an entry, such as 9, comes back with alpha 0 and is therefore
// invisible.
TEST(StarRules, ParticleColours) {
  const eng::ColorF red = getColor4F(3);
  EXPECT_NEAR(red.r * 255, 228, 0.01);
  EXPECT_NEAR(red.g * 255, 77, 0.01);
  EXPECT_NEAR(red.b * 255, 120, 0.01);
  EXPECT_EQ(red.a, 1);
  const eng::ColorF odd = getColor4F(9);
  EXPECT_EQ(odd.r, 1);
  EXPECT_EQ(odd.a, 0);
}

// Colour 5 shares the yellow picture with 4 but still reports 5, so the colour must be read from
// the star and never worked out from its picture.
TEST(StarSprite, PictureByColourKeepsTheColourGiven) {
  eng::Harness h;
  const char* pictures[6] = {"star/game/star_blue.png", "star/game/star_green.png", "star/game/star_purple.png",
                             "star/game/star_red.png", "star/game/star_yellow.png", "star/game/star_yellow.png"};
  for (int colour = 0; colour < 6; ++colour) {
    eng::Ref<Star> s(Star::create(colour, 2, 3));
    EXPECT_EQ(s->picture(), pictures[colour]);
    EXPECT_EQ(s->getStarColor(), colour);
  }
  // Even a colour outside the table gives a star at its proper place: column 2 is 54 * 2 = 108
  // across and row 3 is 54 * 3 + 105 = 267 up. Setting a colour later changes the picture too.
  eng::Ref<Star> s(Star::create(7, 2, 3));
  EXPECT_EQ(s->position().x, 108);
  EXPECT_EQ(s->position().y, 54 * 3 + 105);
  EXPECT_EQ(s->scale(), 0.75f);
  s->setStarColor(3);
  EXPECT_EQ(s->picture(), "star/game/star_red.png");
  EXPECT_EQ(s->getStarColor(), 3);
}

}  // namespace
