#include "tools/sudu/sudu_grader.h"

#include <bit>

#include "sudu/sudu_rules.h"
#include "tools/sudu/sudu_solver.h"

namespace sudu {
namespace {

struct TechniqueInfo {
  const char* name;
  int cost;
};
constexpr std::array<TechniqueInfo, kTechniqueCount> kTechniques = {{
    {"full house", 1},
    {"hidden single in a box", 2},
    {"hidden single in a line", 3},
    {"naked single", 4},
    {"locked candidates", 6},
    {"naked pair", 8},
    {"hidden pair", 10},
    {"naked triple", 12},
    {"hidden triple", 14},
    {"x-wing", 16},
    {"trial", 30},
}};

class Deducer {
 public:
  Deducer(const Kind& k, std::span<const int> question, std::vector<int> solution)
      : k_(k), h_(houses(k)), houseCount_(static_cast<int>(h_.houses.size())),
        solution_(std::move(solution)), value_(k.cells(), 0), cand_(k.cells(), allDigits()),
        placed_(h_.houses.size(), 0u), empty_(k.cells()) {
    for (int cell = 0; cell < k_.cells(); ++cell) {
      if (question[cell] != 0) place(cell, question[cell]);
    }
  }

  Grade run() {
    Grade g;
    g.unique = true;
    g.sound = true;
    while (empty_ > 0 && g.sound) {
      const int moves = singleMoves();
      const Technique t = step();
      g.score += techniqueCost(t);
      // A single is harder to spot when the board offers few of them at once.
      if (t <= Technique::NakedSingle && moves < kPlentyOfMoves) g.score += kPlentyOfMoves - moves;
      ++g.uses[static_cast<int>(t)];
      if (t > g.hardest) g.hardest = t;
      g.sound = agreesWithSolution();
    }
    return g;
  }

 private:
  static constexpr int kPlentyOfMoves = 3;

  static unsigned bit(int v) { return 1u << v; }
  unsigned allDigits() const { return (1u << (k_.n + 1)) - 2; }
  const std::vector<int>& house(int u) const { return h_.houses[u]; }

  // House indices: rows [0, n), columns [n, 2n), boxes [2n, 3n), then diagonals.
  bool isBox(int u) const { return u >= 2 * k_.n && u < 3 * k_.n; }

  void place(int cell, int v) {
    value_[cell] = v;
    cand_[cell] = 0;
    for (int p : h_.peers[cell]) cand_[p] &= ~bit(v);
    for (int u : h_.housesOfCell[cell]) placed_[u] |= bit(v);
    --empty_;
  }

  // Bit i: the house's i-th cell may still take v.
  unsigned where(int u, int v) const {
    unsigned m = 0;
    const std::vector<int>& cells = house(u);
    for (int i = 0; i < k_.n; ++i) {
      if (cand_[cells[i]] & bit(v)) m |= 1u << i;
    }
    return m;
  }

  bool inHouse(int cell, int u) const {
    for (int w : h_.housesOfCell[cell]) {
      if (w == u) return true;
    }
    return false;
  }

  // Every placed digit is the solution's and every empty cell can still take
  // its solution digit.
  bool agreesWithSolution() const {
    for (int cell = 0; cell < k_.cells(); ++cell) {
      if (value_[cell] != 0 ? value_[cell] != solution_[cell]
                            : !(cand_[cell] & bit(solution_[cell]))) {
        return false;
      }
    }
    return true;
  }

  // Empty cells that some single (full house, hidden or naked) would fill now.
  int singleMoves() const {
    std::vector<bool> movable(k_.cells(), false);
    for (int cell = 0; cell < k_.cells(); ++cell) {
      if (value_[cell] == 0 && std::popcount(cand_[cell]) == 1) movable[cell] = true;
    }
    for (int u = 0; u < houseCount_; ++u) {
      for (int v = 1; v <= k_.n; ++v) {
        if (placed_[u] & bit(v)) continue;
        const unsigned m = where(u, v);
        if (std::popcount(m) == 1) movable[house(u)[std::countr_zero(m)]] = true;
      }
    }
    int count = 0;
    for (bool m : movable) count += m;
    return count;
  }

