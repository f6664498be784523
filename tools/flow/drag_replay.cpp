/*
 * Replays all paths on one FlowBoard, so each drag runs over the lines already drawn. It stops at
 * the first path that is empty, leaves its pair unjoined or makes the board inconsistent, and asks
 * for full coverage after the last path.
 */
#include "tools/flow/drag_replay.h"

#include "flow/flow_board.h"

namespace flowtool {

bool solvesByDrags(const Puzzle& p, const Paths& paths, std::string* why) {
  auto fail = [&](const std::string& what) {
    if (why) *why = what;
    return false;
  };
  flow::FlowBoard board;
  board.reset(p.n, p.pairs);
  // A pair that reset() left out is caught here, before any drag.
  if (board.pairs().size() != p.pairs.size()) return fail("the board refused a pair");
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::vector<int>& path = paths[i];
    if (path.empty()) return fail("empty path " + std::to_string(i));
    board.touchBegan(path.front());
    for (int cell : path) board.touchMoved(cell);
    board.touchEnded(path.back());
    if (!board.connected()) return fail("path " + std::to_string(i) + " did not join its pair");
    const std::string problem = board.checkConsistency();
    if (!problem.empty()) return fail(problem);
  }
  if (!board.solved()) return fail("board not covered: " + std::to_string(board.coverage()) + "%");
  return true;
}

}  // namespace flowtool
