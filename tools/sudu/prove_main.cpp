// sudu_prove: solves every stored sudoku puzzle, reports any that does not have
// exactly one solution (the stored answer), and prints the difficulty curve.
//   sudu_prove [--kind four|six|nine|x] [--dir DIR]
// DIR defaults to the asset tree's sudu/puzzles. Exits 1 when a puzzle fails.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "sudu/sudu_puzzle_file.h"
#include "sudu/sudu_rules.h"
#include "tools/sudu/sudu_curve.h"
#include "tools/sudu/sudu_generator.h"
#include "tools/sudu/sudu_grader.h"
#include "tools/sudu/sudu_solver.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: sudu_prove [--kind four|six|nine|x] [--dir DIR]\n");
  return 2;
}

// Returns the number of failures found in one kind's catalogue.
int prove(const sudu::Kind& kind, const std::string& path) {
  const std::optional<std::string> text = eng::readFile(path);
  if (!text) {
    std::printf("%s: cannot read %s\n", kind.name, path.c_str());
    // An unreadable file counts as one failure, so the run still ends with exit code 1.
    return 1;
  }
  const sudu::PuzzleTable table = sudu::parsePuzzleTable(kind, *text);
  int failures = 0;
  for (const std::string& problem : table.problems) {
    std::printf("%s: %s\n", kind.name, problem.c_str());
    ++failures;
  }
  for (const auto& [level, why] : table.refused) {
    std::printf("%s level %d: %s\n", kind.name, level, why.c_str());
    ++failures;
  }
  if (static_cast<int>(table.puzzles.size()) != kind.levels) {
    std::printf("%s: %zu levels, expected %d\n", kind.name, table.puzzles.size(), kind.levels);
    ++failures;
  }

  std::vector<sudu::CurveLevel> levels;
  long nodes = 0;
  for (const auto& [level, record] : table.puzzles) {
    // A limit of 2 is enough to tell a single solution from several, without counting them all.
    const sudu::SolveCount count = sudu::countSolutions(kind, record.question, 2);
    nodes += count.nodes;
    // A single solution that differs from the stored answer fails too; only then does the message
    // add the extra words.
    if (count.solutions != 1 || count.first != record.answer) {
      std::printf("%s level %d: %d solution(s)%s\n", kind.name, level, count.solutions,
                  count.solutions == 1 ? ", not the stored answer" : "");
      ++failures;
      // A failed puzzle is left out of the grading, the printed count and the curve, though its
      // search nodes are already in the total.
      continue;
    }
    // A plain nine answer that also fits the diagonal rule is a failure, but the puzzle is still
    // graded, since its solution is unique.
    if (kind.id == sudu::KindId::Nine && sudu::diagonalsHoldAllDigits(kind.n, record.answer)) {
      std::printf("%s level %d: the answer also keeps both diagonals\n", kind.name, level);
      ++failures;
    }
    levels.push_back({level, sudu::givenCount(record.question),
                      sudu::gradePuzzle(kind, record.question)});
  }
  std::printf("%s: %zu puzzles with one solution each, %ld search nodes in all\n", kind.name,
              levels.size(), nodes);
  // Bands are cut from the puzzles that passed: if level 3 fails, the first ten in level order are
  // 1, 2 and 4 to 11, shown as 1-11.
  sudu::printCurve(stdout, kind.name, sudu::difficultyCurve(levels));
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  std::string only;
  std::string dir = eng::assetPath("sudu/puzzles");
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return usage();
    if (!std::strcmp(argv[i], "--kind")) {
      only = argv[++i];
    } else if (!std::strcmp(argv[i], "--dir")) {
      dir = argv[++i];
    } else {
      return usage();
    }
  }
  int failures = 0;
  bool any = false;
  for (sudu::KindId id : sudu::kAllKinds) {
    const sudu::Kind& kind = sudu::kind(id);
    if (!only.empty() && only != kind.name) continue;
    any = true;
    // Failures add up over the kinds, so one bad catalogue does not keep the next from being
    // checked.
    failures += prove(kind, dir + "/" + kind.name + ".txt");
  }
  // Without this, a mistyped kind would check nothing and still report success.
  if (!any) return usage();
  // The success text has no placeholder; printf ignores the spare argument.
  std::printf(failures ? "%d failure(s)\n" : "all puzzles proven\n", failures);
  return failures ? 1 : 0;
}
