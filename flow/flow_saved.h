#pragma once
// The line-connect progress as the screens read and write it: stored numbers are
// outside input, so each is clamped into its range with one log line (app/stored_number.h).
#include <string>

namespace flowSaved {

// Highest unlocked level of a board size (0-4), 0-81; 0 for a size outside 0-4.
int maxLevel(int sizeIndex);
// Stores it clamped into 0-81 (with a log line when it had to be); a size outside 0-4
// stores nothing.
void setMaxLevel(int sizeIndex, int level);
// Levels won for the first time since the last coin reward, 0-10.
int winCount();
void setWinCount(int count);
bool soundOn();
// Plays an effect when sound effects are switched on.
void effectIfSoundOn(const std::string& path);

}  // namespace flowSaved
