#pragma once
// The pre-filled board layouts of the three layout modes, as stored in one text
// file: sections "[level N]", "[endgame N]", "[challenge N]", each followed by
// its row strings, bottom row first, ten characters per row ('0' empty, '1' a
// block, '2' a special block). Blank lines and lines starting with '#' are ignored.
#include <map>
#include <string>
#include <string_view>
#include <vector>

using ElsfkLayout = std::vector<std::string>;  // bottom row first
using ElsfkLayoutTable = std::map<int, ElsfkLayout>;

enum class ElsfkLayoutMode { Level, Endgame, Challenge };

// What a section of each mode may hold.
struct ElsfkLayoutRules {
  const char* name;  // the word in the section header
  int entries;       // numbers 1..entries
  int minRows;
  int maxRows;
  bool specials;  // whether '2' cells are allowed
};
const ElsfkLayoutRules& elsfkLayoutRules(ElsfkLayoutMode mode);

constexpr int kElsfkLayoutWidth = 10;

// Why the sections of one mode were left out, by number ("line 12: ...").
using ElsfkLayoutRefusals = std::map<int, std::string>;

struct ElsfkLayoutFile {
  ElsfkLayoutTable level;
  ElsfkLayoutTable endgame;
  ElsfkLayoutTable challenge;
  ElsfkLayoutRefusals levelRefused;
  ElsfkLayoutRefusals endgameRefused;
  ElsfkLayoutRefusals challengeRefused;
  const ElsfkLayoutTable& table(ElsfkLayoutMode mode) const;
  const ElsfkLayoutRefusals& refused(ElsfkLayoutMode mode) const;
};

// Keeps every well-formed section. A section of a valid number that is malformed
// (a row of the wrong length or with a character its mode does not allow, too
// few or too many rows) is left out whole and listed with its reason, for the
// one who fills that mode to report with its fallback. What belongs to no entry
// (an unknown header, a number out of range, a repeated number, rows before the
// first header) is logged here, one line each, naming `source` and the line.
ElsfkLayoutFile parseElsfkLayoutFile(std::string_view text, const std::string& source);
