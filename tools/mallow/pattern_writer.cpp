#include "tools/mallow/pattern_writer.h"

namespace mallowgen {

namespace {
std::string joined(const std::vector<Block>& blocks, int Block::*field, int offset = 0) {
  std::string s;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (i) s += ",";
    s += std::to_string(blocks[i].*field + offset);
  }
  return s;
}
}  // namespace

std::string writeLevelXml(const std::vector<Pattern>& patterns) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  xml += "<!-- Written by tools/mallow/mallow_patterns; regenerate, do not edit. -->\n";
  xml += "<levels>\n";
  for (const Pattern& p : patterns) {
    // role_id is the role's position in the role file: width 1..4 -> 0..3.
    xml += "  <level id=\"" + std::to_string(p.id) + "\" role_id=\"" + joined(p.blocks, &Block::width, -1) +
           "\" row=\"" + joined(p.blocks, &Block::row) + "\" col=\"" + joined(p.blocks, &Block::col) +
           "\" exit_col=\"-1\" exit_row=\"-1\"/>\n";
  }
  xml += "</levels>\n";
  return xml;
}

}  // namespace mallowgen
