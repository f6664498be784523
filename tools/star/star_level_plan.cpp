/*
 * Searches for boards that random play clears about as often as a level wants. A target fixes the
 * rate, colours and star count; candidates are then drawn, sifted by cheap checks, proven by the
 * solver and measured, and the closest one is kept. Candidates and trial games take their
 * randomness from one stream, so adding, removing or reordering a draw changes the boards a seed
 * gives. The final measure is seeded from the board's content instead, so it repeats exactly
 * wherever it is taken.
 */
#include "tools/star/star_level_plan.h"

#include <algorithm>
#include <cmath>

#include "star/star_level_table.h"
#include "tools/star/star_board_builder.h"
#include "tools/star/star_rng.h"

namespace {

constexpr int kSide = StarBoardModel::kSide;
constexpr int kMinStars = StarBoardModel::kCells - 68;

std::uint64_t contentSeed(const StarBoardModel& board) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (int v : board.cells()) {
    h ^= static_cast<std::uint64_t>(v + 2);
    h *= 0x100000001b3ull;
  }
  return h;
}

// Column heights for `stars` stars over `width` columns, in one of a few
// outlines: ragged, a hill, a valley or a slope.
std::vector<int> outline(int stars, int width, StarRng& rng) {
  // Each column starts with one star so that none inside the width stays empty. The caller must
  // pass at least `width` stars and at most width * kSide; beyond that the loop below would run
  // out of open columns.
  std::vector<int> heights(width, 1);
  std::vector<int> weight(width, 1);
  const int kind = rng.below(4);
  for (int c = 0; c < width; ++c) {
    // Zero or one in the middle and width - 1 at both edges. For width 10 a hill weighs 7 at the
    // edge and 11 in the middle, a valley 10 and 2.
    const int fromMiddle = std::abs(2 * c - (width - 1));
    switch (kind) {
      case 1: weight[c] = 1 + width - fromMiddle / 2; break;
      case 2: weight[c] = 1 + fromMiddle; break;
      case 3: weight[c] = 1 + c; break;
      default: weight[c] = 1 + rng.below(4); break;
    }
  }
  if (kind == 3 && rng.chance(50)) std::reverse(weight.begin(), weight.end());
  int left = stars - width;
  while (left > 0) {
    int total = 0;
    for (int c = 0; c < width; ++c) total += heights[c] < kSide ? weight[c] : 0;
    // A weighted draw over the columns that still have room. With weights 1, 2, 3 and a pick of 2,
    // the first column leaves 1 and the second leaves -1, so the second grows.
    int pick = rng.below(total);
    for (int c = 0; c < width; ++c) {
      if (heights[c] >= kSide) continue;
      pick -= weight[c];
      if (pick < 0) {
        ++heights[c];
        --left;
        break;
      }
    }
  }
  return heights;
}

// One candidate for the target, or an empty board when the builder gave up.
StarBoardModel makeCandidate(const StarLevelTarget& target, StarRng& rng) {
  int stars = rng.chance(25) ? StarBoardModel::kCells : rng.between(target.minStars, StarBoardModel::kCells);
  if (target.exactStars > 0) stars = target.exactStars;
  // Rounded up, so the stars fit: with a side of 10, 32 stars need 4 columns.
  const int minWidth = (stars + kSide - 1) / kSide;
  const int width = rng.chance(60) ? kSide : rng.between(minWidth, kSide);
  stars = std::min(stars, width * kSide);
  const bool backwards = target.colours >= 4 ? !rng.chance(15) : rng.chance(40);
  StarBoardModel board;
  if (backwards) {
    auto built = buildBackwards(stars, width, target.colours, kStarLevelMinGroup, rng.between(4, 7), rng);
    if (!built) return StarBoardModel();
    board = *built;
  } else {
    board = buildRandomFill(outline(stars, width, rng), target.colours, rng.between(0, 45), rng);
  }
  // The builders fill from column 0, so shifting by at most the unused columns pushes no star off
  // the board.
  const int used = usedColumns(board);
  return shiftedRight(board, rng.between(0, kSide - used));
}

// Compares by ratio, so twice and half the wanted rate are equally far, about 0.69. The floor
// keeps a rate of zero from reaching the logarithm.
double distance(double rate, double wanted) {
  return std::abs(std::log(std::max(rate, 1e-5) / wanted));
}

}  // namespace

