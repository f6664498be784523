/*
 * Converts between a size with a level number, a group with a slot, and the key text that names
 * them in the store. changeIndex writes its result to the shared selection, from which levelKey
 * can then build the key. parseLevelKey accepts just one spelling for each address.
 */
#include "flow/flow_level_index.h"

#include <cstdio>

#include "flow/flow_global.h"

namespace flow {

std::optional<LevelAddress> levelAddress(int sizeIndex, int level) {
  if (sizeIndex < 0 || sizeIndex >= kSizeCount) return std::nullopt;
  if (level < 1 || level > kLevelsPerSize) return std::nullopt;
  // Size 2, level 27 gives group 26 / 20 = 1 and slot 40 + 26 % 20 + 1 = 47.
  return LevelAddress{(level - 1) / 20, 20 * sizeIndex + (level - 1) % 20 + 1};
}

std::string levelKey(int kind, int section) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "level%d_%d", kind, section);
  return buf;
}

namespace {
// A plain decimal without sign or leading zero, at most three digits.
bool readNumber(const std::string& text, size_t& pos, int& out) {
  size_t start = pos;
  int value = 0;
  // The cap keeps value far from overflow; a fourth digit is left unread, and parseLevelKey then
  // refuses the key because it finds neither '_' nor the end there.
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 3) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos == start) return false;
  if (text[start] == '0' && pos - start > 1) return false;
  out = value;
  return true;
}
}  // namespace

std::optional<LevelAddress> parseLevelKey(const std::string& key) {
  static const std::string prefix = "level";
  if (key.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  size_t pos = prefix.size();
  LevelAddress at;
  if (!readNumber(key, pos, at.kind)) return std::nullopt;
  if (pos >= key.size() || key[pos] != '_') return std::nullopt;
  ++pos;
  if (!readNumber(key, pos, at.section) || pos != key.size()) return std::nullopt;
  if (at.kind < 0 || at.kind >= kGroupCount) return std::nullopt;
  if (at.section < 1 || at.section > kSlotsPerGroup) return std::nullopt;
  return at;
}

}  // namespace flow

void CFlowLevelAddressing::changeIndex(int sizeIndex, int level) {
  std::optional<flow::LevelAddress> at = flow::levelAddress(sizeIndex, level);
  if (!at) return;
  kindIndex = at->kind;
  sectionIndex = at->section;
}
