#pragma once
// Scenes and layers: full-screen nodes placed by their bottom-left corner.
#include "engine/node.h"

namespace eng {

class Scene : public Node {
 public:
  static Scene* make();
  Scene();
  std::string className() const override { return "Scene"; }
};

class Layer : public Node {
 public:
  static Layer* make();
  Layer();
  std::string className() const override { return "Layer"; }
};

class ColorLayer : public Layer {
 public:
  static ColorLayer* make(Color4 color);
  static ColorLayer* make(Color4 color, float width, float height);
  std::string className() const override { return "ColorLayer"; }
  void draw(DrawList& list, const Affine& world, Color4 tint) override;
};

// From `from` at the start of `direction` to `to` at its end (default: top to bottom).
class GradientLayer : public Layer {
 public:
  static GradientLayer* make(Color4 from, Color4 to, Vec2 direction = Vec2(0, -1));
  std::string className() const override { return "GradientLayer"; }
  void setColors(Color4 from, Color4 to);
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  Color4 from_, to_;
  Vec2 direction_{0, -1};
};

}  // namespace eng
