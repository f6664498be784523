#pragma once
// The kinds of block the main game builds its rows from, read from the role
// file: one "role" element each (picture, kind, width, height).
#include <string>
#include <vector>

#include "engine/object.h"

namespace tinyxml2 {
class XMLElement;
}

// Block kind, from the role's "type" text. Only kinds 1..4 can be moved.
enum RoleType {
  ROLE_UNKNOWN = 0,
  ROLE_ONE_HOR = 1,
  ROLE_TWO_HOR = 2,
  ROLE_THREE_HOR = 3,
  ROLE_FOUR_HOR = 4,
};

class mallowRole : public eng::Object {
 public:
  static const char* const XML_FILE_NAME;  // "mallowBlock/roles_1.xml"
  // Every role in file order; patterns address roles by position here.
  static std::vector<eng::Ref<mallowRole>> s_roleVec;

  // Reads the role file into s_roleVec; true when every role element was accepted.
  static bool initStatic();
  // The same from XML text already in memory (a file that is not XML leaves the list empty).
  static bool initFromText(const std::string& xml);
  // Clears s_roleVec, then adds one role per "role" child; stops at the first rejected one.
  static bool parseData(const tinyxml2::XMLElement* root);
  static void finalizeStatic();
  // Exact, case-sensitive: "one_hor" .. "four_hor", anything else unknown.
  static RoleType getTypeByChar(const std::string& text);

  mallowRole() = default;
  // Fills this role from one element; false when an attribute is missing.
  bool init(const tinyxml2::XMLElement* element);

  int getID() const { return id_; }
  const std::string& getImageName() const { return imageName_; }
  RoleType getType() const { return type_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }

  void setID(int id) { id_ = id; }
  void setImageName(const std::string& name) { imageName_ = name; }
  void setType(RoleType type) { type_ = type; }
  void setWidth(int w) { width_ = w; }
  void setHeight(int h) { height_ = h; }

 private:
  int id_ = -1;
  std::string imageName_;
  RoleType type_ = ROLE_UNKNOWN;
  int width_ = 0;
  int height_ = 0;
};
