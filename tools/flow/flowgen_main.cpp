// flowgen: makes the line-connect level table, or measures one.
//   flowgen [--seed S] [--threads T] --out assets/flow/levels.txt
//   flowgen --measure assets/flow/levels.txt
// The table is the same for the same seed whatever the number of threads.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "flow/flow_level_string.h"
#include "tools/flow/difficulty.h"
#include "tools/flow/generator.h"
#include "tools/flow/level_plan.h"
#include "tools/flow/level_table.h"
#include "tools/flow/rng.h"
#include "tools/flow/solution_counter.h"
#include "tools/flow/symmetry.h"

namespace {

using namespace flowtool;

// One level to make. Size, pairs, index and reseeds go into its seed, so the result depends on
// these and the run's seed alone. runJobs() fills the last three fields and overwrites them when
// the job is made again.
struct Job {
  int sizeIndex = 0;
  int pairs = 0;
  int index = 0;    // among the jobs of the same size and pair count
  int reseeds = 0;  // times it was made again because it repeated another level
  std::optional<GeneratedLevel> made;
  Difficulty difficulty;
  std::string canonical;
};

// Workers draw job numbers from one atomic counter, so each job belongs to one thread and its
// fields need no lock. The caller works too: threads = 4 starts three more, threads = 1 none.
void runJobs(std::vector<Job*>& jobs, uint64_t seed, int threads) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      Job& job = *jobs[i];
      int n = boardSide(job.sizeIndex);
      // Sizes stay apart while the pair count is below 16: side 5 with 4 pairs gives 84, side 6
      // with 4 pairs gives 100.
      uint64_t s = mixSeed(seed, static_cast<uint64_t>(n * 16 + job.pairs),
                           static_cast<uint64_t>(job.index), static_cast<uint64_t>(job.reseeds));
      job.made = generateUniqueLevel(n, job.pairs, s);
      // A failed job keeps `made` empty, which generate() looks for after the join.
      if (!job.made) continue;
      job.difficulty = measureDifficulty(job.made->puzzle);
      job.canonical = canonicalText(job.made->puzzle);
    }
  };
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

int generate(uint64_t seed, int threads, const std::string& outPath) {
  std::vector<Job> jobs;
  std::set<std::string> taken;  // canonical texts of the fixed rows
  for (const FixedRow& row : fixedRows()) {
    taken.insert(canonicalText(*puzzleFromString(boardSide(row.sizeIndex), row.value)));
  }
  for (int w = 0; w < 5; ++w) {
    std::map<int, int> need;
    for (const PairMix& m : pairMix(w)) need[m.pairs] = m.levels;
    // The mix counts all 80 levels, so each fixed row comes off the count of its own pair number.
    // For 5 x 5 the counts 4, 50, 25, 1 become 3, 48, 24, 1: 76 jobs for 76 free levels.
    for (int level = 1; level <= 80; ++level) {
      if (const FixedRow* row = fixedRowAt(w, level)) {
        need[static_cast<int>(puzzleFromString(boardSide(w), row->value)->pairs.size())]--;
      }
    }
    for (const auto& [pairs, count] : need) {
      for (int i = 0; i < count; ++i) jobs.push_back(Job{w, pairs, i, 0, std::nullopt, {}, {}});
    }
  }
  std::vector<Job*> pending;
  // `jobs` has its final size by now; growing it later would leave these pointers dangling.
  for (Job& job : jobs) pending.push_back(&job);
  // A level that repeats an earlier one (turned or mirrored too) is made again from
  // another seed; jobs are judged in a fixed order, so the table stays deterministic.
  while (!pending.empty()) {
    std::fprintf(stderr, "flowgen: making %zu levels\n", pending.size());
    runJobs(pending, seed, threads);
    pending.clear();
    // Rebuilt from every job in each round, since a level made again may repeat one that was kept.
    // The earlier job in the list keeps its level.
    std::set<std::string> seen = taken;
    for (Job& job : jobs) {
      if (!job.made) {
        std::fprintf(stderr, "flowgen: no unique %d-pair level found for size %d\n", job.pairs,
                     job.sizeIndex);
        return 1;
      }
      if (!seen.insert(job.canonical).second) {
        // Changes the job's seed; with the old one it would make the same level again and the loop
        // would not end.
        ++job.reseeds;
        pending.push_back(&job);
      }
    }
  }
  // Each size: easiest first, into the levels the fixed rows leave free.
  std::map<std::string, std::string> table;
  for (const FixedRow& row : fixedRows()) table[row.key] = row.value;
  for (int w = 0; w < 5; ++w) {
    std::vector<Job*> mine;
    for (Job& job : jobs) {
      if (job.sizeIndex == w) mine.push_back(&job);
    }
    // The canonical texts all differ by now, so the tie-break gives one possible order, whatever
    // order std::sort leaves equal scores in.
    std::sort(mine.begin(), mine.end(), [](const Job* a, const Job* b) {
      if (a->difficulty.score != b->difficulty.score)
        return a->difficulty.score < b->difficulty.score;
      return a->canonical < b->canonical;
    });
    size_t next = 0;
    for (int level = 1; level <= 80; ++level) {
      if (fixedRowAt(w, level)) continue;
      // Needs one job per free level, which holds because each row of pairMix() adds up to 80;
      // `next` is not checked here.
      table[keyOf(w, level)] = flow::formatLevelString(mine[next++]->made->puzzle.pairs);
    }
  }
  std::string text;
  // tableKeys() sets the file order. The map's own order would put level0_10 before level0_2.
  for (const std::string& key : tableKeys()) text += key + " " + table.at(key) + "\n";
  std::ofstream out(outPath, std::ios::binary);
  out << text;
  if (!out) {
    std::fprintf(stderr, "flowgen: cannot write %s\n", outPath.c_str());
    return 1;
  }
  std::fprintf(stderr, "flowgen: wrote %zu levels to %s\n", table.size(), outPath.c_str());
  return 0;
}

