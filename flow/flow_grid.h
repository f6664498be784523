#pragma once
// The rules a line-connect board is judged by, shared by the game and the solver:
// cells are numbered row-major on an N x N grid (0 top-left), a path steps between
// orthogonal neighbours only, and a board is solved when its paths join every pair
// and together cover every cell exactly once.
#include <array>
#include <string>
#include <vector>

namespace flow {

constexpr int kMinGridSize = 5;
constexpr int kMaxGridSize = 9;
// Colour pictures exist for indexes 0-8.
constexpr int kMaxPairs = 9;

// The two ball cells of one colour.
using FlowPair = std::array<int, 2>;

// Board side for a storage slot: 1-20 -> 5 ... 81-100 -> 9; 0 for a slot outside 1-100.
int gridSizeOfSection(int section);

inline int rowOf(int cell, int n) { return cell / n; }
inline int columnOf(int cell, int n) { return cell % n; }
inline bool onBoard(int cell, int n) { return cell >= 0 && cell < n * n; }

// Same row and columns one apart, or same column and rows one apart.
bool areNeighbours(int a, int b, int n);

// The on-board neighbours of a cell in the order up, left, right, down; returns how many.
int neighboursOf(int cell, int n, std::array<int, 4>& out);

// Why a set of paths does not solve a board; None when it does.
enum class PathFault {
  None,
  WrongPathCount,  // not one path per pair
  WrongEnds,       // a path does not run from one ball of its pair to the other
  OffBoard,        // a cell number outside the board
  NotAdjacent,     // two consecutive cells are not neighbours
  CellReused,      // a cell lies on two paths, or twice on one
  CellUncovered,   // a cell lies on no path
};

struct PathCheck {
  PathFault fault = PathFault::None;
  int pair = -1;  // the path at fault, when there is one
  int cell = -1;  // the cell at fault, when there is one
  bool ok() const { return fault == PathFault::None; }
  std::string describe() const;
};

// paths[i] runs from pairs[i][0] to pairs[i][1] (either direction is accepted).
PathCheck checkSolution(int n, const std::vector<FlowPair>& pairs,
                        const std::vector<std::vector<int>>& paths);

}  // namespace flow
