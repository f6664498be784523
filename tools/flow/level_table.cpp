/*
 * Turns the text of a level file into puzzles grouped by board size, measures them on several
 * threads and averages the figures. readTable() puts level L of a size at index L - 1, and the
 * report relies on that place. measureTable() has to run before difficultyReport(), or the
 * guesses, forced moves and scores are printed as zeros.
 */
#include "tools/flow/level_table.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <thread>

#include "flow/flow_level_install.h"
#include "tools/flow/level_plan.h"

namespace flowtool {

std::optional<LevelTable> readTable(const std::string& fileText, std::string* why) {
  flow::LevelFile file = flow::parseLevelFile(fileText);
  if (!file.problems.empty()) {
    if (why) *why = file.problems.front();
    return std::nullopt;
  }
  std::map<std::string, std::string> values(file.levels.begin(), file.levels.end());
  LevelTable table;
  table.bySize.resize(5);
  // Walks the plan and not the file, so a missing level is noticed and a key outside the plan is
  // passed over.
  for (int w = 0; w < 5; ++w) {
    for (int level = 1; level <= 80; ++level) {
      TableLevel t;
      t.key = keyOf(w, level);
      t.sizeIndex = w;
      t.level = level;
      t.fixed = fixedRowAt(w, level) != nullptr;
      auto it = values.find(t.key);
      if (it == values.end()) {
        if (why) *why = t.key + " is missing";
        return std::nullopt;
      }
      t.value = it->second;
      auto puzzle = puzzleFromString(boardSide(w), t.value, why);
      if (!puzzle) return std::nullopt;
      t.puzzle = *puzzle;
      table.bySize[static_cast<size_t>(w)].push_back(std::move(t));
    }
  }
  return table;
}

void measureTable(LevelTable& table, int threads) {
  // These pointers hold because no vector changes size until the threads have joined. Each thread
  // writes only the difficulty of the entries it drew.
  std::vector<TableLevel*> all;
  for (auto& size : table.bySize) {
    for (TableLevel& t : size) all.push_back(&t);
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < all.size();)
      all[i]->difficulty = measureDifficulty(all[i]->puzzle);
  };
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

std::string difficultyReport(const LevelTable& table) {
  std::string out;
  char line[256];
  out +=
      "| board | levels | pairs | guesses | forced % | forced sweeps | longest path | score "
      "(min-max) |\n|---|---|---|---|---|---|---|---|\n";
  for (size_t w = 0; w < table.bySize.size(); ++w) {
    const auto& size = table.bySize[w];
    for (int block = 0; block < 4; ++block) {
      double pairs = 0, guesses = 0, forced = 0, rounds = 0, longest = 0;
      // `lo` starts far above and `hi` at the bottom, so the first level counted sets both.
      int lo = 1 << 30, hi = 0, count = 0;
      // Block 1 is levels 21-40, found at indexes 20-39.
      for (int level = block * 20 + 1; level <= block * 20 + 20; ++level) {
        const TableLevel& t = size[static_cast<size_t>(level - 1)];
        // Fixed rows stay out of the averages: 5 x 5 levels 1-20 hold two of them, so the sums are
        // divided by 18. The plan leaves free levels in every block, so `count` is not zero.
        if (t.fixed) continue;
        const Difficulty& d = t.difficulty;
        pairs += static_cast<double>(t.puzzle.pairs.size());
        guesses += static_cast<double>(d.guesses);
        forced += d.forcedPercent;
        rounds += d.rounds;
        longest += d.longestPath;
        lo = std::min(lo, d.score);
        hi = std::max(hi, d.score);
        ++count;
      }
      int n = boardSide(static_cast<int>(w));
      std::snprintf(line, sizeof line,
                    "| %d x %d | %d-%d | %.1f | %.1f | %.0f | %.1f | %.1f | %d-%d |\n", n, n,
                    block * 20 + 1, block * 20 + 20, pairs / count, guesses / count, forced / count,
                    rounds / count, longest / count, lo, hi);
      out += line;
    }
  }
  return out;
}

}  // namespace flowtool
