#include "tools/sudu/sudu_catalogue_builder.h"

#include <algorithm>
#include <set>

#include "sudu/sudu_rules.h"
#include "tools/common/seeded_rng.h"
#include "tools/sudu/sudu_generator.h"
#include "tools/sudu/sudu_level_plan.h"

namespace sudu {
namespace {

// Tries per wanted candidate before the band is given up as impossible.
constexpr int kTriesPerCandidate = 400;
// Times a band's pool may be enlarged when it holds too few hard puzzles.
constexpr int kMaxTopUps = 8;

std::vector<int> digits(const char* text) {
  std::vector<int> v;
  for (const char* p = text; *p; ++p) v.push_back(*p - '0');
  return v;
}

std::string key(const std::vector<int>& grid) {
  std::string s;
  for (int v : grid) s += static_cast<char>('0' + v);
  return s;
}

bool byScore(const BuiltLevel& a, const BuiltLevel& b) {
  if (a.grade.score != b.grade.score) return a.grade.score < b.grade.score;
  return key(a.record.question) < key(b.record.question);
}

class Builder {
 public:
  Builder(const Kind& k, uint64_t seed, std::FILE* progress, int poolPerLevel)
      : k_(k), plan_(levelPlan(k.id)), rng_(seed ^ (0x5eedull * static_cast<uint64_t>(k.code))),
        progress_(progress), poolPerLevel_(poolPerLevel < 1 ? 1 : poolPerLevel) {}

  BuildResult run() {
    BuildResult result;
    BuiltLevel first;
    first.record = {1, digits(plan_.firstAnswer), digits(plan_.firstQuestion)};
    first.grade = gradePuzzle(k_, first.record.question);
    if (!first.grade.unique) {
      result.error = "the level 1 puzzle does not have exactly one solution";
      return result;
    }
    used_.insert(key(first.record.question));
    result.levels.push_back(first);

    std::vector<std::vector<BuiltLevel>> pools;
    for (const GivenBand& band : plan_.bands) {
      std::vector<BuiltLevel> pool;
      if (!fillPool(band, wanted(band) * poolPerLevel_, pool)) {
        result.error = "too few puzzles found for levels " + std::to_string(band.firstLevel) +
                       "-" + std::to_string(band.lastLevel);
        result.levels.clear();
        return result;
      }
      std::sort(pool.begin(), pool.end(), byScore);
      pools.push_back(std::move(pool));
    }

    int floor = first.grade.score;
    for (size_t b = 0; b < plan_.bands.size(); ++b) {
      const GivenBand& band = plan_.bands[b];
      std::vector<BuiltLevel> picked;
      for (int round = 0;; ++round) {
        // A band stops short of where the next band's puzzles begin to get
        // hard, so the next band still has puzzles to climb with.
        int top = nearTop(pools[b]);
        if (b + 1 < pools.size()) top = std::min(top, std::max(floor, lowerQuartile(pools[b + 1])));
        if (pick(pools[b], wanted(band), floor, top, picked)) break;
        // Too few puzzles as hard as the level before: make more and try again.
        const int more = static_cast<int>(pools[b].size()) + wanted(band) * poolPerLevel_;
        if (round == kMaxTopUps || !fillPool(band, more, pools[b])) {
          result.error = "too few puzzles at least as hard as level " +
                         std::to_string(result.levels.size());
          result.levels.clear();
          return result;
        }
        std::sort(pools[b].begin(), pools[b].end(), byScore);
      }
      const int firstScore = picked.front().grade.score;
      for (BuiltLevel& level : picked) {
        level.record.level = static_cast<int>(result.levels.size()) + 1;
        result.levels.push_back(std::move(level));
      }
      floor = result.levels.back().grade.score;
      if (progress_) {
        std::fprintf(progress_, "%s levels %d-%d: pool %zu, scores %d-%d\n", k_.name,
                     band.firstLevel, band.lastLevel, pools[b].size(),
                     firstScore, floor);
      }
    }
    return result;
  }

 private:
  // Level 1 is fixed, so the first band needs one puzzle fewer.
  static int wanted(const GivenBand& band) {
    return band.lastLevel - std::max(band.firstLevel, 2) + 1;
  }

  static int lowerQuartile(const std::vector<BuiltLevel>& sortedPool) {
    return sortedPool[sortedPool.size() / 4].grade.score;
  }

  bool fillPool(const GivenBand& band, int size, std::vector<BuiltLevel>& pool) {
    const long maxTries = static_cast<long>(size) * kTriesPerCandidate;
    for (long tries = 0; static_cast<int>(pool.size()) < size && tries < maxTries; ++tries) {
      std::vector<int> answer = randomSolution(k_, rng_);
      // A plain nine board must never be an X board as well.
      if (k_.id == KindId::Nine && diagonalsHoldAllDigits(k_.n, answer)) continue;
      const int target = rng_.between(band.minGivens, band.maxGivens);
      std::vector<int> question = digQuestion(k_, answer, target, rng_);
      const int givens = givenCount(question);
      if (givens < band.minGivens || givens > band.maxGivens) continue;
      if (!used_.insert(key(question)).second) continue;
      BuiltLevel level;
      level.record = {0, std::move(answer), std::move(question)};
      level.grade = gradePuzzle(k_, level.record.question);
      if (!level.grade.unique) continue;
      pool.push_back(std::move(level));
    }
    return static_cast<int>(pool.size()) >= size;
  }

  // `count` puzzles from a pool sorted by score, none easier than `floor`,
  // easiest first. Their scores follow a square curve from the easiest such
  // puzzle up to `top`, so a band starts gently and steepens towards its end.
  static bool pick(const std::vector<BuiltLevel>& pool, int count, int floor, int top,
                   std::vector<BuiltLevel>& out) {
    out.clear();
    std::vector<const BuiltLevel*> range;
    for (const BuiltLevel& level : pool) {
      if (level.grade.score >= floor) range.push_back(&level);
    }
    const int size = static_cast<int>(range.size());
    if (size < count) return false;
    const double low = range.front()->grade.score;
    const double high = std::clamp<double>(top, low, range.back()->grade.score);
    int previous = -1;
    for (int i = 0; i < count; ++i) {
      const double t = count == 1 ? 1.0 : static_cast<double>(i) / (count - 1);
      const double target = low + (high - low) * t * t;
      // The nearest score to the target among the picks still allowed, leaving
      // room for the levels still to come.
      const int first = previous + 1, last = size - (count - i);
      int at = first;
      while (at < last && range[at]->grade.score < target) ++at;
      if (at > first && target - range[at - 1]->grade.score <= range[at]->grade.score - target) {
        --at;
      }
      out.push_back(*range[at]);
      previous = at;
    }
    return true;
  }

  // The score below which nearly all of a sorted pool lies: the hardest few are
  // left out, so one freak puzzle does not set the top of the curve.
  static int nearTop(const std::vector<BuiltLevel>& sortedPool) {
    return sortedPool[sortedPool.size() * 19 / 20].grade.score;
  }

  const Kind& k_;
  const LevelPlan& plan_;
  tools::SeededRng rng_;
  std::FILE* progress_;
  int poolPerLevel_;
  std::set<std::string> used_;  // questions already taken, so no level repeats another
};

}  // namespace

BuildResult buildCatalogue(const Kind& kind, uint64_t seed, std::FILE* progress,
                           int poolPerLevel) {
  return Builder(kind, seed, progress, poolPerLevel).run();
}

}  // namespace sudu