  Technique step() {
    if (fullHouse()) return Technique::FullHouse;
    if (hiddenSingle(true)) return Technique::HiddenSingleBox;
    if (hiddenSingle(false)) return Technique::HiddenSingleLine;
    if (nakedSingle()) return Technique::NakedSingle;
    if (lockedCandidates()) return Technique::LockedCandidates;
    if (nakedSubset(2)) return Technique::NakedPair;
    if (hiddenSubset(2)) return Technique::HiddenPair;
    if (nakedSubset(3)) return Technique::NakedTriple;
    if (hiddenSubset(3)) return Technique::HiddenTriple;
    if (xWing()) return Technique::XWing;
    trial();
    return Technique::Trial;
  }

  bool fullHouse() {
    for (int u = 0; u < houseCount_; ++u) {
      if (std::popcount(placed_[u]) != k_.n - 1) continue;
      for (int cell : house(u)) {
        if (value_[cell] == 0 && cand_[cell] != 0) {
          place(cell, std::countr_zero(cand_[cell]));
          return true;
        }
      }
    }
    return false;
  }

  bool hiddenSingle(bool boxes) {
    for (int u = 0; u < houseCount_; ++u) {
      if (isBox(u) != boxes) continue;
      for (int v = 1; v <= k_.n; ++v) {
        if (placed_[u] & bit(v)) continue;
        const unsigned m = where(u, v);
        if (std::popcount(m) == 1) {
          place(house(u)[std::countr_zero(m)], v);
          return true;
        }
      }
    }
    return false;
  }

  bool nakedSingle() {
    for (int cell = 0; cell < k_.cells(); ++cell) {
      if (value_[cell] == 0 && std::popcount(cand_[cell]) == 1) {
        place(cell, std::countr_zero(cand_[cell]));
        return true;
      }
    }
    return false;
  }

  // All places of v in house a lie in another house b: v leaves the rest of b.
  bool lockedCandidates() {
    for (int a = 0; a < houseCount_; ++a) {
      for (int v = 1; v <= k_.n; ++v) {
        const unsigned m = where(a, v);
        if (std::popcount(m) < 2) continue;
        const int first = house(a)[std::countr_zero(m)];
        for (int b : h_.housesOfCell[first]) {
          if (b == a) continue;
          bool inside = true;
          for (unsigned rest = m; rest && inside; rest &= rest - 1) {
            inside = inHouse(house(a)[std::countr_zero(rest)], b);
          }
          if (!inside) continue;
          bool removed = false;
          for (int cell : house(b)) {
            if ((cand_[cell] & bit(v)) && !inHouse(cell, a)) {
              cand_[cell] &= ~bit(v);
              removed = true;
            }
          }
          if (removed) return true;
        }
      }
    }
    return false;
  }

  // `size` cells of a house hold only `size` digits between them: those digits
  // leave the house's other cells.
  bool nakedSubset(int size) {
    for (int u = 0; u < houseCount_; ++u) {
      if (nakedFrom(u, 0, size, 0u, 0u)) return true;
    }
    return false;
  }
  // `cells` is a mask of house positions picked so far, `digits` their union.
  bool nakedFrom(int u, int from, int left, unsigned cells, unsigned digits) {
    if (left == 0) {
      if (std::popcount(digits) != std::popcount(cells)) return false;
      bool removed = false;
      for (int i = 0; i < k_.n; ++i) {
        const int cell = house(u)[i];
        if ((cells & (1u << i)) || value_[cell] != 0) continue;
        if (cand_[cell] & digits) {
          cand_[cell] &= ~digits;
          removed = true;
        }
      }
      return removed;
    }
    const int size = std::popcount(cells) + left;
    for (int i = from; i < k_.n; ++i) {
      const int cell = house(u)[i];
      if (value_[cell] != 0) continue;
      const unsigned next = digits | cand_[cell];
      if (std::popcount(next) > size) continue;
      if (nakedFrom(u, i + 1, left - 1, cells | (1u << i), next)) return true;
    }
    return false;
  }

