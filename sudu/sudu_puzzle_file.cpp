/*
 * Turns catalogue text into checked puzzle records and a record back into its line.
 * parsePuzzleTable() walks the lines and hands each to parsePuzzleLine(), which splits it, reads
 * the level, then both grids, and tests them against the rules. The level is settled first so that
 * a later failure can be filed under it; a line without a usable level can only be reported by
 * line number.
 */
#include "sudu/sudu_puzzle_file.h"

#include <cstdio>

#include "engine/files.h"
#include "sudu/sudu_rules.h"

namespace sudu {
namespace {

// Six digits keep the level at or below 999999, so the sum in parsePuzzleLine() cannot overflow an
// int.
constexpr size_t kMaxLevelDigits = 6;

// The fields are views into the line and are valid only as long as its text is. Runs of blanks
// count as one separator.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // The two are equal when only trailing blanks were left, which would otherwise add an empty
    // field.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

// Reads a grid of n*n digits in [low, n]; returns an error text or "".
std::string readGrid(const Kind& k, std::string_view text, int low, const char* what,
                     SuduGrid& out) {
  char buf[96];
  // Checked first because the loop below indexes the text up to k.cells(): 16 characters for four,
  // 81 for nine.
  if (text.size() != static_cast<size_t>(k.cells())) {
    std::snprintf(buf, sizeof buf, "%s has %zu digits, not %d", what, text.size(), k.cells());
    return buf;
  }
  out.assign(k.cells(), 0);
  for (int i = 0; i < k.cells(); ++i) {
    const char ch = text[i];
    if (ch < '0' || ch > '9') {
      std::snprintf(buf, sizeof buf, "%s cell %d is not a digit", what, i);
      return buf;
    }
    const int v = ch - '0';
    if (v < low || v > k.n) {
      std::snprintf(buf, sizeof buf, "%s cell %d holds %d, outside %d-%d", what, i, v, low, k.n);
      return buf;
    }
    // On a later error the grid stays partly filled, so a caller must drop it when an error text
    // comes back.
    out[i] = v;
  }
  return "";
}

}  // namespace

PuzzleLine parsePuzzleLine(const Kind& k, std::string_view line) {
  PuzzleLine result;
  const std::vector<std::string_view> fields = splitFields(line);
  if (fields.empty()) {
    result.error = "expected LEVEL ANSWER QUESTION, found 0 fields";
    return result;
  }
  const std::string_view levelText = fields[0];
  if (levelText.size() > kMaxLevelDigits) {
    result.error = "level number is too long";
    return result;
  }
  int level = 0;
  for (char ch : levelText) {
    if (ch < '0' || ch > '9') {
      result.error = "level number is not a number";
      return result;
    }
    // "12" goes 0, 1, 12; leading zeros are accepted, so "0012" is level 12 as well.
    level = level * 10 + (ch - '0');
  }
  if (level < 1) {
    result.error = "level number must be 1 or more";
    return result;
  }
  // From here on the line is refused as this level's.
  result.level = level;
  if (fields.size() != 3) {
    result.error = "expected LEVEL ANSWER QUESTION, found " + std::to_string(fields.size()) +
                   " fields";
    return result;
  }

  PuzzleRecord record;
  record.level = level;
  // An answer cell must be filled, hence the lower bound 1; the question below allows 0 for an
  // empty cell.
  if (std::string e = readGrid(k, fields[1], 1, "answer", record.answer); !e.empty()) {
    result.error = e;
    return result;
  }
  if (std::string e = readGrid(k, fields[2], 0, "question", record.question); !e.empty()) {
    result.error = e;
    return result;
  }
  // Runs only after the digits were checked, and before the question is compared with this answer.
  if (!isCompleteSolution(k, record.answer)) {
    result.error = "answer breaks the rules of the kind";
    return result;
  }
  for (int i = 0; i < k.cells(); ++i) {
    if (record.question[i] != 0 && record.question[i] != record.answer[i]) {
      result.error = "question cell " + std::to_string(i) + " disagrees with the answer";
      return result;
    }
  }
  result.puzzle = std::move(record);
  return result;
}

PuzzleTable parsePuzzleTable(const Kind& k, std::string_view text) {
  PuzzleTable table;
  eng::forEachLine(text, [&](int lineNo, std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) return;

    PuzzleLine parsed = parsePuzzleLine(k, line);
    const std::string where = "line " + std::to_string(lineNo);
    if (parsed.level == 0) {
      table.problems.push_back(where + ": " + parsed.error);
      return;
    }
    // A refused level counts as read too: if the first line of level 7 is bad, a correct second
    // one is still reported as a repeat and not used.
    if (table.puzzles.count(parsed.level) || table.refused.count(parsed.level)) {
      table.problems.push_back(where + ": level " + std::to_string(parsed.level) +
                               " repeats an earlier line");
      return;
    }
    if (parsed.puzzle) {
      table.puzzles.emplace(parsed.level, std::move(*parsed.puzzle));
    } else {
      table.refused.emplace(parsed.level, where + ": " + parsed.error);
    }
  });
  return table;
}

// Each value becomes one character, so this holds only for values 0 to 9. The record is not
// checked here.
std::string formatPuzzleLine(const PuzzleRecord& record) {
  std::string line = std::to_string(record.level);
  line += ' ';
  for (int v : record.answer) line += static_cast<char>('0' + v);
  line += ' ';
  for (int v : record.question) line += static_cast<char>('0' + v);
  return line;
}

}  // namespace sudu
