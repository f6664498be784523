/*
 * Keeps the plan of the level table as constant data and turns a size and level into its key
 * through the game's own level index. Callers look fixed rows up by size and level but store them
 * by key, so both must name the same level.
 */
#include "tools/flow/level_plan.h"

#include "flow/flow_level_index.h"

namespace flowtool {

// If a row's key differed from keyOf() of its size and level, generate() would skip that level and
// leave its key without a value.
const std::vector<FixedRow>& fixedRows() {
  static const std::vector<FixedRow> rows = {
      {"level0_1", 0, 1, "13,11;21,24;19,20;8,6;10,14"},
      {"level0_2", 0, 2, "0,6;16,23;8,17;22,5"},
      {"level1_1", 0, 21, "7,20;4,23;0,22;21,12"},
      {"level0_21", 1, 1, "25,22;7,19;11,23;17,20;10,14"},
      {"level0_41", 2, 1, "12,8;41,28;11,9;5,34;27,6;24,18"},
      {"level0_61", 3, 1, "1,60;14,25;20,22;42,6;45,39;54,12"},
      {"level0_81", 4, 1, "34,76;58,53;51,49;80,77;40,50;25,13;59,44;24,66;65,12"},
      {"level3_16", 0, 76, "0,14;9,12;1,8"},
      {"level3_100", 4, 80, "45,64;10,66;24,76;25,13;69,22;67,33;68,60"},
  };
  return rows;
}

// Each row adds up to 80, as in 4 + 50 + 25 + 1 for 5 x 5. An index outside the five sizes throws.
const std::vector<PairMix>& pairMix(int sizeIndex) {
  // 5 x 5 level 75 was never stored; it is made here with 4 pairs.
  static const std::vector<std::vector<PairMix>> mix = {
      {{3, 4}, {4, 50}, {5, 25}, {6, 1}},          {{3, 2}, {4, 14}, {5, 40}, {6, 24}},
      {{4, 1}, {5, 24}, {6, 28}, {7, 23}, {8, 4}}, {{5, 2}, {6, 20}, {7, 34}, {8, 20}, {9, 4}},
      {{6, 3}, {7, 11}, {8, 39}, {9, 27}},
  };
  return mix.at(static_cast<size_t>(sizeIndex));
}

std::string keyOf(int sizeIndex, int level) {
  auto at = flow::levelAddress(sizeIndex, level);
  return at ? flow::levelKey(at->kind, at->section) : std::string();
}

const FixedRow* fixedRowAt(int sizeIndex, int level) {
  for (const FixedRow& row : fixedRows()) {
    if (row.sizeIndex == sizeIndex && row.level == level) return &row;
  }
  return nullptr;
}

std::vector<std::string> tableKeys() {
  std::vector<std::string> keys;
  for (int kind = 0; kind < flow::kGroupCount; ++kind) {
    for (int section = 1; section <= flow::kSlotsPerGroup; ++section) {
      keys.push_back(flow::levelKey(kind, section));
    }
  }
  return keys;
}

}  // namespace flowtool
