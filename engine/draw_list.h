#pragma once
// What a frame draws, in drawing order, for a backend to put on screen. Every
// item carries the transform from its own node space to design space, so a
// backend needs to know nothing of nodes.
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct DrawItem {
  enum Kind { Picture, Solid, Gradient, Text, ClipBegin, ClipEnd } kind = Picture;
  Affine transform;   // node space -> design space
  Rect rect;          // the area covered, in node space
  Color4 color;       // tint and opacity (solid: the fill)
  Color4 color2;      // gradient end colour
  Vec2 direction;     // gradient direction (from color to color2)
  std::string picture;
  Rect source;        // pixel rectangle of the picture; empty = whole picture
  bool flipX = false, flipY = false;
  bool additive = false;
  // Text
  std::string text, font;
  float fontSize = 0;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  // ClipBegin: cut everything to `rect` under `transform` until the matching ClipEnd.
};

class DrawList {
 public:
  void clear() { items_.clear(); }
  void push(DrawItem item) { items_.push_back(std::move(item)); }
  const std::vector<DrawItem>& items() const { return items_; }
  size_t size() const { return items_.size(); }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace eng
