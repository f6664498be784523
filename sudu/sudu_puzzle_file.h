#pragma once
// The stored catalogue of one kind: one line per level, "LEVEL ANSWER QUESTION",
// each grid n*n digits in row-major order, 0 for an empty question cell.
// Lines are checked before anything is kept: a bad line is refused whole.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sudu/sudu_kind.h"

namespace sudu {

using SuduGrid = std::vector<int>;

struct PuzzleRecord {
  int level = 0;
  SuduGrid answer;
  SuduGrid question;
};

struct PuzzleLine {
  int level = 0;  // 0 when the line names no usable level
  std::optional<PuzzleRecord> puzzle;
  std::string error;  // why the line was refused; empty when it was kept
};

// Checks one line (without its newline): three fields, a level number from 1,
// an answer of n*n digits 1..n that is a complete solution under the kind's
// rules, and a question of n*n digits 0..n whose non-zero cells equal the answer.
PuzzleLine parsePuzzleLine(const Kind& kind, std::string_view line);

struct PuzzleTable {
  std::map<int, PuzzleRecord> puzzles;  // by level
  std::map<int, std::string> refused;   // level -> why its line was refused
  // Lines that name no usable level, or repeat a level already read; the first
  // line of a level is the one kept.
  std::vector<std::string> problems;
};

// Reads a whole catalogue text; blank lines are skipped, "\r\n" endings allowed.
PuzzleTable parsePuzzleTable(const Kind& kind, std::string_view text);

// The line a record is stored as (no newline).
std::string formatPuzzleLine(const PuzzleRecord& record);

}  // namespace sudu
