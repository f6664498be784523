#pragma once
// Builds a kind's whole catalogue from a seed: level 1 as the kind opens with,
// then each given-cell band filled from a pool of fresh puzzles, chosen so the
// graded difficulty never falls from one level to the next.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sudu/sudu_kind.h"
#include "sudu/sudu_puzzle_file.h"
#include "tools/sudu/sudu_grader.h"

namespace sudu {

struct BuiltLevel {
  PuzzleRecord record;
  Grade grade;
};

struct BuildResult {
  std::vector<BuiltLevel> levels;  // levels 1..kind.levels in order; empty on failure
  std::string error;
};

// Candidates made per level to choose from; more gives a smoother curve.
constexpr int kDefaultPoolPerLevel = 20;

// `progress` (may be null) receives one line per band.
BuildResult buildCatalogue(const Kind& kind, uint64_t seed, std::FILE* progress,
                           int poolPerLevel = kDefaultPoolPerLevel);

}  // namespace sudu
