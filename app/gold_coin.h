#pragma once
// "gold_coin": the coin balance the sudoku and line-connect games share. Both
// read, pay and earn it here, so one rule clamps it for both.
namespace goldCoin {

inline constexpr const char* kKey = "gold_coin";
// Eight digits fit every coin counter.
inline constexpr int kMax = 99999999;

// The balance, 0..kMax (absent: 0); a stored value out of range or no number
// is repaired with one log line.
int read();
// Adds n (clamped into 0..kMax) and returns the new balance.
int add(int n);
// Takes n when the balance holds it; false, with nothing taken, otherwise.
bool spend(int n);

}  // namespace goldCoin
