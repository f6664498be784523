#pragma once
// Where a level lives in the settings store. Level L (1-80) of board size w (0-4)
// is stored in group (L - 1) / 20 at slot 20 * w + (L - 1) % 20 + 1, under the key
// "level<group>_<slot>"; every group therefore holds 20 levels of each size.
#include <optional>
#include <string>

namespace flow {

constexpr int kSizeCount = 5;
constexpr int kLevelsPerSize = 80;
constexpr int kGroupCount = 4;
constexpr int kSlotsPerGroup = 100;

struct LevelAddress {
  int kind = 0;     // group 0-3
  int section = 0;  // slot 1-100
};

// Nothing for a size outside 0-4 or a level outside 1-80.
std::optional<LevelAddress> levelAddress(int sizeIndex, int level);

// "level%d_%d" of (group, slot).
std::string levelKey(int kind, int section);

// Reads "level<group>_<slot>" back; nothing unless it is exactly such a key with
// group 0-3 and slot 1-100 (no sign, no leading zero, nothing after it).
std::optional<LevelAddress> parseLevelKey(const std::string& key);

}  // namespace flow

// The level addressing both the level screen and the win popup do: they inherit this,
// so FlowSelectLevelLayer::changeIndex and CFlowWinLayer::changeIndex are this one.
class CFlowLevelAddressing {
 public:
  // Sets kindIndex and sectionIndex for level `level` of size `sizeIndex`; a size
  // outside 0-4 or a level outside 1-80 leaves both as they were.
  void changeIndex(int sizeIndex, int level);
};
