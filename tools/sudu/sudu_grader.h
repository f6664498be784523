#pragma once
// Logical solver that measures how hard a puzzle is for a person: it always
// takes the simplest deduction that makes progress and adds up what each costs.
// A single costs more when fewer than three are on the board at that moment,
// because the player has to search longer to find one. When no technique
// applies it places one cell from the proven solution (a trial), the most
// expensive step.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "sudu/sudu_kind.h"

namespace sudu {

// From the easiest to the hardest; a step always uses the first that applies.
enum class Technique {
  FullHouse,         // the last empty cell of a house
  HiddenSingleBox,   // a digit has one place left in a box
  HiddenSingleLine,  // ... in a row, a column or a diagonal
  NakedSingle,       // a cell has one digit left
  LockedCandidates,  // a digit's places in a house all lie in a second house
  NakedPair,
  HiddenPair,
  NakedTriple,
  HiddenTriple,
  XWing,             // a digit's places in two rows (columns) share two columns (rows)
  Trial,             // nothing above applies: a cell is guessed
};
constexpr int kTechniqueCount = 11;

const char* techniqueName(Technique t);
int techniqueCost(Technique t);

struct Grade {
  bool unique = false;  // the question has exactly one solution (else nothing is graded)
  // Every deduction agreed with the solution; false would mean a faulty technique.
  bool sound = false;
  int score = 0;        // sum of the costs of every step taken
  Technique hardest = Technique::FullHouse;
  std::array<int, kTechniqueCount> uses{};  // steps taken per technique
};

Grade gradePuzzle(const Kind& kind, std::span<const int> question);

}  // namespace sudu
