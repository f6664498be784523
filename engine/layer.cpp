/*
 * Builds stage-sized scenes and layers, and layers that paint one rectangle in a plain colour or a
 * gradient. The Scene and Layer constructors read the visible size once, so nothing here follows a
 * later change of it.
 */
#include "engine/layer.h"

#include "engine/draw_list.h"
#include "engine/stage.h"

namespace eng {

Scene* Scene::make() { return pooled(new Scene()); }
Scene::Scene() {
  setIgnoreAnchor(true);
  setAnchor(0.5f, 0.5f);
  setSize(Stage::get().visibleSize());
}

Layer* Layer::make() { return pooled(new Layer()); }
Layer::Layer() {
  setIgnoreAnchor(true);
  setAnchor(0.5f, 0.5f);
  setSize(Stage::get().visibleSize());
}

ColorLayer* ColorLayer::make(Color4 c) {
  Size s = Stage::get().visibleSize();
  return make(c, s.width, s.height);
}

ColorLayer* ColorLayer::make(Color4 c, float w, float h) {
  auto* l = pooled(new ColorLayer());
  // The colour is stored as the node's own colour and opacity, so draw() fills with the tint it
  // receives and multiplies nothing itself.
  l->setColor(Color3(c.r, c.g, c.b));
  l->setOpacity(c.a);
  l->setSize(w, h);
  return l;
}

void ColorLayer::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (tint.a == 0) return;
  DrawItem d;
  d.kind = DrawItem::Solid;
  d.transform = world;
  d.rect = Rect(0, 0, size().width, size().height);
  d.color = tint;
  list.push(std::move(d));
}

GradientLayer* GradientLayer::make(Color4 from, Color4 to, Vec2 direction) {
  auto* l = pooled(new GradientLayer());
  l->from_ = from;
  l->to_ = to;
  l->direction_ = direction;
  return l;
}

void GradientLayer::setColors(Color4 from, Color4 to) {
  from_ = from;
  to_ = to;
}

void GradientLayer::draw(DrawList& list, const Affine& world, Color4 tint) {
  // Multiplies channels as fractions of 255, rounded: 255 leaves the other value unchanged and 128
  // by 128 gives 64. Both ends are tinted, alpha included, so a tint with alpha 0 makes the whole
  // gradient transparent.
  auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  auto apply = [&](Color4 c) { return Color4(mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)); };
  DrawItem d;
  d.kind = DrawItem::Gradient;
  d.transform = world;
  d.rect = Rect(0, 0, size().width, size().height);
  d.color = apply(from_);
  d.color2 = apply(to_);
  d.direction = direction_;
  list.push(std::move(d));
}

}  // namespace eng
