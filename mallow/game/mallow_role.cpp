/*
 * Loads the block kinds into the shared s_roleVec. Both entry points empty the list, then the
 * mallow XML helpers parse the text and call parseData with the root element. parseData runs init
 * on each role element and appends it, so list order is file order.
 */
#include "mallow/game/mallow_role.h"

#include <tinyxml2.h>

#include "engine/log.h"
#include "mallow/game/mallow_xml_file.h"

const char* const mallowRole::XML_FILE_NAME = "mallowBlock/roles_1.xml";
std::vector<eng::Ref<mallowRole>> mallowRole::s_roleVec;

bool mallowRole::initStatic() {
  s_roleVec.clear();
  return mallow::parseXmlAsset(XML_FILE_NAME, parseData);
}

bool mallowRole::initFromText(const std::string& xml) {
  s_roleVec.clear();
  return mallow::parseXmlText(xml, XML_FILE_NAME, parseData);
}

bool mallowRole::parseData(const tinyxml2::XMLElement* root) {
  s_roleVec.clear();
  if (!root) return false;
  for (const tinyxml2::XMLElement* e = root->FirstChildElement("role"); e; e = e->NextSiblingElement("role")) {
    eng::Ref<mallowRole> role(new mallowRole());
    if (!role->init(e)) {
      if (eng::firstReport("rejected element", std::string(XML_FILE_NAME) + " " + std::to_string(s_roleVec.size()))) {
        eng::log("role element %zu rejected: an attribute is missing", s_roleVec.size());
      }
      // Patterns refer to roles by position, so skipping a bad element would shift every later
      // role; loading stops instead and keeps those already read.
      return false;
    }
    s_roleVec.push_back(role);
  }
  return true;
}

void mallowRole::finalizeStatic() { s_roleVec.clear(); }

RoleType mallowRole::getTypeByChar(const std::string& text) {
  if (text == "one_hor") return ROLE_ONE_HOR;
  if (text == "two_hor") return ROLE_TWO_HOR;
  if (text == "three_hor") return ROLE_THREE_HOR;
  if (text == "four_hor") return ROLE_FOUR_HOR;
  return ROLE_UNKNOWN;
}

bool mallowRole::init(const tinyxml2::XMLElement* element) {
  const char* id = element->Attribute("id");
  if (!id) return false;
  id_ = mallow::decimalInt(id);
  eng::debug("m_id %d", id_);
  const char* image = element->Attribute("image_name");
  if (!image) return false;
  imageName_ = image;
  const char* type = element->Attribute("type");
  if (!type) return false;
  // Only a missing type rejects the role; unrecognised text is accepted as ROLE_UNKNOWN.
  type_ = getTypeByChar(type);
  const char* width = element->Attribute("width");
  if (!width) return false;
  // Text without leading digits is not rejected either: "wide" gives 0, "2x" gives 2.
  width_ = mallow::decimalInt(width);
  const char* height = element->Attribute("height");
  if (!height) return false;
  height_ = mallow::decimalInt(height);
  return true;
}
