/*
 * Turns a height, a hardness and a random stream into rows of '0', '1' and '2'. All steps work on
 * one Grid: column heights are filled in first, then holes, bars, wells and caves are cut, the
 * left half may be mirrored, full rows are opened and special blocks are placed. The order
 * matters, because bars, wells and mirroring can fill rows, and specials need blocks that will
 * stay. Every random choice draws from the caller's generator, so the same starting state gives
 * the same layout, and adding or moving a draw changes the layouts that follow.
 */
#include "tools/elsfk/layout_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace elsfk_tools {

// The state advances by a constant step, and only the returned copy is mixed.
uint64_t Random::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// For n of 1 or less it returns 0 without drawing, which avoids a division by zero and leaves the
// stream where it was. between() therefore returns lo when hi is not above it.
int Random::below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
int Random::between(int lo, int hi) { return lo + below(hi - lo + 1); }
// The top 53 bits, scaled by 2 to the power -53, give a value from 0 up to but not including 1. So
// p = 0 never succeeds and p = 1 always does.
bool Random::chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

namespace {

constexpr int kWidth = 10;

struct Grid {
  int h;
  std::vector<std::array<char, kWidth>> cell;  // [row][column], row 0 at the bottom
  explicit Grid(int rows) : h(rows), cell(static_cast<size_t>(rows)) {
    for (auto& r : cell) r.fill('0');
  }
  bool inside(int r, int c) const { return r >= 0 && r < h && c >= 0 && c < kWidth; }
  char& at(int r, int c) { return cell[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  // Side walls and floor count as filled, anything above the top row as empty. Callers can thus
  // test neighbours at the edges without bounds checks, while at() needs a position inside the
  // grid.
  bool filled(int r, int c) const {
    if (c < 0 || c >= kWidth) return true;
    if (r < 0) return true;
    if (r >= h) return false;
    return cell[static_cast<size_t>(r)][static_cast<size_t>(c)] != '0';
  }
  // Height of the topmost block, ignoring gaps below it: a column of block, gap, block has height
  // 3.
  int height(int c) const {
    for (int r = h - 1; r >= 0; --r) {
      if (filled(r, c)) return r + 1;
    }
    return 0;
  }
  int count(int r) const {
    int n = 0;
    for (int c = 0; c < kWidth; ++c) n += filled(r, c);
    return n;
  }
};

// Column heights of one of the base shapes, each 0..h.
std::array<int, kWidth> profile(int h, double hard, Random& rng) {
  std::array<int, kWidth> top{};
  // Below hardness 0.25 only the first four shapes can be drawn; towers and broken ground need
  // more.
  int family = rng.below(hard < 0.25 ? 4 : 6);
  switch (family) {
    case 0: {  // a heap
      int centre = rng.between(3, 6);
      int slope = rng.between(1, 2);
      // Integer division makes slope 1 fall one row every two columns, while slope 2 falls one row
      // per column.
      for (int c = 0; c < kWidth; ++c) top[c] = h - slope * std::abs(c - centre) / 2;
      break;
    }
    case 1: {  // a valley
      int centre = rng.between(3, 6);
      int base = rng.between(0, h / 2);
      // May overshoot: h = 10, base 2 and centre 3 give 2 + 6 * 10 / 5 = 14 at column 9, which the
      // clamp below cuts to 10.
      for (int c = 0; c < kWidth; ++c) top[c] = base + std::abs(c - centre) * h / 5;
      break;
    }
    case 2: {  // stairs
      bool up = rng.chance(0.5);
      int low = rng.between(0, h / 3);
      for (int c = 0; c < kWidth; ++c) {
        int k = up ? c : kWidth - 1 - c;
        // With h = 10 and low = 2 the steps run from 2 + 8 / 10 = 2 up to 2 + 8 = 10.
        top[c] = low + (h - low) * (k + 1) / kWidth;
      }
      break;
    }
    case 3: {  // level ground with notches
      for (int c = 0; c < kWidth; ++c) top[c] = h - rng.below(std::max(2, h / 2));
      break;
    }
    case 4: {  // towers over low ground
      for (int c = 0; c < kWidth; ++c) top[c] = rng.below(std::max(1, h / 3));
      int towers = rng.between(2, 4);
      for (int t = 0; t < towers; ++t) {
        int c = rng.below(kWidth - 1);
        int w = rng.between(1, 2);
        int th = rng.between(h * 2 / 3, h);
        for (int k = c; k < c + w && k < kWidth; ++k) top[k] = th;
      }
      break;
    }
    default: {  // broken ground: a random walk
      int v = rng.between(h / 2, h);
      for (int c = 0; c < kWidth; ++c) {
        top[c] = v;
        v = std::clamp(v + rng.between(-2, 2), 0, h);
      }
      break;
    }
  }
  for (int& t : top) t = std::clamp(t, 0, h);
  // At least one column must reach h, or the layout would start lower than asked.
  if (*std::max_element(top.begin(), top.end()) < h) top[static_cast<size_t>(rng.below(kWidth))] = h;
  return top;
}

// A bar laid over lower ground, leaving covered cells beneath (reachable from its ends).
void overhang(Grid& g, Random& rng) {
  // The bar sits at row 2 or higher, so three rows are needed.
  if (g.h < 3) return;
  int r = rng.between(2, g.h - 1);
  int len = rng.between(3, 6);
  int c0 = rng.between(0, kWidth - len);
  // The gap never exceeds r, so clearing stays on the board: r = 2 with gap 2 empties rows 1 and
  // 0.
  int gap = rng.between(1, std::min(2, r));
  for (int c = c0; c < c0 + len; ++c) {
    g.at(r, c) = '1';
    for (int k = 1; k <= gap; ++k) g.at(r - k, c) = '0';
  }
}

// A pocket of one or two cells closed on every side.
void cave(Grid& g, Random& rng) {
  for (int tries = 0; tries < 20; ++tries) {
    int r = rng.between(0, g.h - 2);
    int c = rng.between(0, kWidth - 1);
    int w = rng.between(1, 2);
    if (c + w > kWidth) continue;
    bool closed = true;
    // The cells to be emptied and the roof above them must be filled. A pocket in the top row
    // fails this, since above the grid counts as empty.
    for (int k = c; k < c + w; ++k) closed = closed && g.filled(r, k) && g.filled(r + 1, k);
    closed = closed && g.filled(r, c - 1) && g.filled(r, c + w);
    if (!closed) continue;
    for (int k = c; k < c + w; ++k) g.at(r, k) = '0';
    return;
  }
}

// A covered hole: an empty cell under at least one block of its column.
void hole(Grid& g, Random& rng) {
  for (int tries = 0; tries < 20; ++tries) {
    int c = rng.below(kWidth);
    int top = g.height(c);
    if (top < 2) continue;
    // Stops short of the top block, which stays as the cover: height 4 gives rows 0 to 2.
    int r = rng.below(top - 1);
    if (!g.filled(r, c)) continue;
    g.at(r, c) = '0';
    return;
  }
}

// A narrow well cut down from the surface between two higher neighbours.
void well(Grid& g, Random& rng) {
  int c = rng.below(kWidth);
  int top = g.height(c);
  int depth = rng.between(2, std::max(2, top));
  // Digs from the top block downwards and stops at the floor; an empty column is left unchanged.
  // Height 5 and depth 3 clear rows 4, 3 and 2, and the neighbours are filled at those same rows
  // to form the walls.
  for (int k = 0; k < depth && top - 1 - k >= 0; ++k) {
    int r = top - 1 - k;
    g.at(r, c) = '0';
    if (c > 0) g.at(r, c - 1) = '1';
    if (c < kWidth - 1) g.at(r, c + 1) = '1';
  }
}

// No row may be full: open one cell of each full row, near the surface when easy.
void openFullRows(Grid& g, double hard, bool symmetric, Random& rng) {
  for (int r = 0; r < g.h; ++r) {
    if (g.count(r) < kWidth) continue;
    std::vector<int> surface, inner;
    // A cell is on the surface when it is the top block of its column. In full row 2, a column of
    // height 3 is surface and one of height 5 is inner.
    for (int c = 0; c < kWidth; ++c) (g.height(c) == r + 1 ? surface : inner).push_back(c);
    // Opening an inner cell makes a covered hole, so its chance equals the hardness. If no surface
    // cell exists, an inner one is the only choice.
    bool deep = inner.size() > 0 && (surface.empty() || rng.chance(hard));
    const std::vector<int>& from = deep ? inner : surface;
    int c = from[static_cast<size_t>(rng.below(static_cast<int>(from.size())))];
    g.at(r, c) = '0';
    // Opens the twin cell as well, otherwise the mirrored layout would lose its symmetry.
    if (symmetric) g.at(r, kWidth - 1 - c) = '0';
  }
}

void mirror(Grid& g) {
  for (int r = 0; r < g.h; ++r) {
    // The left half overwrites the right, so features cut on the right are lost.
    for (int c = 0; c < kWidth / 2; ++c) g.at(r, kWidth - 1 - c) = g.at(r, c);
  }
}

// Special blocks go on existing blocks: high in easy layouts, low and spread out in hard ones.
void placeSpecials(Grid& g, int count, double hard, Random& rng) {
  std::vector<std::pair<double, std::pair<int, int>>> spots;
  for (int r = 0; r < g.h; ++r) {
    for (int c = 0; c < kWidth; ++c) {
      if (!g.filled(r, c)) continue;
      double lift = g.h > 1 ? static_cast<double>(r) / (g.h - 1) : 0.0;
      // Hardness 0 scores the top row 1 and the bottom row 0; hardness 1 turns this round.
      double want = (1 - hard) * lift + hard * (1 - lift);
      // A row with many blocks is easier to finish: easy layouts favour them.
      double fullness = g.count(r) / 10.0;
      want += (1 - hard) * 0.6 * fullness;
      // Noise of up to almost 0.5 keeps the choice from being the same best cells each time.
      spots.push_back({want + 0.5 * static_cast<double>(rng.below(1000)) / 1000.0, {r, c}});
    }
  }
  std::sort(spots.begin(), spots.end(), [](auto& a, auto& b) { return a.first > b.first; });
  // With fewer blocks than count, fewer specials are placed.
  for (int i = 0; i < count && i < static_cast<int>(spots.size()); ++i) {
    g.at(spots[static_cast<size_t>(i)].second.first, spots[static_cast<size_t>(i)].second.second) = '2';
  }
}

}  // namespace

std::vector<std::string> buildLayout(const BuildParams& p, Random& rng) {
  Grid g(std::max(p.rows, 1));
  const double hard = std::clamp(p.hardness, 0.0, 1.0);
  std::array<int, kWidth> top = profile(g.h, hard, rng);
  for (int c = 0; c < kWidth; ++c) {
    for (int r = 0; r < top[static_cast<size_t>(c)]; ++r) g.at(r, c) = '1';
  }
  // Hard features, more of them as the hardness grows.
  int features = static_cast<int>(std::lround(hard * (2 + g.h / 2.0))) + rng.below(2);
  // Hardness 0.5 on 8 rows gives 0.5 * 6 = 3 features, plus 0 or 1.
  for (int i = 0; i < features; ++i) {
    // At hardness 0.5 the shares are 0.35 hole, 0.20 bar, 0.125 well and 0.325 cave. Up to 0.4 the
    // cave share goes to holes.
    double pick = static_cast<double>(rng.below(1000)) / 1000.0;
    if (pick < 0.35) {
      hole(g, rng);
    } else if (pick < 0.55) {
      overhang(g, rng);
    } else if (pick < 0.55 + 0.25 * hard) {
      well(g, rng);
    } else if (hard > 0.4) {
      cave(g, rng);
    } else {
      hole(g, rng);
    }
  }
  bool symmetric = rng.chance(0.6 - 0.3 * hard);
  if (symmetric) mirror(g);
  openFullRows(g, hard, symmetric, rng);
  placeSpecials(g, p.specials, hard, rng);

  std::vector<std::string> rows;
  for (int r = 0; r < g.h; ++r) rows.emplace_back(g.cell[static_cast<size_t>(r)].begin(), g.cell[static_cast<size_t>(r)].end());
  while (!rows.empty() && rows.back() == "0000000000") rows.pop_back();
  return rows;
}

}  // namespace elsfk_tools
