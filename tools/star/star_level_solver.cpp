#include "tools/star/star_level_solver.h"

#include <algorithm>
#include <unordered_set>

#include "tools/star/star_rng.h"

namespace {

// What the search asks of every new board, gathered in one pass.
struct BoardFacts {
  bool empty = true;
  bool stranded = false;  // a colour with too few stars left ever to be taken
  std::uint64_t key = 0;  // the board's hash for the table of dead ends
};

BoardFacts factsOf(const StarBoardModel& board, int minGroup) {
  constexpr int kColours = 16;
  int counts[kColours] = {};
  bool unknownColour = false;
  const int* cells = board.cells().data();
  BoardFacts facts;
  std::uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < StarBoardModel::kCells; ++i) {
    const int v = cells[i];
    h ^= static_cast<std::uint64_t>(v + 2);
    h *= 1099511628211ull;
    if (v == StarBoardModel::kNoStar) continue;
    facts.empty = false;
    if (v >= 0 && v < kColours) {
      ++counts[v];
    } else {
      unknownColour = true;  // no cut for colours the table does not know
    }
  }
  facts.key = h;
  for (int n : counts) facts.stranded = facts.stranded || (!unknownColour && n > 0 && n < minGroup);
  return facts;
}

struct Grouping {
  StarGroups groups;
  int loose = 0;  // stars in groups too small to tap: the fewer, the more promising
};

void groupBoard(const StarBoardModel& board, int minGroup, Grouping& out) {
  out.groups = board.findGroups();
  out.loose = 0;
  for (int g = 0; g < out.groups.count; ++g) {
    if (out.groups.size[g] < minGroup) out.loose += out.groups.size[g];
  }
}

struct Child {
  StarBoardModel board;
  StarCell tap;
  Grouping grouping;
  int rank = 0;
};

// One depth-first pass within a node budget. Boards proven dead stay dead for
// every later pass, so a restart only pays for the part it has not seen.
class Search {
 public:
  explicit Search(int minGroup) : minGroup_(minGroup) {}

  // noise 0 keeps the order of the heuristic; later passes shake the order
  // so one bad early choice cannot trap every pass.
  bool pass(const StarBoardModel& board, std::int64_t budget, int noise, std::uint64_t seed) {
    budgetEnd_ = nodes_ + budget;
    noise_ = noise;
    rng_ = StarRng(seed);
    cut_ = false;
    path_.clear();
    if (board.empty()) return true;
    Grouping grouping;
    groupBoard(board, minGroup_, grouping);
    return run(board, grouping);
  }

  std::vector<StarCell> path_;
  std::int64_t nodes_ = 0;
  bool cut_ = false;  // the last pass ran out of budget somewhere

 private:
  // Children that are empty, stranded or known dead are settled here and never
  // become nodes of their own.
  bool run(const StarBoardModel& board, const Grouping& grouping) {
    if (nodes_ >= budgetEnd_) {
      cut_ = true;
      return false;
    }
    ++nodes_;
    const std::uint64_t key = factsOf(board, minGroup_).key;

    const StarGroups& groups = grouping.groups;
    std::vector<Child> children;
    children.reserve(groups.count);
    int named = 0;  // groups are numbered in order of their first cell
    for (int at = 0; at < StarBoardModel::kCells && named < groups.count; ++at) {
      const int g = groups.label[at];
      if (g != named) continue;
      ++named;
      if (groups.size[g] < minGroup_) continue;
      Child child{board, {at / StarBoardModel::kSide, at % StarBoardModel::kSide}, {}, 0};
      child.board.removeGroup(groups, g);
      child.board.settleQuietly();
      const BoardFacts facts = factsOf(child.board, minGroup_);
      if (facts.empty) {
        path_.push_back(child.tap);
        return true;
      }
      if (facts.stranded || dead_.count(facts.key)) continue;
      groupBoard(child.board, minGroup_, child.grouping);
      // Few loose stars and few groups first: the board is closing up.
      child.rank = (child.grouping.loose * 2 + child.grouping.groups.count) * 16 +
                   (noise_ > 0 ? rng_.below(noise_ * 16) : 0);
      children.push_back(std::move(child));
    }
    std::vector<int> order(children.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return children[a].rank < children[b].rank; });
    bool cutBelow = false;
    for (int i : order) {
      const Child& child = children[i];
      path_.push_back(child.tap);
      const bool wasCut = cut_;
      cut_ = false;
      if (run(child.board, child.grouping)) return true;
      path_.pop_back();
      cutBelow = cutBelow || cut_;
      cut_ = wasCut || cut_;
      if (nodes_ >= budgetEnd_) {
        cut_ = true;  // siblings left unexplored
        return false;
      }
    }
    // Only a board whose whole subtree was searched is known dead.
    if (!cutBelow) dead_.insert(key);
    return false;
  }

  int minGroup_;
  std::int64_t budgetEnd_ = 0;
  int noise_ = 0;
  StarRng rng_{0};
  std::unordered_set<std::uint64_t> dead_;
};

}  // namespace

StarSolveResult solveStarBoard(const StarBoardModel& board, int minGroup, std::int64_t nodeLimit) {
  Search search(minGroup);
  StarSolveResult result;
  std::int64_t budget = 500;
  for (int round = 0;; ++round) {
    std::int64_t allowed = budget;
    if (nodeLimit > 0) allowed = std::min(allowed, nodeLimit - search.nodes_);
    if (allowed <= 0) break;
    result.cleared = search.pass(board, allowed, round == 0 ? 0 : 1 + round % 4, 0x5eed0000u + round);
    if (result.cleared || !search.cut_) {
      result.provedImpossible = !result.cleared;
      break;
    }
    budget *= 2;
  }
  result.taps = result.cleared ? search.path_ : std::vector<StarCell>{};
  result.nodes = search.nodes_;
  return result;
}

bool replayClearsBoard(const StarBoardModel& board, const std::vector<StarCell>& taps, int minGroup) {
  StarBoardModel play = board;
  for (const StarCell& tap : taps) {
    if (!play.popGroup(tap.column, tap.row, minGroup)) return false;
  }
  return play.empty();
}
