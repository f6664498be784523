#pragma once
// The puzzle being played, shared by the sudoku scene and its singletons: the
// working grid the player edits, the stored answer and the level number.
#include <vector>

namespace sudu {
struct Kind;
}

struct SuduCell {
  int value = 0;         // 0 = empty
  bool given = false;    // part of the starting position, cannot be edited
  bool flagged = false;  // entered in pencil mode
};

class GlobalFather {
 public:
  explicit GlobalFather(int n);
  virtual ~GlobalFather() = default;
  GlobalFather(const GlobalFather&) = delete;
  GlobalFather& operator=(const GlobalFather&) = delete;

  // Fill the kind's level -> answer / question maps.
  virtual void ans_mapInster() {}
  virtual void que_mapInster() {}
  // Copy the answer / question of the level in "sudu_present_level".
  virtual void createAnswer() {}
  virtual void createQuestion() {}
  // createAnswer() then createQuestion().
  virtual void createSudoku() {}

  // The kind of board held, or null for the bare base.
  virtual const sudu::Kind* kind() const { return nullptr; }

  int size() const { return n_; }
  int level() const { return level_; }
  // False after a load found no puzzle for the level: the grids are then empty.
  bool hasPuzzle() const { return hasPuzzle_; }

  // n * n cells, index row * n + column. The scene writes the player's entries here.
  std::vector<SuduCell>& grid() { return grid_; }
  const std::vector<SuduCell>& grid() const { return grid_; }
  // n * n digits of the stored solution (all 0 when no puzzle is loaded).
  const std::vector<int>& answer() const { return answer_; }

  // The working values alone, in the shape the rules take.
  std::vector<int> values() const;
  // True when cell (r, c) of the working grid repeats a digit of its row,
  // column, box or (X) diagonal; false for an empty cell or one off the board.
  bool cellConflicts(int r, int c) const;
  // Clears every pencil mark (on creation and when pencil mode ends).
  void clearFlags();

 protected:
  int n_;
  std::vector<SuduCell> grid_;
  std::vector<int> answer_;
  int level_ = 0;
  bool hasPuzzle_ = false;
};
