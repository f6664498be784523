/*
 * Writes the stage's nodes as JSON objects, one to a line. dumpScene() visits the stage and
 * appends what dumpNode() returns for each node; dumpNode() passes its strings through
 * jsonEscape() and its positions and sizes through num().
 */
#include "engine/scene_dump.h"

#include <cmath>
#include <cstdio>

#include "engine/node.h"
#include "engine/stage.h"

namespace eng {

std::string jsonEscape(const std::string& s) {
  std::string out;
  // Bytes are taken as unsigned so that those of UTF-8 text from 0x80 up do not look like control
  // characters; they pass through unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

namespace {
std::string num(float v) {
  char buf[32];
  // Values within 0.005 of a whole number print without decimals, so tiny rounding differences do
  // not show: 2.996 gives 3, while 2.5 gives 2.50.
  if (std::fabs(v - std::round(v)) < 0.005f)
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(std::round(v)));
  else
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}
}  // namespace

// n must not be null. Any text field added here needs jsonEscape(), or a quote in it would break
// the line.
std::string dumpNode(Node* n, int depth) {
  Vec2 p = n->worldPosition();
  Rect b = n->worldBounds();
  std::string line = "{\"class\":\"" + jsonEscape(n->className()) + "\",\"name\":\"" + jsonEscape(n->name()) +
                     "\",\"tag\":" + std::to_string(n->tag()) +
                     ",\"visible\":" + (n->visibleOnScreen() ? "true" : "false") + ",\"x\":" + num(p.x) +
                     ",\"y\":" + num(p.y) + ",\"w\":" + num(b.size.width) + ",\"h\":" + num(b.size.height) +
                     ",\"z\":" + std::to_string(n->z()) + ",\"depth\":" + std::to_string(depth) +
                     ",\"picture\":\"" + jsonEscape(n->shownPicture()) + "\",\"text\":\"" +
                     jsonEscape(n->shownText()) + "\"}";
  return line;
}

std::string dumpScene() {
  std::string out;
  Stage::get().visit([&](Node* n, int depth) {
    out += dumpNode(n, depth);
    out += '\n';
  });
  return out;
}

}  // namespace eng
