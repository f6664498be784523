#pragma once
// What the shipped level table must hold: 80 levels for each of the five board
// sizes, the fixed rows every install has always had, and how many levels of each
// size have how many pairs. The generator fills the rest of the table from this.
#include <string>
#include <vector>

namespace flowtool {

struct FixedRow {
  const char* key;
  int sizeIndex;  // 0 = 5 x 5 ... 4 = 9 x 9
  int level;      // 1-80 within the size
  const char* value;
};

// The rows that are kept exactly as they always were.
const std::vector<FixedRow>& fixedRows();

struct PairMix {
  int pairs;
  int levels;
};

// Levels per pair count of one size, over all 80 levels (fixed rows included).
const std::vector<PairMix>& pairMix(int sizeIndex);

inline int boardSide(int sizeIndex) { return 5 + sizeIndex; }

// "level<group>_<slot>" of level 1-80 of a size.
std::string keyOf(int sizeIndex, int level);

// The fixed row of a level, or nullptr.
const FixedRow* fixedRowAt(int sizeIndex, int level);

// Every key of the table in file order: level0_1 ... level0_100, level1_1 ... level3_100.
std::vector<std::string> tableKeys();

}  // namespace flowtool
