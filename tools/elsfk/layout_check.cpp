/*
 * Reads the layout text into sections with a list of problem texts, and judges single layouts by
 * play rules and a difficulty count. checkLayoutFile goes line by line, then checks the rows of
 * the sections it kept, then looks for entries no section supplies; a problem is noted and the
 * reading goes on. The limits for these steps come from kRules. playProblems and measureLayout
 * take bare rows and report no format faults, so rows from a file need the format check as well.
 */
#include "tools/elsfk/layout_check.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace elsfk_tools {
namespace {

// rulesOf indexes this table with the Mode value, so the entries must stand in the order of the
// enum.
const std::vector<ModeRules> kRules = {
    {Mode::Level, "level", 80, 2, 13, true, 10},
    {Mode::Endgame, "endgame", 20, 4, 12, false, 5},
    {Mode::Challenge, "challenge", 15, 4, 6, false, 3},
};

std::string where(const Section& s) {
  return std::string("[") + rulesOf(s.mode).name + " " + std::to_string(s.number) + "]";
}

// Accepts a bracketed mode word, one space and a whole number: "[level 12]" gives Level and 12,
// while "[level 12x]" fails because the digits must run to the bracket. mode and number may
// already be overwritten when it returns false. The range is left to the caller, so "[level -1]"
// parses.
bool parseHeader(std::string_view line, Mode& mode, int& number) {
  if (line.size() < 4 || line.front() != '[' || line.back() != ']') return false;
  std::string_view inner = line.substr(1, line.size() - 2);
  size_t space = inner.find(' ');
  if (space == std::string_view::npos) return false;
  std::string_view word = inner.substr(0, space);
  std::string_view digits = inner.substr(space + 1);
  bool known = false;
  for (const ModeRules& r : kRules) {
    if (word == r.name) {
      mode = r.mode;
      known = true;
    }
  }
  if (!known || digits.empty()) return false;
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return err == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

const ModeRules& rulesOf(Mode mode) { return kRules[static_cast<size_t>(mode)]; }

const std::vector<Mode>& allModes() {
  static const std::vector<Mode> modes = {Mode::Level, Mode::Endgame, Mode::Challenge};
  return modes;
}

// Searches in file order, so a repeated header yields its first section. The pointer holds only
// until sections changes.
const Section* LayoutFileCheck::find(Mode mode, int number) const {
  for (const Section& s : sections) {
    if (s.mode == mode && s.number == number) return &s;
  }
  return nullptr;
}

LayoutFileCheck checkLayoutFile(std::string_view text) {
  LayoutFileCheck out;
  Section* open = nullptr;
  bool skipping = false;  // the rows of a bad header
  // Lines are split here, not by eng::forEachLine: this reading keeps a '\r', so a
  // CRLF file is reported rather than forgiven as the game's loader forgives it.
  int lineNo = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      Section s;
      s.line = lineNo;
      if (!parseHeader(line, s.mode, s.number)) {
        out.problems.push_back("line " + std::to_string(lineNo) + ": bad header " + std::string(line));
        open = nullptr;
        skipping = true;
        continue;
      }
      const ModeRules& r = rulesOf(s.mode);
      if (s.number < 1 || s.number > r.entries) {
        out.problems.push_back("line " + std::to_string(lineNo) + ": " + where(s) +
                               " is outside 1.." + std::to_string(r.entries));
      }
      // Looked up before the push below, or the section would find itself. A repeated or
      // out-of-range section is still kept, so its rows are checked too.
      if (out.find(s.mode, s.number)) {
        out.problems.push_back("line " + std::to_string(lineNo) + ": " + where(s) + " repeats");
      }
      out.sections.push_back(std::move(s));
      // Taken anew after each push, since a growing vector may move its elements and leave the old
      // pointer dangling.
      open = &out.sections.back();
      skipping = false;
      continue;
    }
    if (skipping) continue;
    if (!open) {
      out.problems.push_back("line " + std::to_string(lineNo) + ": row outside a section");
      continue;
    }
    open->rows.emplace_back(line);
  }

  for (const Section& s : out.sections) {
    const ModeRules& r = rulesOf(s.mode);
    int count = static_cast<int>(s.rows.size());
    if (count < r.minRows || count > r.maxRows) {
      out.problems.push_back(where(s) + " has " + std::to_string(count) + " rows, not " +
                             std::to_string(r.minRows) + ".." + std::to_string(r.maxRows));
    }
    for (size_t i = 0; i < s.rows.size(); ++i) {
      const std::string& row = s.rows[i];
      std::string at = where(s) + " row " + std::to_string(i);
      if (row.size() != 10) {
        out.problems.push_back(at + " is " + std::to_string(row.size()) + " characters wide");
      }
      for (char c : row) {
        if (c == '0' || c == '1' || (c == '2' && r.specials)) continue;
        out.problems.push_back(at + " holds '" + std::string(1, c) + "'");
        break;
      }
    }
  }
  for (const ModeRules& r : kRules) {
    for (int n = 1; n <= r.entries; ++n) {
      if (!out.find(r.mode, n)) {
        out.problems.push_back(std::string("no [") + r.name + " " + std::to_string(n) + "]");
      }
    }
  }
  return out;
}

