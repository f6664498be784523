/*
 * Plays the board to its end again and again from one random stream, tallying how many games clear
 * it and how many stars stay on average.
 */
#include "tools/star/star_difficulty.h"

#include "tools/star/star_rng.h"

StarRandomPlay playRandomly(const StarBoardModel& board, int minGroup, int games, std::uint64_t seed) {
  StarRng rng(seed);
  StarRandomPlay result;
  result.games = games;
  std::int64_t starsLeft = 0;
  int choices[StarBoardModel::kCells];
  for (int game = 0; game < games; ++game) {
    StarBoardModel play = board;
    for (;;) {
      const StarGroups groups = play.findGroups();
      int count = 0;
      for (int g = 0; g < groups.count; ++g) {
        if (groups.size[g] >= minGroup) choices[count++] = g;
      }
      if (count == 0) break;
      // The groups describe the board before this removal, so they are found afresh each turn once
      // the stars have settled.
      play.removeGroup(groups, choices[rng.below(count)]);
      play.settleQuietly();
    }
    const int left = play.starCount();
    starsLeft += left;
    if (left == 0) ++result.clears;
  }
  result.meanStarsLeft = games > 0 ? static_cast<double>(starsLeft) / games : 0.0;
  return result;
}
