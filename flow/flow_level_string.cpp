/*
 * Reads stored level text into ball pairs and writes pairs back as text. parseLevelString walks
 * the text with one position that readCell moves on, checking the form of every pair first and the
 * cells against the board in a second pass. A refusal passes its reason through fail and drops the
 * pairs gathered so far.
 */
#include "flow/flow_level_string.h"

#include <cstdio>

namespace flow {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns false so that readCell can report and refuse in one statement; a caller that wants no
// reason passes null.
bool fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

// One number of one or two digits at pos; pos moves past it.
bool readCell(std::string_view text, size_t& pos, int& out, std::string* why) {
  size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  // The whole run of digits is consumed before its length is judged, so "123" is refused as one
  // number and not read as 12 with a stray 3.
  size_t digits = pos - start;
  char buf[96];
  if (digits == 0) {
    if (pos < text.size()) {
      std::snprintf(buf, sizeof buf, "a number is expected at character %zu, found '%c'", pos + 1,
                    text[pos]);
    } else {
      std::snprintf(buf, sizeof buf, "the text ends where a number is expected");
    }
    return fail(why, buf);
  }
  if (digits > 2) {
    std::snprintf(buf, sizeof buf, "number of %zu digits at character %zu", digits, start + 1);
    return fail(why, buf);
  }
  // A leading zero is accepted: "07" gives 0 * 10 + 7 = 7, the same cell as "7".
  out = text[start] - '0';
  if (digits == 2) out = out * 10 + (text[start + 1] - '0');
  return true;
}

}  // namespace

std::optional<std::vector<FlowPair>> parseLevelString(std::string_view text, int cellCount,
                                                      std::string* why) {
  std::vector<FlowPair> pairs;
  if (text.empty()) return pairs;
  char buf[96];
  size_t pos = 0;
  while (true) {
    FlowPair pair{};
    if (!readCell(text, pos, pair[0], why)) return std::nullopt;
    if (pos >= text.size() || text[pos] != ',') {
      std::snprintf(buf, sizeof buf, "a ',' is expected at character %zu", pos + 1);
      fail(why, buf);
      return std::nullopt;
    }
    ++pos;
    if (!readCell(text, pos, pair[1], why)) return std::nullopt;
    // Tested before the push, so the ninth pair is kept and a tenth is refused.
    if (static_cast<int>(pairs.size()) == kMaxPairs) {
      std::snprintf(buf, sizeof buf, "more than %d pairs", kMaxPairs);
      fail(why, buf);
      return std::nullopt;
    }
    pairs.push_back(pair);
    // The only successful way out of the loop. After a trailing ';' the loop goes round again and
    // readCell refuses the text for ending too soon.
    if (pos == text.size()) break;
    if (text[pos] != ';') {
      std::snprintf(buf, sizeof buf, "a ';' is expected at character %zu", pos + 1);
      fail(why, buf);
      return std::nullopt;
    }
    ++pos;
  }
  std::vector<char> used(static_cast<size_t>(cellCount > 0 ? cellCount : 0), 0);
  for (const FlowPair& pair : pairs) {
    for (int cell : pair) {
      // Guards the lookup in used; with a cellCount of zero or less the table is empty and every
      // cell is refused here.
      if (cell >= cellCount) {
        std::snprintf(buf, sizeof buf, "cell %d is off a board of %d cells", cell, cellCount);
        fail(why, buf);
        return std::nullopt;
      }
      // Catches a repeat within one pair, such as "8,8", as well as between two pairs.
      if (used[static_cast<size_t>(cell)]) {
        std::snprintf(buf, sizeof buf, "cell %d holds two balls", cell);
        fail(why, buf);
        return std::nullopt;
      }
      used[static_cast<size_t>(cell)] = 1;
    }
  }
  return pairs;
}

std::string formatLevelString(const std::vector<FlowPair>& pairs) {
  std::string out;
  for (const FlowPair& pair : pairs) {
    if (!out.empty()) out += ';';
    out += std::to_string(pair[0]);
    out += ',';
    out += std::to_string(pair[1]);
  }
  return out;
}

}  // namespace flow
