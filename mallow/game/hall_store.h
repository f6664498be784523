#pragma once
// The hall's reads of what earlier runs left in the settings store. The store
// is outside input: a diamond balance or prop count that is not a whole
// number, below zero or beyond what the screens can show is logged once and
// repaired in the store, so every screen after the hall sees the same sane value.
#include <string>

#include "app/stored_number.h"

namespace hallStore {

// Keys of the main game's progress that the hall reads or writes.
inline constexpr const char* kBalance = "mallow_zuanshi";
inline constexpr const char* kNewPlayer = "mallow_newPlayer";
inline constexpr const char* kSkinNum = "mallow_skinNum";
inline constexpr const char* kFlashNum = "mallow_flash_num";
inline constexpr const char* kColorNum = "mallow_color_num";
inline constexpr const char* kHammerNum = "mallow_hammer_num";
inline constexpr const char* kYear = "theyear";
inline constexpr const char* kMonth = "themonth";
inline constexpr const char* kDay = "theday";
inline constexpr const char* kClaimed = "isCanget";
// "skyArray0" .. "skyArray3": skin i unlocked.
std::string skinLockKey(int skin);

// The most diamonds or props a player can hold: eight digits fit every counter.
inline constexpr int kMaxAmount = 99999999;

// What the store holds under a key, read without logging or repairing.
using Whole = stored::Whole;
inline Whole peekWhole(const std::string& key) { return stored::peekWhole(key); }

// The stored amount clamped into 0..kMaxAmount (absent: 0). A stored value that
// had to change is written back with one log line.
int readAmount(const std::string& key);
// Stores the amount clamped into 0..kMaxAmount.
void writeAmount(const std::string& key, long long amount);

// The balance and the three prop counts, each repaired as readAmount does.
void repairAmounts();

// A problem with one of the stored amounts ("" when all are sane), for the
// checks the monkey runs.
std::string amountProblem();

}  // namespace hallStore
