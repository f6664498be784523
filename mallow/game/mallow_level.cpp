/*
 * Loads the row patterns into the shared s_levelVec. Both entry points empty the list and pass the
 * text through the mallow XML helpers, which call parseData with the root element. parseData has
 * init turn each level element's comma lists into cells and appends accepted patterns in file
 * order. They stay until the next load or finalizeStatic.
 */
#include "mallow/game/mallow_level.h"

#include <tinyxml2.h>

#include "engine/log.h"
#include "mallow/game/mallow_xml_file.h"

const char* const mallowLevel::XML_FILE_NAME = "mallowBlock/level_0.xml";
std::vector<eng::Ref<mallowLevel>> mallowLevel::s_levelVec;

bool mallowLevel::initStatic() {
  // parseData clears too, but it is not called when the file cannot be read; clearing here keeps
  // old patterns from outliving a failed load.
  s_levelVec.clear();
  return mallow::parseXmlAsset(XML_FILE_NAME, parseData);
}

bool mallowLevel::initFromText(const std::string& xml) {
  s_levelVec.clear();
  return mallow::parseXmlText(xml, XML_FILE_NAME, parseData);
}

bool mallowLevel::parseData(const tinyxml2::XMLElement* root) {
  s_levelVec.clear();
  if (!root) return false;
  for (const tinyxml2::XMLElement* e = root->FirstChildElement("level"); e; e = e->NextSiblingElement("level")) {
    eng::Ref<mallowLevel> level(new mallowLevel());
    if (!level->init(e)) {
      if (eng::firstReport("rejected element", std::string(XML_FILE_NAME) + " " + std::to_string(s_levelVec.size()))) {
        eng::log("level element %zu rejected: an attribute is missing or its row or col list is short",
                 s_levelVec.size());
      }
      // Patterns accepted earlier stay in the list, so a non-empty list does not prove that the
      // load succeeded.
      return false;
    }
    s_levelVec.push_back(level);
  }
  return true;
}

void mallowLevel::finalizeStatic() { s_levelVec.clear(); }

std::vector<std::string> mallowLevel::splitString(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at i every time without moving i on, and the loop would
  // never end.
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  const std::string closed = text + separator;
  size_t i = 0;
  while (i < closed.size()) {
    size_t at = closed.find(separator, i);
    if (at == std::string::npos) break;
    pieces.push_back(closed.substr(i, at - i));
    i = at + separator.size();
  }
  return pieces;
}

std::vector<int> mallowLevel::splitInt(const std::string& text, const std::string& separator) {
  std::vector<int> values;
  // An empty piece becomes 0, so "1,2," yields 1, 2, 0.
  for (const std::string& piece : splitString(text, separator)) values.push_back(mallow::decimalInt(piece.c_str()));
  return values;
}

bool mallowLevel::init(const tinyxml2::XMLElement* element) {
  const char* id = element->Attribute("id");
  if (!id) return false;
  id_ = mallow::decimalInt(id);
  const char* roles = element->Attribute("role_id");
  if (!roles) return false;
  roleIds_ = splitInt(roles, ",");
  const char* rowText = element->Attribute("row");
  if (!rowText) return false;
  std::vector<int> rows = splitInt(rowText, ",");
  const char* colText = element->Attribute("col");
  if (!colText) return false;
  std::vector<int> cols = splitInt(colText, ",");
  // Each block needs its row and its column; a short list would leave blocks without a cell.
  if (rows.size() < roleIds_.size() || cols.size() < roleIds_.size()) return false;
  rolePos_.clear();
  // Surplus rows or columns are ignored: role_id "4,2", row "0,0" and col "1,5,7" give the cells
  // (1, 0) and (5, 0).
  for (size_t n = 0; n < roleIds_.size(); ++n)
    rolePos_.emplace_back(static_cast<float>(cols[n]), static_cast<float>(rows[n]));
  const char* exitCol = element->Attribute("exit_col");
  if (!exitCol) return false;
  exitCol_ = mallow::decimalInt(exitCol);
  const char* exitRow = element->Attribute("exit_row");
  if (!exitRow) return false;
  exitRow_ = mallow::decimalInt(exitRow);
  return true;
}
