#pragma once
// A whole level table (the shipped file) read back by board size and level number,
// with each level's difficulty measured, and the figures printed for the docs.
#include <optional>
#include <string>
#include <vector>

#include "tools/flow/difficulty.h"
#include "tools/flow/puzzle.h"

namespace flowtool {

struct TableLevel {
  std::string key;
  std::string value;
  int sizeIndex = 0;
  int level = 0;  // 1-80
  bool fixed = false;
  Puzzle puzzle;
  Difficulty difficulty;
};

// levels[sizeIndex][level - 1]; nothing (with why) when a key is missing or malformed.
struct LevelTable {
  std::vector<std::vector<TableLevel>> bySize;
};

std::optional<LevelTable> readTable(const std::string& fileText, std::string* why);

// Measures every level (in parallel on `threads` threads; the figures do not depend on it).
void measureTable(LevelTable& table, int threads);

// Markdown tables of the difficulty figures: per size, by blocks of 20 levels.
std::string difficultyReport(const LevelTable& table);

}  // namespace flowtool
