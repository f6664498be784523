#include "tools/mallow/pattern_plan.h"

#include <algorithm>
#include <set>

#include "tools/common/seeded_rng.h"

namespace mallowgen {

namespace {

// The shared splitmix64 stream, drawn from by plain modulo (one number per draw,
// even when lo == hi), not by tools::SeededRng::between: the shipped patterns were
// drawn this way.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : bits_(seed) {}
  int between(int lo, int hi) {
    return lo + static_cast<int>(bits_.next() % static_cast<std::uint64_t>(hi - lo + 1));
  }

 private:
  tools::SeededRng bits_;
};

// Widths for `blocks` blocks summing to `cells`, each within the rule, or empty.
std::vector<int> drawWidths(Rng& rng, const GroupRule& rule, int cells, int blocks) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    std::vector<int> widths;
    int left = cells;
    bool ok = true;
    for (int i = 0; i < blocks && ok; ++i) {
      const int after = blocks - i - 1;
      const int lo = std::max(rule.minWidth, left - after * rule.maxWidth);
      const int hi = std::min(rule.maxWidth, left - after * rule.minWidth);
      if (lo > hi) {
        ok = false;
        break;
      }
      const int w = rng.between(lo, hi);
      widths.push_back(w);
      left -= w;
    }
    if (ok && left == 0 && *std::max_element(widths.begin(), widths.end()) >= rule.minLongest) return widths;
  }
  return {};
}

Pattern drawRow(Rng& rng, const GroupRule& rule, int id) {
  for (;;) {
    const int cells = rng.between(rule.minCells, rule.maxCells);
    const int blocks = rng.between(rule.minBlocks, rule.maxBlocks);
    std::vector<int> widths = drawWidths(rng, rule, cells, blocks);
    if (widths.empty()) continue;
    // Spread the empty cells over the slots before, between and after the blocks.
    std::vector<int> gaps(widths.size() + 1, 0);
    for (int g = 0; g < kCols - cells; ++g) gaps[rng.between(0, static_cast<int>(gaps.size()) - 1)] += 1;
    Pattern p{id, {}};
    int col = gaps[0];
    for (size_t i = 0; i < widths.size(); ++i) {
      p.blocks.push_back({widths[i], 0, col});
      col += widths[i] + gaps[i + 1];
    }
    return p;
  }
}

std::string key(const Pattern& p) {
  std::string k;
  for (const Block& b : p.blocks) k += std::to_string(b.col) + ":" + std::to_string(b.width) + " ";
  return k;
}

}  // namespace

Group groupOf(int position) {
  if (position == 0) return Group::Template;
  if (position >= 1 && position <= 29) return Group::Easy;
  if ((position >= 70 && position <= 78) || (position >= 114 && position <= 132) ||
      (position >= 176 && position <= 180))
    return Group::Hard;
  return Group::Normal;
}

GroupRule ruleOf(Group g) {
  switch (g) {
    case Group::Easy: return {2, 4, 1, 3, 1, 2, 1};
    case Group::Normal: return {4, 6, 2, 4, 1, 3, 2};
    case Group::Hard: return {6, 7, 2, 3, 2, 4, 3};
    case Group::Template: break;
  }
  return {kCols * kRows, kCols * kRows, kCols * kRows, kCols * kRows, 1, 1, 1};
}

std::vector<Pattern> planPatterns(std::uint64_t seed) {
  std::vector<Pattern> out;
  Pattern cells{0, {}};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) cells.blocks.push_back({1, r, c});
  out.push_back(cells);

  Rng rng(seed);
  std::set<std::string> seen;
  for (int id = 1; id < kPatternCount; ++id) {
    const GroupRule rule = ruleOf(groupOf(id));
    // Rows within the list differ from each other while the group still has new ones to give.
    Pattern p = drawRow(rng, rule, id);
    for (int tries = 0; tries < 5000 && seen.count(key(p)); ++tries) p = drawRow(rng, rule, id);
    seen.insert(key(p));
    out.push_back(p);
  }
  return out;
}

}  // namespace mallowgen
