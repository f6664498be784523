/*
 * Reads level boards from text into a map and turns a stored table into a playable board. A line
 * passes through parseLine, which checks its number and all its cells before anything reaches the
 * map, so a board goes in whole or not at all. Refused lines are gathered during the walk and
 * logged together at its end. Lookup by level then builds a fresh StarBoardModel from the stored
 * values.
 */
#include "star/star_level_table.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/files.h"
#include "engine/log.h"

namespace {

bool isSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool validCellValue(int v) { return (v >= 0 && v <= 4) || v == kStarLevelEmptyCell; }

// Parses "LEVEL DIGITS"; on failure names the fault in `why` (a fixed text).
bool parseLine(std::string_view line, int& level, std::vector<int>& values, const char*& why) {
  size_t at = 0;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
  // The number must end at a blank or at the end of the line, so "12x" is refused rather than read
  // as level 12.
  if (at == 0 || (at < line.size() && !isSpace(line[at]))) {
    why = "no level number";
    return false;
  }
  if (at == line.size()) {
    why = "no cells after the level number";
    return false;
  }
  level = 0;
  // Stopping once the value passes 75 keeps a long run of digits from overflowing the int: "99999"
  // stops at 99 and is then out of range.
  for (size_t i = 0; i < at && level <= kStarLevelCount; ++i) level = level * 10 + (line[i] - '0');
  if (level < 1 || level > kStarLevelCount) {
    why = "level number out of range";
    return false;
  }
  values.clear();
  for (char ch : trim(line.substr(at))) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) {
      why = "not a digit";
      return false;
    }
    const int v = ch - '0';
    if (!validCellValue(v)) {
      why = "cell value not 0-4 or 6";
      return false;
    }
    values.push_back(v);
  }
  if (values.size() != static_cast<size_t>(StarBoardModel::kCells)) {
    why = "not 100 cells";
    return false;
  }
  return true;
}

}  // namespace

int parseStarLevelBoards(std::string_view text, StarLevelBoards& boards, const std::string& source) {
  int added = 0;
  std::set<int> inThisText;
  std::vector<std::string> refused;
  eng::forEachLine(text, [&](int lineNumber, std::string_view raw) {
    const std::string_view line = trim(raw);
    if (line.empty()) return;
    int level = 0;
    std::vector<int> values;
    const char* why = "";
    if (!parseLine(line, level, values, why)) {
      refused.push_back("line " + std::to_string(lineNumber) + ": " + why);
      return;
    }
    // Only a line that parsed claims its number, so a good line can follow a refused one for the
    // same level. The set covers this text alone, which keeps boards from an earlier load from
    // counting as given twice.
    if (!inThisText.insert(level).second) {
      refused.push_back("line " + std::to_string(lineNumber) + ": level " + std::to_string(level) + " given twice");
      return;
    }
    // A board loaded earlier stays; loading again is not a fault.
    if (boards.emplace(level, std::move(values)).second) ++added;
  });
  eng::logRefusedLines("star levels", source, refused);
  return added;
}

int loadStarLevelBoards(StarLevelBoards& boards, const std::string& assetFile) {
  const auto text = eng::readAsset(assetFile);
  if (!text) return 0;
  return parseStarLevelBoards(*text, boards, assetFile);
}

StarBoardModel starBoardFromLevel(const std::vector<int>& values) {
  StarBoardModel board;
  const int count = std::min<int>(static_cast<int>(values.size()), StarBoardModel::kCells);
  for (int i = 0; i < count; ++i) {
    if (values[i] != kStarLevelEmptyCell) {
      // Index 37 is column 3, row 7.
      board.setStar(i / StarBoardModel::kSide, i % StarBoardModel::kSide, values[i]);
    }
  }
  return board;
}

std::optional<StarBoardModel> starLevelBoard(const StarLevelBoards& boards, int level) {
  const auto found = boards.find(level);
  if (found == boards.end()) {
    eng::log("star levels: no board for level %d", level);
    return std::nullopt;
  }
  return starBoardFromLevel(found->second);
}
