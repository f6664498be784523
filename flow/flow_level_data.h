#pragma once
// The pair list of the level on the board, read from the settings store. The game
// screen inherits this, so CFlowGameLayer::readPestionFromXMLfile and
// CFlowGameLayer::stringToIntarry are these, and the board's set-up reads the pairs
// through pairCount() and pairCell().
#include <string>
#include <vector>

#include "flow/flow_grid.h"

class CFlowLevelData {
 public:
  // Reads the level of (kindIndex, sectionIndex) from the store (absent = "") and
  // hands a copy to stringToIntarry.
  void readPestionFromXMLfile();

  // Fills the pair list from a level string, judged on the board of sectionIndex.
  // Malformed text or a slot outside 1-100 gives one log line and no pairs: the board
  // then shows no balls, like a level that was never stored.
  void stringToIntarry(std::string text);

  int pairCount() const { return static_cast<int>(pairs_.size()); }
  // Two balls per pair: first and second cell.
  int columnCount() const { return 2; }
  // A ball cell of the table; -1 for a row or column outside it.
  int pairCell(int pair, int column) const;
  const std::vector<flow::FlowPair>& pairs() const { return pairs_; }

 private:
  std::vector<flow::FlowPair> pairs_;
};