  // `size` digits of a house fit only into the same `size` cells: those cells
  // lose every other digit.
  bool hiddenSubset(int size) {
    for (int u = 0; u < houseCount_; ++u) {
      if (hiddenFrom(u, 1, size, 0u, 0u)) return true;
    }
    return false;
  }
  // `digits` picked so far, `cells` the union of their places (house positions).
  bool hiddenFrom(int u, int from, int left, unsigned digits, unsigned cells) {
    if (left == 0) {
      if (std::popcount(cells) != std::popcount(digits)) return false;
      bool removed = false;
      for (unsigned m = cells; m; m &= m - 1) {
        const int cell = house(u)[std::countr_zero(m)];
        if (cand_[cell] & ~digits) {
          cand_[cell] &= digits;
          removed = true;
        }
      }
      return removed;
    }
    const int size = std::popcount(digits) + left;
    for (int v = from; v <= k_.n; ++v) {
      if (placed_[u] & bit(v)) continue;
      const unsigned places = where(u, v);
      if (std::popcount(places) < 2) continue;
      const unsigned next = cells | places;
      if (std::popcount(next) > size) continue;
      if (hiddenFrom(u, v + 1, left - 1, digits | bit(v), next)) return true;
    }
    return false;
  }

  // For a digit, two rows whose places lie in the same two columns: no other
  // cell of those columns takes it (and the same with rows and columns swapped).
  bool xWing() {
    const int n = k_.n;
    for (int v = 1; v <= n; ++v) {
      for (int byRows = 0; byRows < 2; ++byRows) {
        const int lines = byRows ? 0 : n;  // rows are houses [0, n), columns [n, 2n)
        for (int a = 0; a < n; ++a) {
          const unsigned spots = where(lines + a, v);
          if (std::popcount(spots) != 2) continue;
          for (int b = a + 1; b < n; ++b) {
            if (where(lines + b, v) != spots) continue;
            bool removed = false;
            for (int i = 0; i < n; ++i) {
              if (i == a || i == b) continue;
              for (unsigned m = spots; m; m &= m - 1) {
                const int cell = house(lines + i)[std::countr_zero(m)];
                if (cand_[cell] & bit(v)) {
                  cand_[cell] &= ~bit(v);
                  removed = true;
                }
              }
            }
            if (removed) return true;
          }
        }
      }
    }
    return false;
  }

  // The empty cell with the fewest candidates takes its solution digit.
  void trial() {
    int best = -1;
    for (int cell = 0; cell < k_.cells(); ++cell) {
      if (value_[cell] != 0) continue;
      if (best < 0 || std::popcount(cand_[cell]) < std::popcount(cand_[best])) best = cell;
    }
    place(best, solution_[best]);
  }

  const Kind& k_;
  const Houses& h_;
  const int houseCount_;
  std::vector<int> solution_;
  std::vector<int> value_;
  std::vector<unsigned> cand_;    // bit v: digit v is still possible in the cell
  std::vector<unsigned> placed_;  // bit v: digit v is placed in the house
  int empty_;
};

}  // namespace

const char* techniqueName(Technique t) { return kTechniques[static_cast<int>(t)].name; }
int techniqueCost(Technique t) { return kTechniques[static_cast<int>(t)].cost; }

Grade gradePuzzle(const Kind& kind, std::span<const int> question) {
  const SolveCount count = countSolutions(kind, question, 2);
  if (count.solutions != 1) return Grade{};
  return Deducer(kind, question, count.first).run();
}

}  // namespace sudu
