/*
 * Turns the text of a layout file into rows and refusal reasons, kept apart by mode. The lines run
 * through one Parser: a header closes the section before it and opens the next, and the rows
 * between gather in rows_. The row count can be judged only when a section closes, so the end of
 * the text has to close the last one too. open_ says that a header has been seen, bad_ that the
 * current section is already given up. The limits and header words come from one rules table.
 */
#include "elsfk/elsfk_layout_file.h"

#include <charconv>
#include <optional>

#include "engine/files.h"
#include "engine/log.h"

namespace {

// Indexed by the numeric value of ElsfkLayoutMode, so the order here must follow the enum: Level,
// Endgame, Challenge.
constexpr ElsfkLayoutRules kRules[] = {
    {"level", 80, 2, 13, true},
    {"endgame", 20, 4, 12, false},
    {"challenge", 15, 4, 6, false},
};
constexpr ElsfkLayoutMode kModes[] = {ElsfkLayoutMode::Level, ElsfkLayoutMode::Endgame,
                                      ElsfkLayoutMode::Challenge};

// A template, so that one switch serves both the parser's writable file and the const accessors;
// the table comes back const exactly when the file is.
template <class File>
auto& tableOf(File& file, ElsfkLayoutMode mode) {
  switch (mode) {
    case ElsfkLayoutMode::Endgame: return file.endgame;
    case ElsfkLayoutMode::Challenge: return file.challenge;
    case ElsfkLayoutMode::Level: break;
  }
  return file.level;
}

template <class File>
auto& refusedOf(File& file, ElsfkLayoutMode mode) {
  switch (mode) {
    case ElsfkLayoutMode::Endgame: return file.endgameRefused;
    case ElsfkLayoutMode::Challenge: return file.challengeRefused;
    case ElsfkLayoutMode::Level: break;
  }
  return file.levelRefused;
}

struct Header {
  ElsfkLayoutMode mode;
  int number;
};

// "[word N]" with a known word; the number is checked by the caller.
std::optional<Header> parseHeader(std::string_view line, std::string& why) {
  // With at least two characters, size() - 2 below cannot wrap. "[]" passes this test and fails at
  // the missing space.
  if (line.size() < 2 || line.back() != ']') {
    why = "a header must look like [level 3]";
    return std::nullopt;
  }
  std::string_view inner = line.substr(1, line.size() - 2);
  size_t space = inner.find(' ');
  if (space == std::string_view::npos) {
    why = "a header must look like [level 3]";
    return std::nullopt;
  }
  std::string_view word = inner.substr(0, space);
  std::string_view digits = inner.substr(space + 1);
  std::optional<ElsfkLayoutMode> mode;
  for (ElsfkLayoutMode m : kModes) {
    if (word == elsfkLayoutRules(m).name) mode = m;
  }
  if (!mode) {
    why = "unknown section kind";
    return std::nullopt;
  }
  int number = 0;
  // from_chars stops at the first character it cannot use, so the end must be compared too:
  // "[level 3x]" stops at the x and is refused. "[level -4]" does parse, and fails the caller's
  // range check.
  auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || err != std::errc() || end != digits.data() + digits.size()) {
    why = "the section number is not a number";
    return std::nullopt;
  }
  return Header{*mode, number};
}

// Why the row cannot be part of a layout of this mode, or empty when it can.
std::string rowProblem(std::string_view row, const ElsfkLayoutRules& rules) {
  if (row.size() != static_cast<size_t>(kElsfkLayoutWidth)) {
    return "a row has " + std::to_string(row.size()) + " characters instead of " +
           std::to_string(kElsfkLayoutWidth);
  }
  for (char c : row) {
    if (c == '0' || c == '1' || (c == '2' && rules.specials)) continue;
    if (c == '2') return "special blocks ('2') are not allowed in this mode";
    return "a row holds a character other than '0', '1' or '2'";
  }
  return {};
}

class Parser {
 public:
  explicit Parser(const std::string& source) : source_(source) {}

  ElsfkLayoutFile run(std::string_view text) {
    eng::forEachLine(text, [this](int lineNo, std::string_view line) {
      lineNo_ = lineNo;
      take(line);
    });
    finishSection();
    // file_ is a member, so only an explicit move avoids copying the tables. It leaves the parser
    // spent: one run for each Parser.
    return std::move(file_);
  }

