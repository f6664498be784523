#pragma once
// Whole numbers kept in the settings store, read as outside input: the store
// may hold text that is no number, a number below zero or one beyond what a
// screen can show. Every game reads its counters, levels and balances this way.
#include <string>

namespace stored {

// What the store holds under a key, read without logging or repairing.
struct Whole {
  enum State { Absent, Number, Garbage };
  State state = Absent;
  long long value = 0;  // saturated at the long long range for numbers beyond it
};
Whole peekWhole(const std::string& key);

// The stored number clamped into lo..hi; `absent` when nothing is stored
// (returned as it is). Garbage reads as `absent` clamped into lo..hi. A stored
// value that had to change is written back, with one log line that starts
// with `who` ("sudoku", "star").
int readClamped(const std::string& key, int lo, int hi, int absent, const char* who);

// Stores the number clamped into lo..hi.
void writeClamped(const std::string& key, long long value, int lo, int hi);

// The stored text, shortened for a log line.
std::string shownForLog(const std::string& key);

}  // namespace stored
