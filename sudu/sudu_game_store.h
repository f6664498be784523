#pragma once
// The sudoku progress in the settings store: per level its continue marker,
// saved cells, elapsed and best times; per kind its highest unlocked level; the
// current kind and level, the hint count and the win counter. Every read is
// clamped (stored data is outside input) with one log line when it had to be.
#include <string>

#include "sudu/sudu_kind.h"

namespace suduStore {

// A continue marker of this value means "a saved game of the level exists".
inline constexpr int kSavedGame = 1000;
// Elapsed and best times are kept below 100 hours.
inline constexpr int kMaxSeconds = 359999;
// Hints and the win counter are small counters.
inline constexpr int kMaxHints = 9999;
inline constexpr int kHintsForNewPlayer = 3;

// Levels the game offers: four 160 (its catalogue's 161 and 162 are never offered), the others 100.
int offeredLevels(const sudu::Kind& kind);

std::string markerKey(const sudu::Kind& kind, int level);
std::string cellKey(const sudu::Kind& kind, int r, int c, int level);
std::string timeKey(const sudu::Kind& kind, int level);
std::string bestKey(const sudu::Kind& kind, int level);
std::string maxLevelKey(const sudu::Kind& kind);

// "su_WhichGame": the chosen kind; anything but the four codes reads as four.
const sudu::Kind& readKind();
void writeKind(const sudu::Kind& kind);
// "sudu_present_level" clamped into the kind's offered levels (absent: 1).
int readPresentLevel(const sudu::Kind& kind);
void writePresentLevel(int level);
// The kind's highest unlocked level, 1..offered + 1 (absent or 0: 1).
int readMaxLevel(const sudu::Kind& kind);
void writeMaxLevel(const sudu::Kind& kind, int level);
int readMarker(const sudu::Kind& kind, int level);
void writeMarker(const sudu::Kind& kind, int level, int marker);
// A saved cell, 0..n.
int readCell(const sudu::Kind& kind, int r, int c, int level);
int readTime(const sudu::Kind& kind, int level);
int readBest(const sudu::Kind& kind, int level);
// "give_present", 0..kMaxHints.
int readHints();
void writeHints(int hints);
// "sudu_game_cout": wins counted towards the next coin reward.
int readWinCount();
void writeWinCount(int count);

void flush();

}  // namespace suduStore