 private:
  void take(std::string_view line) {
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '[') {
      finishSection();
      openSection(line);
      return;
    }
    if (!open_) {
      if (!strayReported_) {
        eng::log("elsfk layouts %s:%d: rows outside any section are ignored", source_.c_str(),
                 lineNo_);
        strayReported_ = true;
      }
      return;
    }
    // Further rows of a section already given up are dropped unread, so the first reason is the
    // one that stays.
    if (bad_) return;
    std::string why = rowProblem(line, elsfkLayoutRules(mode_));
    if (!why.empty()) {
      refuse(lineNo_, why);
      return;
    }
    rows_.emplace_back(line);
  }

  // The section state is reset before the header is parsed, and label_ is set early because skip()
  // prints it. number_ stays 0 until the header has passed its checks, and a failing path sets
  // bad_, so 0 never becomes a table key.
  void openSection(std::string_view line) {
    open_ = true;
    bad_ = false;
    number_ = 0;
    rows_.clear();
    headerLine_ = lineNo_;
    label_ = std::string(line);
    std::string why;
    std::optional<Header> header = parseHeader(line, why);
    if (!header) {
      skip(why);
      return;
    }
    mode_ = header->mode;
    const ElsfkLayoutRules& rules = elsfkLayoutRules(mode_);
    if (header->number < 1 || header->number > rules.entries) {
      skip("the number is outside 1.." + std::to_string(rules.entries));
      return;
    }
    if (tableOf(file_, mode_).count(header->number) || refusedOf(file_, mode_).count(header->number)) {
      // The first section of a number decides, even when it was left out.
      skip("repeats an earlier section");
      return;
    }
    number_ = header->number;
  }

  // Does nothing before the first header or for a section already given up. A wrong row count has
  // no single row to blame, so the header's line is reported: three endgame rows give "has 3 rows,
  // outside 4..12".
  void finishSection() {
    if (!open_ || bad_) return;
    const ElsfkLayoutRules& rules = elsfkLayoutRules(mode_);
    int count = static_cast<int>(rows_.size());
    if (count < rules.minRows || count > rules.maxRows) {
      refuse(headerLine_, "has " + std::to_string(count) + " rows, outside " +
                              std::to_string(rules.minRows) + ".." + std::to_string(rules.maxRows));
      return;
    }
    tableOf(file_, mode_)[number_] = std::move(rows_);
    rows_.clear();
  }

  // The open section belongs to no entry: its rows are skipped, with one log line.
  void skip(const std::string& why) {
    bad_ = true;
    eng::log("elsfk layouts %s:%d %s: %s; its rows are ignored", source_.c_str(), lineNo_,
             label_.c_str(), why.c_str());
  }

  // The open section is left out; its entry falls back (reported when its mode fills).
  void refuse(int line, const std::string& why) {
    bad_ = true;
    refusedOf(file_, mode_)[number_] = "line " + std::to_string(line) + ": " + why;
  }

  // A reference, not a copy: the string must outlive the parser, as it does in
  // parseElsfkLayoutFile, where the parser lasts for one expression.
  const std::string& source_;
  ElsfkLayoutFile file_;
  int lineNo_ = 0;
  bool strayReported_ = false;
  // The section being read.
  bool open_ = false;
  bool bad_ = false;
  int headerLine_ = 0;
  std::string label_;
  ElsfkLayoutMode mode_ = ElsfkLayoutMode::Level;
  int number_ = 0;
  ElsfkLayout rows_;
};

}  // namespace

const ElsfkLayoutRules& elsfkLayoutRules(ElsfkLayoutMode mode) {
  return kRules[static_cast<int>(mode)];
}

const ElsfkLayoutTable& ElsfkLayoutFile::table(ElsfkLayoutMode mode) const {
  return tableOf(*this, mode);
}

const ElsfkLayoutRefusals& ElsfkLayoutFile::refused(ElsfkLayoutMode mode) const {
  return refusedOf(*this, mode);
}

ElsfkLayoutFile parseElsfkLayoutFile(std::string_view text, const std::string& source) {
  return Parser(source).run(text);
}
