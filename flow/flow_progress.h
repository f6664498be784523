#pragma once
// The line-connect keys of the settings store besides the level strings, and typed
// reads that keep an out-of-range stored value from reaching the screens.
namespace eng {
class Settings;
}

namespace flow {

// bool, default false: the level strings are installed.
inline constexpr char kInstalledKey[] = "isHaveSaveFileXml";
// bool, default false: sound effects on; the install turns it on.
inline constexpr char kSoundOnKey[] = "isSoundOn";
// int, default 0: levels won for the first time since the last coin reward.
inline constexpr char kGameCountKey[] = "flow_game_cout";
// int, default 0: coin balance, shared with the sudoku game.
inline constexpr char kGoldCoinKey[] = "gold_coin";

// Highest unlocked level number stays within 0 (never shown) ... 81 (all 80 won).
constexpr int kMaxUnlockedLevel = 81;
// A first-time win counter reaches 10 at most before the coin reward resets it.
constexpr int kMaxGameCount = 10;

// int, default 0: highest unlocked level of a board size, by whichGame:
// "flow_five_max_level" ... "flow_nine_max_level"; nullptr for a size outside 0-4.
const char* maxLevelKey(int sizeIndex);

// The stored highest unlocked level of a size (0 when absent or for a size outside
// 0-4); a stored value outside 0-81 is logged and clamped into it.
int readMaxLevel(eng::Settings& store, int sizeIndex);
// Writes the highest unlocked level of a size, clamped into 0-81 with a log line; a
// size outside 0-4 writes nothing.
void writeMaxLevel(eng::Settings& store, int sizeIndex, int level);

// "flow_game_cout" within 0-10; anything else is logged and clamped.
int readGameCount(eng::Settings& store);
// "gold_coin", never below 0 (a negative stored balance is logged and read as 0).
int readGoldCoin(eng::Settings& store);
bool readSoundOn(eng::Settings& store);

}  // namespace flow
