/*
 * Condenses graded levels into bands and prints them as a Markdown table. Bands are cut by
 * position in the list, not by level number, so the input must already be in level order for the
 * printed ranges to hold. The printing step only formats finished bands, and an empty list leaves
 * just the table's heading.
 */
#include "tools/sudu/sudu_curve.h"

#include <algorithm>

namespace sudu {

std::vector<CurveBand> difficultyCurve(const std::vector<CurveLevel>& levels) {
  std::vector<CurveBand> curve;
  for (size_t start = 0; start < levels.size(); start += kCurveBandLevels) {
    // The last band may be short: 25 levels give 10, 10 and 5, and the means divide by that real
    // size.
    const size_t end = std::min(levels.size(), start + kCurveBandLevels);
    CurveBand band;
    band.firstLevel = levels[start].level;
    band.lastLevel = levels[end - 1].level;
    // Starts from a real score, as the default 0 would stay the minimum below any positive score.
    band.minScore = levels[start].grade.score;
    band.maxScore = levels[start].grade.score;
    double scores = 0, givens = 0;
    for (size_t i = start; i < end; ++i) {
      const Grade& g = levels[i].grade;
      scores += g.score;
      givens += levels[i].givens;
      band.minScore = std::min(band.minScore, g.score);
      band.maxScore = std::max(band.maxScore, g.score);
      band.hardest = std::max(band.hardest, g.hardest);
      band.trials += g.hardest == Technique::Trial;
    }
    band.meanScore = scores / static_cast<double>(end - start);
    band.meanGivens = givens / static_cast<double>(end - start);
    curve.push_back(band);
  }
  return curve;
}

void printCurve(std::FILE* out, const char* kindName, const std::vector<CurveBand>& curve) {
  std::fprintf(out,
               "| %s levels | mean score | score range | mean givens | hardest technique "
               "| levels needing a trial |\n",
               kindName);
  std::fprintf(out, "|---|---|---|---|---|---|\n");
  for (const CurveBand& b : curve) {
    std::fprintf(out, "| %d-%d | %.1f | %d-%d | %.1f | %s | %d |\n", b.firstLevel, b.lastLevel,
                 b.meanScore, b.minScore, b.maxScore, b.meanGivens, techniqueName(b.hardest),
                 b.trials);
  }
}

}  // namespace sudu
