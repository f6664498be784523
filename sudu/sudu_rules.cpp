/*
 * Derives the houses of each kind once and answers rule questions from those tables. buildHouses()
 * lists the rows, columns, boxes and diagonals, then inverts that list into houses per cell and
 * peers per cell. isIllegal() uses the peers to test one cell, while isCompleteSolution() uses the
 * houses to test a full grid. diagonalsHoldAllDigits() needs no kind and works from the size
 * alone.
 */
#include "sudu/sudu_rules.h"

#include <algorithm>
#include <array>

namespace sudu {
namespace {

Houses buildHouses(const Kind& k) {
  const int n = k.n;
  Houses h;
  for (int r = 0; r < n; ++r) {
    std::vector<int> row;
    for (int c = 0; c < n; ++c) row.push_back(r * n + c);
    h.houses.push_back(row);
  }
  for (int c = 0; c < n; ++c) {
    std::vector<int> col;
    for (int r = 0; r < n; ++r) col.push_back(r * n + c);
    h.houses.push_back(col);
  }
  // Six has boxes of 3 rows by 2 columns, so r0 takes 0 and 3 and c0 takes 0, 2 and 4: six boxes.
  for (int r0 = 0; r0 < n; r0 += k.boxRows) {
    for (int c0 = 0; c0 < n; c0 += k.boxCols) {
      std::vector<int> box;
      for (int r = r0; r < r0 + k.boxRows; ++r) {
        for (int c = c0; c < c0 + k.boxCols; ++c) box.push_back(r * n + c);
      }
      h.houses.push_back(box);
    }
  }
  if (k.diagonals) {
    std::vector<int> main, anti;
    for (int i = 0; i < n; ++i) {
      // For n = 9 the main diagonal is 0, 10, ... 80 and the anti-diagonal 8, 16, ... 72; cell 40
      // lies on both.
      main.push_back(i * n + i);
      anti.push_back(i * n + (n - 1 - i));
    }
    h.houses.push_back(main);
    h.houses.push_back(anti);
  }

  h.housesOfCell.assign(k.cells(), {});
  h.peers.assign(k.cells(), {});
  for (int u = 0; u < static_cast<int>(h.houses.size()); ++u) {
    for (int cell : h.houses[u]) h.housesOfCell[cell].push_back(u);
  }
  for (int cell = 0; cell < k.cells(); ++cell) {
    std::vector<int>& p = h.peers[cell];
    for (int u : h.housesOfCell[cell]) {
      for (int other : h.houses[u]) {
        if (other != cell) p.push_back(other);
      }
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first. On nine, a cell
    // collects 24 entries, 4 of them twice through its box, which leaves 20 peers.
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
  }
  return h;
}

}  // namespace

const Houses& houses(const Kind& k) {
  // Built on the first call and kept until the program ends, so returned references stay valid.
  // The order must follow KindId, which is the index.
  static const std::array<Houses, 4> all = {
      buildHouses(kind(KindId::Four)), buildHouses(kind(KindId::Six)),
      buildHouses(kind(KindId::Nine)), buildHouses(kind(KindId::X))};
  return all[static_cast<int>(k.id)];
}

bool isIllegal(const Kind& k, std::span<const int> values, int r, int c) {
  if (r < 0 || c < 0 || r >= k.n || c >= k.n) return false;
  if (values.size() < static_cast<size_t>(k.cells())) return false;
  const int cell = r * k.n + c;
  const int v = values[cell];
  if (v == 0) return false;
  for (int other : houses(k).peers[cell]) {
    if (values[other] == v) return true;
  }
  return false;
}

bool isCompleteSolution(const Kind& k, std::span<const int> values) {
  if (values.size() != static_cast<size_t>(k.cells())) return false;
  // The range check must precede the shifts below, where a negative or large value would be
  // undefined.
  for (int v : values) {
    if (v < 1 || v > k.n) return false;
  }
  for (const std::vector<int>& house : houses(k).houses) {
    unsigned seen = 0;
    for (int cell : house) seen |= 1u << values[cell];
    // For n = 4 the full mask is 32 - 2 = 30, bits 1 to 4. A house of 1, 2, 2, 4 gives 22 and
    // fails, so a duplicate shows up as a missing digit.
    if (seen != ((1u << (k.n + 1)) - 2)) return false;
  }
  return true;
}

bool diagonalsHoldAllDigits(int n, std::span<const int> values) {
  if (n <= 0 || values.size() != static_cast<size_t>(n * n)) return false;
  unsigned main = 0, anti = 0;
  for (int i = 0; i < n; ++i) {
    const int a = values[i * n + i], b = values[i * n + (n - 1 - i)];
    if (a < 1 || a > n || b < 1 || b > n) return false;
    main |= 1u << a;
    anti |= 1u << b;
  }
  const unsigned all = (1u << (n + 1)) - 2;
  return main == all && anti == all;
}

}  // namespace sudu
