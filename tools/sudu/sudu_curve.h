#pragma once
// The difficulty curve of a catalogue: graded scores averaged over bands of ten
// levels, with the givens and the hardest technique each band needs.
#include <cstdio>
#include <vector>

#include "tools/sudu/sudu_grader.h"

namespace sudu {

constexpr int kCurveBandLevels = 10;

struct CurveLevel {
  int level;
  int givens;
  Grade grade;
};

struct CurveBand {
  int firstLevel = 0;
  int lastLevel = 0;
  double meanScore = 0;
  double meanGivens = 0;
  int minScore = 0;
  int maxScore = 0;
  Technique hardest = Technique::FullHouse;
  int trials = 0;  // levels of the band that need a trial
};

// `levels` in level order.
std::vector<CurveBand> difficultyCurve(const std::vector<CurveLevel>& levels);

// A Markdown table of the curve.
void printCurve(std::FILE* out, const char* kindName, const std::vector<CurveBand>& curve);

}  // namespace sudu
