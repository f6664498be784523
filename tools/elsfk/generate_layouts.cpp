// Writes the falling-blocks layout file: the layouts the product fixes as they
// are, every other one built from seeded candidates, keeping for each entry the
// playable candidate nearest to the difficulty its place in the mode asks for.
//
//   elsfk_generate_layouts [--seed N] [--out FILE] [--report]
//
// The same seed always gives the same file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "elsfk/elsfk_level_data.h"
#include "tools/elsfk/layout_builder.h"
#include "tools/elsfk/layout_check.h"
#include "tools/elsfk/layout_proof.h"

using namespace elsfk_tools;

namespace {

constexpr uint64_t kDefaultSeed = 20151223;
constexpr int kCandidates = 400;
// Proving is the costly step, so an entry stops after 60 attempts or 12 playable candidates,
// whichever comes first.
constexpr int kProofsPerEntry = 60;
constexpr int kProvenPerEntry = 12;

// Outside level mode the facts keep their defaults. Level numbers start at 1, so level 1 reads
// table index 0. The steps are stored as text, and atoi gives 0 for text that doesn't start with a
// number.
LevelFacts factsOf(Mode mode, int number) {
  LevelFacts f;
  if (mode != Mode::Level) return f;
  const ElsfkLevelInfo& info = elsfkLevelTable()[static_cast<size_t>(number - 1)];
  f.steps = std::atoi(info.steps.c_str());
  f.goal = info.goal;
  f.rowsGoal = info.kind == ElsfkGoalKind::Rows;
  f.star1 = info.star1;
  return f;
}

// The difficulty an entry aims at: a steady rise through its mode.
double targetDifficulty(Mode mode, int number) {
  switch (mode) {
    // Level 1 aims at 7.0 and level 11 at 7.0 + 0.45 * 10 = 11.5.
    case Mode::Level: return 7.0 + 0.45 * (number - 1);
    case Mode::Endgame: return 8.0 + 0.85 * (number - 1);
    case Mode::Challenge: return 4.0 + 1.5 * (number - 1);
  }
  return 0;
}

// Heights an entry may have, rising through the mode.
void rowRange(Mode mode, int number, int& lo, int& hi) {
  const ModeRules& r = rulesOf(mode);
  // Position in the mode, from 0 for the first entry to 1 for the last; a mode of one entry would
  // otherwise divide by zero.
  double t = r.entries > 1 ? static_cast<double>(number - 1) / (r.entries - 1) : 0.0;
  int span = r.maxRows - r.minRows;
  lo = r.minRows + static_cast<int>(std::floor(t * span * 0.7));
  // With heights 4 to 10 and t = 0.5, the span is 6, lo is 4 + floor(2.1) = 6 and hi is 4 + 2 + 3
  // = 9.
  hi = std::min(r.maxRows, r.minRows + 2 + static_cast<int>(std::ceil(t * span)));
  if (mode == Mode::Challenge) hi = r.maxRows;
}

// A built layout waiting for proof. The order is its build index, which breaks ties in distance so
// that sorting gives the same sequence each time.
struct Candidate {
  Rows rows;
  LayoutMeasure measure;
  double distance = 0;
  int order = 0;
};

// Sealed holes come in only as the mode goes on: none in its first quarter.
int sealedAllowance(Mode mode, int number) {
  const ModeRules& r = rulesOf(mode);
  double t = static_cast<double>(number - 1) / (r.entries - 1);
  // The allowance grows with position t: 0.25 gives floor(0.8) = 0, 0.5 gives floor(4.8) = 4, and
  // the last entry gives floor(12.8) = 12.
  return std::max(0, static_cast<int>(std::floor((t - 0.2) * 16)));
}

// Filters candidates by shape before any proof is tried.
bool acceptable(Mode mode, int number, const Rows& rows, const LevelFacts& facts) {
  const ModeRules& r = rulesOf(mode);
  int count = static_cast<int>(rows.size());
  // The builder drops empty top rows, so a layout can come out lower than the height that was
  // asked for.
  if (count < r.minRows || count > r.maxRows) return false;
  if (!playProblems(mode, number, rows).empty()) return false;
  // A row with nothing in it under the top leaves blocks hanging in the air.
  if (std::find(rows.begin(), rows.end(), "0000000000") != rows.end()) return false;
  LayoutMeasure m = measureLayout(rows);
  if (m.sealed > sealedAllowance(mode, number)) return false;
  // A level with a special-block goal needs exactly as many special blocks as the goal says; the
  // other layouts must have none.
  if (mode == Mode::Level && !facts.rowsGoal) return m.specials == facts.goal;
  return m.specials == 0;
}

// Share of the piece allowance the solver should need: the goal asks for more
// work as the mode goes on. Rows levels are left out: their goal and step
// allowance already fix how much work they are.
bool wantsShare(Mode mode, const LevelFacts& facts) { return mode != Mode::Level || !facts.rowsGoal; }
double targetShare(Mode mode, int number) {
  const ModeRules& r = rulesOf(mode);
  double t = static_cast<double>(number - 1) / (r.entries - 1);
  // Levels rise from 0.12 to 0.57 of the allowance, the other modes from 0.12 to 0.47.
  return mode == Mode::Level ? 0.12 + 0.45 * t : 0.12 + 0.35 * t;
}
// The number of pieces that meanShare divides by, which makes runs of different modes comparable.
int allowance(Mode mode, const LevelFacts& facts) {
  switch (mode) {
    case Mode::Level: return facts.steps + 1;
    case Mode::Endgame: return kEndgamePieces;
    case Mode::Challenge: return kChallengePieces;
  }
  return 1;
}
// Average pieces used per run as a fraction of the allowance: runs of 10 and 14 pieces out of 40
// give 12 / 40 = 0.3. A proof without runs gives 0.
double meanShare(const Proof& proof, int pieces) {
  double sum = 0;
  for (const ProofRun& r : proof.runs) sum += r.solve.pieces;
  return proof.runs.empty() ? 0.0 : sum / static_cast<double>(proof.runs.size()) / pieces;
}

struct Entry {
  Mode mode;
  int number;
  Rows rows;
  Proof proof;
  bool fixed = false;
};

// Fills out and returns true when the entry can be written. A fixed layout is accepted even when
// its proof fails, so callers must look at proof.ok; a generated one is accepted only with a
// successful proof. On false, out holds no layout.
bool makeEntry(Mode mode, int number, uint64_t seed, Entry& out) {
  out.mode = mode;
  out.number = number;
  const LevelFacts facts = factsOf(mode, number);
  if (const Rows* fixed = fixedLayout(mode, number)) {
    out.rows = *fixed;
    out.fixed = true;
    out.proof = proveLayout(mode, number, out.rows, facts);
    return true;
  }
  // Each entry gets its own random stream, with mode and number mixed into separate bits of the
  // seed. The draws spent on one entry therefore never shift the layouts of another.
  Random rng(seed ^ (static_cast<uint64_t>(mode) << 40) ^ (static_cast<uint64_t>(number) << 20));
  const ModeRules& r = rulesOf(mode);
  const double t = static_cast<double>(number - 1) / (r.entries - 1);
  const double target = targetDifficulty(mode, number);
  int lo = 0, hi = 0;
  rowRange(mode, number, lo, hi);
  std::vector<Candidate> pool;
  for (int i = 0; i < kCandidates; ++i) {
    BuildParams p;
    p.rows = rng.between(lo, hi);
    // Jitter of -0.150 to +0.150 around the position, so t = 0.5 gives a hardness between 0.35 and
    // 0.65. The clamp matters near both ends of a mode.
    p.hardness = std::clamp(t + (rng.below(301) - 150) / 1000.0, 0.0, 1.0);
    // Must agree with the count that acceptable() demands, or no candidate would pass.
    p.specials = facts.rowsGoal || mode != Mode::Level ? 0 : facts.goal;
    Rows rows = buildLayout(p, rng);
    if (!acceptable(mode, number, rows, facts)) continue;
    Candidate c;
    c.measure = measureLayout(rows);
    c.distance = std::abs(c.measure.difficulty() - target);
    c.order = i;
    c.rows = std::move(rows);
    pool.push_back(std::move(c));
  }
  std::sort(pool.begin(), pool.end(), [](const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
  });
  // Prove the candidates nearest the difficulty; of those that prove playable,
  // keep the one whose work also fits its place best.
  const bool share = wantsShare(mode, facts);
  const int pieces = allowance(mode, facts);
  double bestCost = 1e9;
  int tried = 0, proven = 0;
  for (const Candidate& c : pool) {
    // Failed proofs count towards tried but not towards proven.
    if (tried++ >= kProofsPerEntry || proven >= kProvenPerEntry) break;
    // Cost is distance plus a term that is never negative, and the pool is sorted by distance.
    // Once a distance exceeds the best cost, neither this candidate nor a later one can win: with
    // a best cost of 3.2, a distance of 3.5 ends the search.
    if (c.distance > bestCost) break;
    Proof proof = proveLayout(mode, number, c.rows, facts);
    if (!proof.ok) continue;
    ++proven;
    double cost = c.distance;
    // The weight puts both measures on one scale: a share that is off by 0.1 costs as much as 2
    // points of difficulty.
    if (share) cost += 20.0 * std::abs(meanShare(proof, pieces) - targetShare(mode, number));
    // Strictly less, so on equal cost the candidate nearer the target difficulty stays.
    if (cost < bestCost) {
      bestCost = cost;
      out.rows = c.rows;
      out.proof = std::move(proof);
    }
  }
  if (proven > 0) return true;
  std::fprintf(stderr, "no playable layout for [%s %d] (%zu candidates)\n", r.name, number,
               pool.size());
  return false;
}

std::string render(const std::vector<Entry>& entries, uint64_t seed) {
  std::string out;
  out += "# Falling-blocks board layouts of the level, endgame and challenge modes.\n";
  // The seed goes into the header so that the file can be rebuilt from it.
  out += "# Written by elsfk_generate_layouts --seed " + std::to_string(seed) +
         "; regenerate rather than edit (docs/content.md).\n";
  out += "# Rows are listed bottom row first, leftmost column first:\n";
  out += "# '0' empty, '1' a block, '2' a special block.\n";
  for (const Entry& e : entries) {
    out += "\n[" + std::string(rulesOf(e.mode).name) + " " + std::to_string(e.number) + "]\n";
    for (const std::string& row : e.rows) out += row + "\n";
  }
  return out;
}

// Writes to stderr, which keeps stdout free for the layout text. A '*' marks a fixed layout.
void report(const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    LayoutMeasure m = measureLayout(e.rows);
    std::fprintf(stderr, "%-9s %2d%s rows %2d specials %2d covered %2d sealed %2d wells %2d  D %2d  pieces",
                 rulesOf(e.mode).name, e.number, e.fixed ? "*" : " ", m.rows, m.specials, m.covered,
                 m.sealed, m.wells, m.difficulty());
    for (const ProofRun& r : e.proof.runs) {
      // Each run shows pieces and final score, with '!' after a run that was not won.
      std::fprintf(stderr, " %2d/%-5d%s", r.solve.pieces, r.finalScore, r.won ? "" : "!");
    }
    int pieces = allowance(e.mode, factsOf(e.mode, e.number));
    std::fprintf(stderr, " of %2d (%.2f)", pieces, meanShare(e.proof, pieces));
    std::fprintf(stderr, "\n");
  }
}

}  // namespace

