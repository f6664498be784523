#pragma once
// The sudoku rules, in one place for the game and the content tools: a kind's
// houses (rows, columns, boxes and, for X, the two diagonals) each hold every
// digit 1..n exactly once in a solution, and two cells conflict when they share
// a house and hold the same digit.
#include <span>
#include <vector>

#include "sudu/sudu_kind.h"

namespace sudu {

struct Houses {
  // Each house lists its n cells (index row * n + column): rows first, then
  // columns, then boxes in row-major order, then the main and the anti-diagonal.
  std::vector<std::vector<int>> houses;
  // For each cell, the indices of the houses it belongs to.
  std::vector<std::vector<int>> housesOfCell;
  // For each cell, every other cell sharing a house with it, ascending.
  std::vector<std::vector<int>> peers;
};

const Houses& houses(const Kind& kind);

// True when cell (r, c) holds a digit that another cell of one of its houses
// also holds. An empty cell (0) or a position off the board never conflicts.
// `values` holds kind.cells() values in row-major order.
bool isIllegal(const Kind& kind, std::span<const int> values, int r, int c);

// True when every cell holds a digit 1..n and no two cells conflict.
bool isCompleteSolution(const Kind& kind, std::span<const int> values);

// True when both diagonals of an n x n grid each hold every digit 1..n once.
bool diagonalsHoldAllDigits(int n, std::span<const int> values);

}  // namespace sudu
