#pragma once
// The row patterns of the main game, read from the level file: one "level"
// element each, naming which roles stand at which row and column. The game
// addresses patterns by their position in s_levelVec: 0 is the one-cell
// template of the whole board, 1..29 easy, 30..69, 79..113 and 133..175
// normal, 70..78, 114..132 and 176..180 hard.
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace tinyxml2 {
class XMLElement;
}

class mallowLevel : public eng::Object {
 public:
  static const char* const XML_FILE_NAME;  // "mallowBlock/level_0.xml"
  static std::vector<eng::Ref<mallowLevel>> s_levelVec;

  // Reads the level file into s_levelVec; true when every level element was accepted.
  static bool initStatic();
  static bool initFromText(const std::string& xml);
  // Clears s_levelVec, then adds one pattern per "level" child; stops at the first rejected one.
  static bool parseData(const tinyxml2::XMLElement* root);
  static void finalizeStatic();

  // Pieces between separators, untrimmed; a separator closes the last piece,
  // so "1,2," gives "1", "2", "" and "" gives one empty piece.
  static std::vector<std::string> splitString(const std::string& text, const std::string& separator);
  // splitString with each piece read as a decimal integer (no digits: 0).
  static std::vector<int> splitInt(const std::string& text, const std::string& separator);

  mallowLevel() = default;
  // Fills this pattern from one element; false when an attribute is missing or
  // the row or column list is shorter than the role list.
  bool init(const tinyxml2::XMLElement* element);

  int getID() const { return id_; }
  void setID(int id) { id_ = id; }
  int getExitRow() const { return exitRow_; }
  void setExitRow(int r) { exitRow_ = r; }
  int getExitCol() const { return exitCol_; }
  void setExitCol(int c) { exitCol_ = c; }
  // Position of each block's role in mallowRole::s_roleVec, in file order.
  std::vector<int> getRoleID() const { return roleIds_; }
  void setRoleID(std::vector<int> ids) { roleIds_ = std::move(ids); }
  // Each block's cell: x = column, y = row (row 0 at the bottom).
  std::vector<eng::Vec2> getRolePos() const { return rolePos_; }
  void setRolePos(std::vector<eng::Vec2> pos) { rolePos_ = std::move(pos); }

  // Read-only views for the per-frame rules (no copies).
  const std::vector<int>& roleIds() const { return roleIds_; }
  const std::vector<eng::Vec2>& rolePositions() const { return rolePos_; }

 private:
  int id_ = -1;
  std::vector<int> roleIds_;
  std::vector<eng::Vec2> rolePos_;
  int exitRow_ = -1;
  int exitCol_ = -1;
};
