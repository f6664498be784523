#pragma once
// What the main game keeps in the settings store, read as outside input: an
// amount that is no whole number, below zero or beyond what a counter shows is
// repaired with one log line, and a skin number outside 0..3 falls back to 0.
#include <string>

namespace mallow {

inline constexpr const char* kBalanceKey = "mallow_zuanshi";
inline constexpr const char* kSkinKey = "mallow_skinNum";
inline constexpr const char* kClaimedKey = "isCanget";
// The prop counts, by kind 1 (flash), 2 (colour), 3 (hammer).
const char* propKey(int kind);

// The stored amount, 0..99999999 (absent: 0).
int readAmount(const std::string& key);
// The amount readAmount would return, without its log line or repair: -1
// when reading it would mend the store.
int peekAmount(const std::string& key);
// Stores the amount clamped into 0..99999999.
void writeAmount(const std::string& key, long long amount);
// The skin the block pictures use: the stored number when it is 0..3, else 0 (logged).
int readSkin();
// Today's daily reward claimed; a stored value that is no bool counts as not claimed.
bool readClaimed();

}  // namespace mallow