// Returns 0 on success, 1 when generation, checking or writing fails, and 2 for bad arguments. An
// option that lacks its value also ends in the usage message.
int main(int argc, char** argv) {
  uint64_t seed = kDefaultSeed;
  const char* outPath = nullptr;
  bool wantReport = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      outPath = argv[++i];
    } else if (!std::strcmp(argv[i], "--report")) {
      wantReport = true;
    } else {
      std::fprintf(stderr, "usage: %s [--seed N] [--out FILE] [--report]\n", argv[0]);
      return 2;
    }
  }
  std::vector<Entry> entries;
  bool ok = true;
  for (Mode mode : allModes()) {
    for (int n = 1; n <= rulesOf(mode).entries; ++n) {
      Entry e;
      if (!makeEntry(mode, n, seed, e)) {
        ok = false;
        // Goes on to the next entry so that one run lists every entry that fails.
        continue;
      }
      // Only a fixed layout can get here unproven. It is reported but still written.
      if (!e.proof.ok) {
        std::fprintf(stderr, "[%s %d] as fixed by the product does not prove playable: %s\n",
                     rulesOf(mode).name, n, e.proof.why.c_str());
      }
      entries.push_back(std::move(e));
    }
  }
  // Comes before the exit on failure, so the entries that did succeed can still be studied.
  if (wantReport) report(entries);
  if (!ok) return 1;
  std::string text = render(entries, seed);
  // The finished text is parsed and checked as a file before any of it is written out.
  LayoutFileCheck check = checkLayoutFile(text);
  for (const std::string& p : check.problems) std::fprintf(stderr, "problem: %s\n", p.c_str());
  if (!check.problems.empty()) return 1;
  for (Mode mode : allModes()) {
    std::fprintf(stderr, "%-9s band difficulty:", rulesOf(mode).name);
    for (double d : bandDifficulties(check, mode)) std::fprintf(stderr, " %.1f", d);
    std::fprintf(stderr, "\n");
  }
  if (!outPath) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  // Binary mode stops newline translation, so a seed gives the same bytes on every platform.
  std::ofstream out(outPath, std::ios::binary);
  out << text;
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", outPath);
    return 1;
  }
  return 0;
}
