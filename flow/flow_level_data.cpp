/*
 * Builds a storage key from the shared selection, fetches that level's text and parses it into the
 * pair list that pairCell reads. The selection must therefore be set before the read.
 */
#include "flow/flow_level_data.h"

#include "engine/log.h"
#include "engine/settings.h"
#include "flow/flow_global.h"
#include "flow/flow_level_index.h"
#include "flow/flow_level_string.h"

void CFlowLevelData::readPestionFromXMLfile() {
  std::string key = flow::levelKey(kindIndex, sectionIndex);
  std::string text = eng::settings().getString(key, "");
  if (text.empty()) eng::log("flow: level %s is not stored; the board stays empty", key.c_str());
  // Empty text is passed on as well, so that the old pairs are cleared.
  stringToIntarry(text);
}

void CFlowLevelData::stringToIntarry(std::string text) {
  // Cleared before any check, so a refused level leaves an empty list and not the previous level's
  // pairs.
  pairs_.clear();
  int n = flow::gridSizeOfSection(sectionIndex);
  if (n == 0) {
    eng::log("flow: slot %d names no board size; the level is not read", sectionIndex);
    return;
  }
  std::string why;
  std::optional<std::vector<flow::FlowPair>> pairs = flow::parseLevelString(text, n * n, &why);
  if (!pairs) {
    eng::log("flow: level %s of slot %d is refused: %s",
             flow::levelKey(kindIndex, sectionIndex).c_str(), sectionIndex, why.c_str());
    return;
  }
  pairs_ = std::move(*pairs);
}

int CFlowLevelData::pairCell(int pair, int column) const {
  if (pair < 0 || pair >= pairCount() || column < 0 || column >= columnCount()) return -1;
  return pairs_[static_cast<size_t>(pair)][static_cast<size_t>(column)];
}