int measure(const std::string& path, int threads) {
  auto text = eng::readFile(path);
  if (!text) {
    std::fprintf(stderr, "flowgen: cannot read %s\n", path.c_str());
    return 1;
  }
  std::string why;
  auto table = readTable(*text, &why);
  if (!table) {
    std::fprintf(stderr, "flowgen: %s: %s\n", path.c_str(), why.c_str());
    return 1;
  }
  measureTable(*table, threads);
  std::printf("%s", difficultyReport(*table).c_str());
  std::printf(
      "\n| fixed row | board, level | pairs | solutions | guesses | score "
      "|\n|---|---|---|---|---|---|\n");
  for (const auto& size : table->bySize) {
    for (const TableLevel& t : size) {
      if (!t.fixed) continue;
      // The proof stops at two solutions, so the number for this row comes from the exact counter.
      // It is capped: 1000000 in the report means that many or more.
      uint64_t count = countSolutions(t.puzzle, 1000000).solutions;
      std::printf("| %s | %d x %d, %d | %zu | %llu | %lld | %d |\n", t.key.c_str(), t.puzzle.n,
                  t.puzzle.n, t.level, t.puzzle.pairs.size(),
                  static_cast<unsigned long long>(count),
                  static_cast<long long>(t.difficulty.guesses), t.difficulty.score);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 20240601;
  int threads = 4;
  std::string out, measurePath;
  for (int i = 1; i < argc; ++i) {
    // Steps `i` onto the option's value, so the loop's own ++i moves past it.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "flowgen: %s needs a value\n", argv[i]);
        std::exit(2);
      }
      return argv[++i];
    };
    if (!std::strcmp(argv[i], "--seed")) {
      seed = std::strtoull(value(), nullptr, 10);
    } else if (!std::strcmp(argv[i], "--threads")) {
      // Text that is not a number reads as 0 and is raised to 1.
      threads = std::max(1, std::atoi(value()));
    } else if (!std::strcmp(argv[i], "--out")) {
      out = value();
    } else if (!std::strcmp(argv[i], "--measure")) {
      measurePath = value();
    } else {
      std::fprintf(stderr, "usage: flowgen [--seed S] [--threads T] --out FILE | --measure FILE\n");
      return 2;
    }
  }
  // With both --measure and --out given, measuring wins and nothing is written.
  if (!measurePath.empty()) return measure(measurePath, threads);
  if (out.empty()) {
    std::fprintf(stderr, "usage: flowgen [--seed S] [--threads T] --out FILE | --measure FILE\n");
    return 2;
  }
  return generate(seed, threads, out);
}
