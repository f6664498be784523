// sudu_generate: writes the sudoku catalogues, the same files for the same seed.
//   sudu_generate [--seed N] [--kind four|six|nine|x] [--out DIR]
// DIR defaults to the asset tree's sudu/puzzles.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "tools/sudu/sudu_catalogue_builder.h"
#include "tools/sudu/sudu_curve.h"
#include "tools/sudu/sudu_generator.h"

namespace {

constexpr uint64_t kDefaultSeed = 20240601;

int usage() {
  std::fprintf(stderr, "usage: sudu_generate [--seed N] [--kind four|six|nine|x] [--out DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = kDefaultSeed;
  std::string only;
  std::string outDir = eng::assetPath("sudu/puzzles");
  for (int i = 1; i < argc; ++i) {
    // Every option takes a value, so an option left without one ends here, before argv[++i] could
    // step past the last argument.
    if (i + 1 >= argc) return usage();
    if (!std::strcmp(argv[i], "--seed")) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--kind")) {
      only = argv[++i];
    } else if (!std::strcmp(argv[i], "--out")) {
      outDir = argv[++i];
    } else {
      return usage();
    }
  }

  bool any = false;
  for (sudu::KindId id : sudu::kAllKinds) {
    const sudu::Kind& kind = sudu::kind(id);
    if (!only.empty() && only != kind.name) continue;
    any = true;
    const sudu::BuildResult built = sudu::buildCatalogue(kind, seed, stderr);
    // A failed build stops the run before this kind's file is opened, so its old contents stay;
    // kinds finished earlier in the loop are already written.
    if (!built.error.empty()) {
      std::fprintf(stderr, "%s: %s\n", kind.name, built.error.c_str());
      return 1;
    }
    const std::string path = outDir + "/" + kind.name + ".txt";
    // Binary mode keeps each '\n' as one byte on every platform, so the same seed gives the same
    // bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<sudu::CurveLevel> curve;
    for (const sudu::BuiltLevel& level : built.levels) {
      out << sudu::formatPuzzleLine(level.record) << '\n';
      curve.push_back({level.record.level, sudu::givenCount(level.record.question), level.grade});
    }
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at the end, such as on a full disk.
    out.close();
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("wrote %s (%zu levels)\n", path.c_str(), built.levels.size());
    sudu::printCurve(stdout, kind.name, sudu::difficultyCurve(curve));
  }
  // A --kind that matches no kind name gets this far with nothing written, and exits with 2.
  if (!any) return usage();
  return 0;
}
