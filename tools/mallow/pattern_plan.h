#pragma once
// The row patterns of the main block game, drawn from a fixed seed: where each
// group of list positions sits, how many cells its rows fill, and the blocks
// of each row. Row patterns go into row 0 and never fill it.
#include <cstdint>
#include <string>
#include <vector>

#include "mallow/game/mallow_board.h"

namespace mallowgen {

// The game's board.
constexpr int kCols = mallow::kBoardCols;
constexpr int kRows = mallow::kBoardRows;
constexpr int kPatternCount = 181;

enum class Group { Template, Easy, Normal, Hard };

// Which group a list position belongs to: 0 the one-cell template; 1..29 easy;
// 70..78, 114..132 and 176..180 hard; the rest normal.
Group groupOf(int position);

struct Block {
  int width;  // 1..4 cells; the role at list position width - 1
  int row;
  int col;
};

struct Pattern {
  int id;
  std::vector<Block> blocks;
};

// What the rows of a group look like: cells filled, blocks, widths.
struct GroupRule {
  int minCells, maxCells;
  int minBlocks, maxBlocks;
  int minWidth, maxWidth;
  int minLongest;  // the widest block is at least this wide
};
GroupRule ruleOf(Group g);

// The 181 patterns, the same on every run.
std::vector<Pattern> planPatterns(std::uint64_t seed = 0x6d616c6c6f77ull);

}  // namespace mallowgen
