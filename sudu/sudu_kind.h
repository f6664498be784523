#pragma once
// The four sudoku board kinds: their codes (as the hall stores them in
// "su_WhichGame"), sizes, box shapes and where their puzzles are stored.
#include <array>

namespace sudu {

enum class KindId { Four, Six, Nine, X };

struct Kind {
  KindId id;
  int code;          // 200, 202, 204, 206
  const char* name;  // "four", "six", "nine", "x"
  int n;             // the board is n x n, digits 1..n
  int boxRows;       // box height in grid index terms (rows r)
  int boxCols;       // box width in grid index terms (columns c)
  bool diagonals;    // both diagonals also hold each digit once
  int levels;        // puzzles in the catalogue, numbered 1..levels
  const char* file;  // the catalogue, relative to the asset root

  int cells() const { return n * n; }
};

const Kind& kind(KindId id);
// Null for a code that names no kind.
const Kind* kindByCode(int code);
constexpr std::array<KindId, 4> kAllKinds = {KindId::Four, KindId::Six, KindId::Nine, KindId::X};

}  // namespace sudu