StarBoardModel starFirstBoard() {
  static const char* const kColumns[kSide] = {"1111111111", "1322222222", "1211111111", "1213222222",
                                              "1212111111", "1212132222", "1212121111", "1212121333",
                                              "1212121311", "1212121313"};
  StarBoardModel board;
  for (int c = 0; c < kSide; ++c) {
    for (int r = 0; r < kSide; ++r) board.setStar(c, r, kColumns[c][r] - '0');
  }
  return board;
}

StarRandomPlay measureBoard(const StarBoardModel& board, int games) {
  return playRandomly(board, kStarLevelMinGroup, games, contentSeed(board));
}

StarLevelTarget targetFor(int level, double firstRate, double endRate) {
  StarLevelTarget target;
  target.level = level;
  const double progress = static_cast<double>(level - 1) / (kStarLevelCount - 1);
  // Falls by the same factor from level to level. From 0.3 to 0.003 over 75 levels, level 38 has
  // progress 0.5 and wants 0.03.
  target.clearRate = firstRate * std::pow(endRate / firstRate, progress);
  target.colours = level <= 7 ? 2 : level <= 24 ? 3 : level <= 44 ? 4 : 5;
  target.minStars = kMinStars + static_cast<int>(progress * 40);
  // A few levels use the smallest board allowed, 68 cells left empty.
  if (level == 3 || level == 12 || level == 30) target.exactStars = kMinStars;
  return target;
}

StarLevelPick pickBoard(const StarLevelTarget& target, std::uint64_t seed) {
  StarRng rng(seed);
  // Enough games that about 40 of them clear a board on target.
  const int games = std::clamp(static_cast<int>(40.0 / target.clearRate), 400, 20000);
  StarLevelPick best;
  double bestDistance = 1e9;
  constexpr int kMaxCandidates = 3000;
  for (int n = 1; n <= kMaxCandidates; ++n) {
    const StarBoardModel board = makeCandidate(target, rng);
    // Also drops the empty board that stands for a builder giving up, and boards where a colour
    // was never drawn.
    if (board.starCount() < kMinStars || board.colourCount() != target.colours) continue;
    if (target.exactStars > 0 && board.starCount() != target.exactStars) continue;
    // A cheap look first: most candidates miss the wanted rate by far.
    const StarRandomPlay quick = playRandomly(board, kStarLevelMinGroup, games / 8, rng.next());
    if (quick.clears > 0 && distance(quick.clearRate(), target.clearRate) > std::log(3.0)) continue;
    // No clears rule a board out only when more than 6 were expected. At 0.5 the 50 quick games
    // expect 25, so it goes; at 0.01 the 500 expect 5, so it stays.
    if (quick.clears == 0 && target.clearRate * games / 8 > 6) continue;
    const StarSolveResult proof = solveStarBoard(board, kStarLevelMinGroup, kStarBoardNodeBudget);
    // Only boards the solver has cleared can become the best pick, however well their rate fits.
    if (!proof.cleared) continue;
    const StarRandomPlay play = playRandomly(board, kStarLevelMinGroup, games, rng.next());
    const double d = distance(play.clearRate(), target.clearRate);
    if (d < bestDistance) {
      bestDistance = d;
      best = {board, proof, play, n};
    }
    // Within a factor of 1.1 is close enough to stop; otherwise the nearest of all candidates is
    // returned.
    if (bestDistance < std::log(1.1)) break;
  }
  return best;
}

std::string levelLine(int level, const StarBoardModel& board) {
  std::string line = std::to_string(level) + " ";
  for (int v : board.cells()) {
    line += static_cast<char>('0' + (v == StarBoardModel::kNoStar ? kStarLevelEmptyCell : v));
  }
  return line;
}

// An empty list means the board passes. The colour loop stops at the first bad cell, so that fault
// is listed once.
std::vector<std::string> boardFaults(const StarBoardModel& board) {
  std::vector<std::string> faults;
  for (int v : board.cells()) {
    if (v != StarBoardModel::kNoStar && (v < 0 || v > 4)) {
      faults.push_back("colour outside 0-4");
      break;
    }
  }
  if (board.colourCount() < 2 || board.colourCount() > 5) faults.push_back("not 2 to 5 colours");
  if (board.starCount() < kMinStars) faults.push_back("more than 68 empty cells");
  if (board.hasFloatingStar()) faults.push_back("a star above an empty cell");
  if (board.hasInnerEmptyColumn()) faults.push_back("an empty column between stars");
  return faults;
}
