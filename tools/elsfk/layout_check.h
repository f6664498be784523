#pragma once
// Checks for the falling-blocks layout file, written apart from the game's loader
// so that the shipped file is proven by a second reading: the format, the play
// rules every layout keeps, and the difficulty measure.
#include <string>
#include <string_view>
#include <vector>

namespace elsfk_tools {

enum class Mode { Level, Endgame, Challenge };

struct ModeRules {
  Mode mode;
  const char* name;  // section word
  int entries;
  int minRows;
  int maxRows;
  bool specials;
  int bandSize;  // entries per difficulty band
};
const ModeRules& rulesOf(Mode mode);
const std::vector<Mode>& allModes();

using Rows = std::vector<std::string>;  // bottom row first, leftmost column first

struct Section {
  Mode mode = Mode::Level;
  int number = 0;
  Rows rows;
  int line = 0;  // of the header
};

struct LayoutFileCheck {
  std::vector<Section> sections;     // in file order, as written
  std::vector<std::string> problems; // anything not in the expected shape
  const Section* find(Mode mode, int number) const;
};

// Reads the whole file and lists every problem of format: unknown or repeated
// headers, numbers out of range, missing sections, rows of the wrong width or
// with characters the mode does not allow, row counts outside the mode's range.
LayoutFileCheck checkLayoutFile(std::string_view text);

// The layouts the product fixes, bottom row first (they ship exactly so).
struct FixedLayout {
  Mode mode;
  int number;
  Rows rows;
};
const std::vector<FixedLayout>& fixedLayouts();
const Rows* fixedLayout(Mode mode, int number);

// Play rules a layout keeps beyond its format: no full row (a full row would be
// removed by the first lock; the product's challenge 2 is the one layout that
// opens with one), a block in its top row (its row count is its height), and
// blocks in every layout. Returns one text per broken rule.
std::vector<std::string> playProblems(Mode mode, int number, const Rows& rows);

// Static difficulty of a layout.
//  covered: empty cells with a block above them in their column, which a piece
//           dropped straight down cannot reach;
//  sealed:  covered cells not joined to the open space above the stack through
//           empty cells, so not even a piece slid under an overhang reaches them;
//           only removing rows above opens them;
//  wells:   open empty cells walled in left and right (block or wall), where in
//           practice only the long piece fits.
// difficulty = rows + specials + covered + sealed + wells (a sealed cell weighs
// twice, once as covered and once as sealed).
struct LayoutMeasure {
  int rows = 0;
  int blocks = 0;
  int specials = 0;
  int covered = 0;
  int sealed = 0;
  int wells = 0;
  int difficulty() const { return rows + specials + covered + sealed + wells; }
};
LayoutMeasure measureLayout(const Rows& rows);

// Mean difficulty of each band of a mode (entries 1..bandSize, then the next, ...).
std::vector<double> bandDifficulties(const LayoutFileCheck& file, Mode mode);

}  // namespace elsfk_tools