const std::vector<FixedLayout>& fixedLayouts() {
  // Built once and never changed, so the pointers fixedLayout hands out stay valid while the
  // program runs.
  static const std::vector<FixedLayout> fixed = {
      {Mode::Level, 1, {"0000000000", "1111001111", "0000000000", "0001111000"}},
      {Mode::Level, 6, {"0000000000", "1111001111", "0000000000", "0001111000", "0002002000"}},
      {Mode::Level, 16, {"0002222000", "0000220000", "0000220000", "0000220000"}},
      {Mode::Endgame,
       1,
       {"0000111000", "0000010000", "0000010000", "0000010000", "0000110000", "0000010000"}},
      {Mode::Endgame,
       20,
       {"0000000000", "0000111000", "0001111100", "0010000010", "0010101010", "0010000010"}},
      {Mode::Challenge,
       1,
       {"0111111110", "0011111100", "0011111100", "0001111000", "0001111000"}},
      {Mode::Challenge, 2, {"1111111111", "1100000011", "1100000011", "1100000011"}},
      {Mode::Challenge,
       15,
       {"0101101110", "0101101110", "0101101110", "0101101110", "0001101110", "0000001110"}},
  };
  return fixed;
}

const Rows* fixedLayout(Mode mode, int number) {
  for (const FixedLayout& f : fixedLayouts()) {
    if (f.mode == mode && f.number == number) return &f.rows;
  }
  return nullptr;
}

// A fixed layout is let off the full-row rule only, and only when the rows match it exactly:
// change any cell of challenge 2 above its full bottom row and that row is reported. Without rows
// the one text is the missing block; rows of nothing but '0' also get the empty top row.
std::vector<std::string> playProblems(Mode mode, int number, const Rows& rows) {
  std::vector<std::string> out;
  const Rows* fixed = fixedLayout(mode, number);
  const bool asFixed = fixed && *fixed == rows;
  bool anyBlock = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string& row = rows[i];
    bool full = row.size() == 10 && row.find('0') == std::string::npos;
    if (full && !asFixed) out.push_back("row " + std::to_string(i) + " is full");
    if (row.find_first_not_of('0') != std::string::npos) anyBlock = true;
  }
  if (!anyBlock) out.push_back("holds no block");
  if (!rows.empty() && rows.back().find_first_not_of('0') == std::string::npos) {
    out.push_back("its top row is empty");
  }
  return out;
}

// Two rows, "1101111111" at the bottom and "0011111111" on top, give rows 2 and blocks 17. The gap
// in the bottom row has a block above it and blocks on both sides, so it is covered and sealed;
// the two empty cells on top are open but too wide for a well. The difficulty is 2 + 0 + 1 + 1 + 0
// = 4.
LayoutMeasure measureLayout(const Rows& rows) {
  LayoutMeasure m;
  const int h = static_cast<int>(rows.size());
  m.rows = h;
  auto filled = [&](int r, int c) {
    if (c < 0 || c >= 10) return true;  // the walls
    const std::string& row = rows[static_cast<size_t>(r)];
    return c < static_cast<int>(row.size()) && row[static_cast<size_t>(c)] != '0';
  };
  // Open space: flood from the row above the stack through empty cells.
  std::vector<std::vector<bool>> open(static_cast<size_t>(h), std::vector<bool>(10, false));
  std::vector<std::pair<int, int>> todo;
  for (int c = 0; c < 10; ++c) {
    if (h > 0 && !filled(h - 1, c)) todo.push_back({h - 1, c});
  }
  while (!todo.empty()) {
    auto [r, c] = todo.back();
    todo.pop_back();
    // The bounds come before filled, which indexes rows by r. The open test ends the flood, as a
    // cell spreads only once.
    if (r < 0 || r >= h || c < 0 || c >= 10 || filled(r, c) || open[r][c]) continue;
    open[r][c] = true;
    todo.push_back({r - 1, c});
    todo.push_back({r + 1, c});
    todo.push_back({r, c - 1});
    todo.push_back({r, c + 1});
  }
  for (int c = 0; c < 10; ++c) {
    bool blockAbove = false;
    for (int r = h - 1; r >= 0; --r) {
      if (filled(r, c)) {
        ++m.blocks;
        if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '2') ++m.specials;
        blockAbove = true;
        continue;
      }
      // A covered cell is not also a well. Wells count by the cell, so an open gap three deep
      // between filled sides adds 3.
      if (blockAbove) {
        ++m.covered;
        if (!open[r][c]) ++m.sealed;
      } else if (filled(r, c - 1) && filled(r, c + 1)) {
        ++m.wells;
      }
    }
  }
  return m;
}

// Challenge has 15 entries in bands of 3, which gives 5 means. A missing entry is left out of its
// band's mean, and a band with none yields 0.0 instead of being dropped, so the index still tells
// the band.
std::vector<double> bandDifficulties(const LayoutFileCheck& file, Mode mode) {
  const ModeRules& r = rulesOf(mode);
  std::vector<double> bands;
  for (int first = 1; first <= r.entries; first += r.bandSize) {
    double sum = 0;
    int n = 0;
    for (int k = first; k < first + r.bandSize && k <= r.entries; ++k) {
      if (const Section* s = file.find(mode, k)) {
        sum += measureLayout(s->rows).difficulty();
        ++n;
      }
    }
    bands.push_back(n ? sum / n : 0.0);
  }
  return bands;
}

}  // namespace elsfk_tools
