#pragma once
// The pop-star board as plain data: the rules of a tap (which stars form a
// group, how the survivors fall and how empty columns close) without sprites.
// The game screens animate what this model says happened; the level solver and
// the tests play on it directly.
#include <array>
#include <optional>
#include <vector>

struct StarCell {
  int column = 0;
  int row = 0;
  bool operator==(const StarCell&) const = default;
};

// One star changing cells during settling. A star may move twice in one settle
// (down, then left); the screens replay the moves in order.
struct StarMove {
  StarCell from;
  StarCell to;
  bool operator==(const StarMove&) const = default;
};

constexpr int kStarBoardSide = 10;
constexpr int kStarBoardCells = kStarBoardSide * kStarBoardSide;

// Every group of a board at once: cell index (column * 10 + row) -> group
// number, numbered in order of each group's first cell.
struct StarGroups {
  std::array<int, kStarBoardCells> label;  // -1 for an empty cell
  std::array<int, kStarBoardCells> size;   // stars in each group, for 0 .. count - 1
  int count = 0;
};

// What one accepted tap did to the board.
struct StarRemoval {
  std::vector<StarCell> removed;  // column 0-9, then row 0-9: the order the stars pop in
  std::vector<StarMove> moves;
};

class StarBoardModel {
 public:
  static constexpr int kSide = kStarBoardSide;
  static constexpr int kCells = kStarBoardCells;
  static constexpr int kNoStar = -1;  // the colour of an empty cell

  // Column 0 is at the left, row 0 at the bottom.
  static constexpr int indexOf(int column, int row) { return column * kSide + row; }
  static constexpr bool inside(int column, int row) {
    return column >= 0 && column < kSide && row >= 0 && row < kSide;
  }

  StarBoardModel();  // every cell empty

  int colourAt(int column, int row) const;  // kNoStar when empty or outside
  bool hasStar(int column, int row) const { return colourAt(column, row) != kNoStar; }
  void setStar(int column, int row, int colour);  // a negative colour empties the cell
  void clearCell(int column, int row);

  // The orthogonally connected stars of the tapped star's colour, in column,
  // then row order; empty when the cell holds no star. Diagonals never join.
  std::vector<StarCell> groupAt(int column, int row) const;

  void removeCells(const std::vector<StarCell>& cells);

  // Gravity, then closing: in every column the stars drop onto the ones below,
  // keeping their order; then every empty column takes the next non-empty
  // column to its right, so columns close up to the left in order.
  // Returns the moves in the order they happen.
  std::vector<StarMove> settle();
  void settleQuietly();  // the same, for callers that do not animate

  // A tap: removes the group at the cell when it holds at least minGroup
  // stars, then settles. Nothing happens (and nothing is returned) otherwise.
  std::optional<StarRemoval> popGroup(int column, int row, int minGroup);

  int starCount() const;
  bool empty() const { return starCount() == 0; }

  // True while some group holds at least minGroup stars: a tap is still possible.
  bool hasGroupOfAtLeast(int minGroup) const;

  // Every group of at least minGroup stars, each once, named by its first cell
  // in column, then row order.
  std::vector<StarCell> groupsOfAtLeast(int minGroup) const;

  // Every group at once, for callers that look at all taps of a board.
  StarGroups findGroups() const;
  void removeGroup(const StarGroups& groups, int group);  // clears its cells, no settling

  // Faults a stored board can have.
  bool hasFloatingStar() const;     // an empty cell below a star in the same column
  bool hasInnerEmptyColumn() const;  // an empty column between two that hold stars
  int colourCount() const;           // number of distinct colours present

  const std::array<int, kCells>& cells() const { return cells_; }
  bool operator==(const StarBoardModel&) const = default;

 private:
  void settleRecording(std::vector<StarMove>* moves);

  std::array<int, kCells> cells_;
};
