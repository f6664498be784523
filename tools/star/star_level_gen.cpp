// Writes the 75 map boards of the pop-star level mode, or reports on a level
// file: for every board its make-up, the solver's proof and the random-play
// clear rate.
//
//   star_level_gen [--seed N] [--threads N] [--out assets/star/levels.txt]
//   star_level_gen --report assets/star/levels.txt
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/files.h"
#include "star/star_level_table.h"
#include "tools/star/star_level_plan.h"

namespace {

// Used for board 1's rate, for the ordering and for the printed table. Since measureBoard seeds
// itself from the board, the table repeats the very rates that decided the order.
constexpr int kFinalGames = 50000;
// Clear rate aimed at for the hardest end of the curve: 0.003 means 150 clears in 50000 games.
constexpr double kEndRate = 0.003;

struct Shipped {
  StarBoardModel board;
  StarSolveResult proof;
  StarRandomPlay play;
};

// Workers draw indexes from one shared counter, so each index runs exactly once but in no fixed
// order. A job may therefore write only to its own index's slot. A thread count below 1 becomes 1.
template <typename Job>
void runParallel(int count, int threads, Job job) {
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, threads); ++t) {
    pool.emplace_back([&] {
      for (int i = next++; i < count; i = next++) job(i);
    });
  }
  // The threads hold references to next and job, so they must all end before this frame does.
  for (std::thread& t : pool) t.join();
}

// Looks at row 0 alone, which is enough because stars in a settled board rest on the bottom row or
// on each other.
int emptyEdgeColumns(const StarBoardModel& board) {
  int empty = 0;
  for (int c = 0; c < StarBoardModel::kSide; ++c) empty += board.hasStar(c, 0) ? 0 : 1;
  return empty;
}

// Proves and measures the boards, prints the table; false when one fails.
bool report(const std::vector<StarBoardModel>& boards, int threads) {
  // Sized before the threads start, so jobs fill separate elements and nothing reallocates under
  // them.
  std::vector<Shipped> shipped(boards.size());
  runParallel(static_cast<int>(boards.size()), threads, [&](int i) {
    shipped[i].board = boards[i];
    shipped[i].proof = solveStarBoard(boards[i], kStarLevelMinGroup, kStarProofNodeLimit);
    shipped[i].play = measureBoard(boards[i], kFinalGames);
  });
  bool ok = true;
  std::int64_t totalNodes = 0;
  std::printf("level colours stars empty empty_columns solver_nodes taps clear_rate mean_stars_left\n");
  for (size_t i = 0; i < shipped.size(); ++i) {
    const Shipped& s = shipped[i];
    // The solver's claim is not enough: its taps are also replayed from the starting board and
    // must leave it empty.
    const bool proven = s.proof.cleared && replayClearsBoard(s.board, s.proof.taps, kStarLevelMinGroup);
    std::string faults;
    for (const std::string& f : boardFaults(s.board)) faults += " " + f;
    if (!proven) faults += " NOT PROVEN";
    // One faulty board makes the result false for good, yet the loop goes on so that every board
    // gets its row.
    ok = ok && faults.empty();
    totalNodes += s.proof.nodes;
    std::printf("%5zu %7d %5d %5d %13d %12lld %4zu %10.5f %15.2f%s\n", i + 1, s.board.colourCount(),
                s.board.starCount(), StarBoardModel::kCells - s.board.starCount(), emptyEdgeColumns(s.board),
                static_cast<long long>(s.proof.nodes), s.proof.taps.size(), s.play.clearRate(),
                s.play.meanStarsLeft, faults.c_str());
  }
  std::printf("solver nodes over all boards: %lld; random games per board: %d\n",
              static_cast<long long>(totalNodes), kFinalGames);
  return ok;
}

std::vector<StarBoardModel> generate(std::uint64_t seed, int threads) {
  const StarBoardModel first = starFirstBoard();
  const double firstRate = measureBoard(first, kFinalGames).clearRate();
  // Board 1 is fixed, so index 0 stands for level 2.
  std::vector<StarLevelPick> picks(kStarLevelCount - 1);
  runParallel(kStarLevelCount - 1, threads, [&](int i) {
    const StarLevelTarget target = targetFor(i + 2, firstRate, kEndRate);
    // The seed depends on the level and not on the thread, so the thread count cannot change the
    // boards. Seed 1 at level 2 gives 1000005.
    picks[i] = pickBoard(target, seed * 1000003u + static_cast<std::uint64_t>(target.level));
    std::fprintf(stderr, "level %d: %d colours, wanted %.4f, got %.4f after %d candidates\n", target.level,
                 target.colours, target.clearRate, picks[i].play.clearRate(), picks[i].candidates);
  });
  // Order by the final measure so difficulty rises level by level.
  std::vector<double> rates(picks.size());
  // Measured anew because the play figure in a pick is only the screening one.
  runParallel(static_cast<int>(picks.size()), threads,
              [&](int i) { rates[i] = measureBoard(picks[i].board, kFinalGames).clearRate(); });
  std::vector<int> order(picks.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Highest clear rate first; ties keep their target order. Rates 0.1, 0.3, 0.2 give the order 1,
  // 2, 0, so a board can land on another level than the one it was picked for.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rates[a] > rates[b]; });
  std::vector<StarBoardModel> boards{first};
  for (int i : order) boards.push_back(picks[i].board);
  return boards;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  int threads = 4;
  std::string out = "assets/star/levels.txt";
  std::string reportFile;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--seed") && hasValue) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--threads") && hasValue) {
      // Text that is not a number gives 0, which runParallel raises to one thread.
      threads = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--out") && hasValue) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--report") && hasValue) {
      reportFile = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--seed N] [--threads N] [--out FILE] | --report FILE\n", argv[0]);
      return 2;
    }
  }

  // Report mode writes no file and ignores the seed and output options.
  if (!reportFile.empty()) {
    StarLevelBoards table;
    const auto text = eng::readFile(reportFile);
    if (!text) {
      std::fprintf(stderr, "cannot read %s\n", reportFile.c_str());
      return 1;
    }
    parseStarLevelBoards(*text, table, reportFile);
    std::vector<StarBoardModel> boards;
    // Pushed in level order because report numbers boards by their index.
    for (int level = 1; level <= kStarLevelCount; ++level) {
      const auto found = table.find(level);
      if (found == table.end()) {
        std::fprintf(stderr, "level %d missing\n", level);
        return 1;
      }
      boards.push_back(starBoardFromLevel(found->second));
    }
    return report(boards, threads) ? 0 : 1;
  }

  const std::vector<StarBoardModel> boards = generate(seed, threads);
  // Checked before the output is opened, since opening truncates it: a failed run leaves the old
  // file intact.
  if (!report(boards, threads)) {
    std::fprintf(stderr, "a board failed its checks; nothing written\n");
    return 1;
  }
  std::ofstream file(out, std::ios::trunc);
  for (size_t i = 0; i < boards.size(); ++i) file << levelLine(static_cast<int>(i) + 1, boards[i]) << "\n";
  // Closing flushes the buffer, so a late write error shows in the test below.
  file.close();
  if (!file) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::fprintf(stderr, "wrote %s (seed %llu)\n", out.c_str(), static_cast<unsigned long long>(seed));
  return 0;
}
