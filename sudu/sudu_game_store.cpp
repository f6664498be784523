/*
 * Builds the settings keys for sudoku progress and reads and writes the values behind them. A
 * reader and its writer get their key from the same function or literal, so both must change
 * together. Numeric reads are clamped to a range the game can use, while an unusable board kind is
 * replaced by four. The writers do not flush; that is left to the caller through flush().
 */
#include "sudu/sudu_game_store.h"

#include <cstdio>

#include "app/stored_number.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace suduStore {
namespace {

constexpr const char* kWho = "sudoku";
constexpr int kMaxWinCount = 999;

// The four board's keys carry no kind prefix, except its time keys.
std::string prefix(const sudu::Kind& kind) {
  return kind.id == sudu::KindId::Four ? std::string() : std::string(kind.name) + "_";
}

// snprintf ignores arguments beyond the pattern's placeholders, which is why a key with one number
// can pass a spare 0.
std::string format(const char* pattern, int a, int b, int c = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, a, b, c);
  return buf;
}

}  // namespace

int offeredLevels(const sudu::Kind& kind) { return kind.id == sudu::KindId::Four ? 160 : 100; }

// Level 7 gives "isContinue_7_level_7" on four and "six_isContinue_7_level_7" on six.
std::string markerKey(const sudu::Kind& kind, int level) {
  return prefix(kind) + format("isContinue_%d_level_%d", level, level);
}

std::string cellKey(const sudu::Kind& kind, int r, int c, int level) {
  // The pattern brings its own leading underscore, so prefix() would double it: row 2, column 3 of
  // level 7 is "six_row2_3_col_7" on six and "_row2_3_col_7" on four.
  return (kind.id == sudu::KindId::Four ? std::string() : std::string(kind.name)) +
         format("_row%d_%d_col_%d", r, c, level);
}

std::string timeKey(const sudu::Kind& kind, int level) {
  return std::string(kind.name) + format("_%d_level_time", level, 0);
}

std::string bestKey(const sudu::Kind& kind, int level) {
  return std::string(kind.name) + format("_min_%d_level_time", level, 0);
}

std::string maxLevelKey(const sudu::Kind& kind) { return std::string("su_") + kind.name + "_max_level"; }

const sudu::Kind& readKind() {
  const stored::Whole w = stored::peekWhole("su_WhichGame");
  const sudu::Kind& four = sudu::kind(sudu::KindId::Four);
  // Absence is neither logged nor written back; only a present but unusable value reaches the
  // repair below.
  if (w.state == stored::Whole::Absent) return four;
  if (w.state == stored::Whole::Number) {
    if (const sudu::Kind* k = sudu::kindByCode(static_cast<int>(w.value))) return *k;
  }
  eng::log("sudoku: the stored su_WhichGame \"%s\" names no board; playing four",
           stored::shownForLog("su_WhichGame").c_str());
  // Written after the log line, which still has to show the old text; the next read then finds
  // 200.
  writeKind(four);
  return four;
}

void writeKind(const sudu::Kind& kind) { eng::settings().setInt("su_WhichGame", kind.code); }

int readPresentLevel(const sudu::Kind& kind) {
  return stored::readClamped("sudu_present_level", 1, offeredLevels(kind), 1, kWho);
}

void writePresentLevel(int level) { eng::settings().setInt("sudu_present_level", level); }

int readMaxLevel(const sudu::Kind& kind) {
  // One past the last level is a valid value: on six, 101 leaves all 100 levels open.
  const int max = stored::readClamped(maxLevelKey(kind), 0, offeredLevels(kind) + 1, 1, kWho);
  return max < 1 ? 1 : max;
}

void writeMaxLevel(const sudu::Kind& kind, int level) { eng::settings().setInt(maxLevelKey(kind), level); }

int readMarker(const sudu::Kind& kind, int level) {
  return stored::readClamped(markerKey(kind, level), 0, kSavedGame, 0, kWho);
}

void writeMarker(const sudu::Kind& kind, int level, int marker) {
  eng::settings().setInt(markerKey(kind, level), marker);
}

int readCell(const sudu::Kind& kind, int r, int c, int level) {
  return stored::readClamped(cellKey(kind, r, c, level), 0, kind.n, 0, kWho);
}

int readTime(const sudu::Kind& kind, int level) {
  return stored::readClamped(timeKey(kind, level), 0, kMaxSeconds, 0, kWho);
}

int readBest(const sudu::Kind& kind, int level) {
  return stored::readClamped(bestKey(kind, level), 0, kMaxSeconds, 0, kWho);
}

int readHints() { return stored::readClamped("give_present", 0, kMaxHints, 0, kWho); }

void writeHints(int hints) { stored::writeClamped("give_present", hints, 0, kMaxHints); }

int readWinCount() { return stored::readClamped("sudu_game_cout", 0, kMaxWinCount, 0, kWho); }

void writeWinCount(int count) { stored::writeClamped("sudu_game_cout", count, 0, kMaxWinCount); }

void flush() { eng::settings().flush(); }

}  // namespace suduStore
