#pragma once
// Sprites draw one picture; the picture can be swapped and the size follows it.
#include <string>

#include "engine/node.h"

namespace eng {

class Sprite : public Node {
 public:
  static Sprite* make(const std::string& picture = "");
  Sprite();
  std::string className() const override { return "Sprite"; }
  std::string shownPicture() const override { return picture_; }

  void setPicture(const std::string& picture);
  const std::string& picture() const { return picture_; }
  // Shows a part of the picture (pixels, from the top left).
  void setSourceRect(const Rect& r);
  void setFlipX(bool f) { flipX_ = f; }
  void setFlipY(bool f) { flipY_ = f; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setAdditive(bool a) { additive_ = a; }

  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  std::string picture_;
  Rect source_;
  bool flipX_ = false, flipY_ = false, additive_ = false;
};

}  // namespace eng
