#pragma once
// What each kind's catalogue must look like: the given-cell bands by level and
// the puzzle every kind opens with at level 1.
#include <vector>

#include "sudu/sudu_kind.h"

namespace sudu {

struct GivenBand {
  int firstLevel;
  int lastLevel;
  int minGivens;
  int maxGivens;
};

struct LevelPlan {
  std::vector<GivenBand> bands;  // consecutive, covering 1..levels
  const char* firstAnswer;       // level 1, n*n digits
  const char* firstQuestion;     // level 1, n*n digits, 0 = empty
};

const LevelPlan& levelPlan(KindId id);

}  // namespace sudu
