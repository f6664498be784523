/*
 * Reduces a picture name, a source rectangle and some flags to one DrawItem per draw call. Both
 * setters also set the node's size, and draw takes its rectangle from that size, so the later call
 * decides the drawn area.
 */
#include "engine/sprite.h"

#include "engine/draw_list.h"
#include "engine/picture.h"

namespace eng {

Sprite* Sprite::make(const std::string& picture) {
  auto* s = pooled(new Sprite());
  s->setPicture(picture);
  return s;
}

Sprite::Sprite() { setAnchor(0.5f, 0.5f); }

void Sprite::setPicture(const std::string& picture) {
  picture_ = picture;
  // Drops the part chosen for the previous picture, so setSourceRect has to follow setPicture.
  source_ = Rect();
  setSize(picture.empty() ? Size() : pictureSize(picture));
}

void Sprite::setSourceRect(const Rect& r) {
  source_ = r;
  setSize(r.size);
}

void Sprite::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (picture_.empty() || tint.a == 0) return;
  DrawItem d;
  d.kind = DrawItem::Picture;
  d.transform = world;
  d.rect = Rect(0, 0, size().width, size().height);
  d.color = tint;
  d.picture = picture_;
  d.source = source_;
  d.flipX = flipX_;
  d.flipY = flipY_;
  d.additive = additive_;
  list.push(std::move(d));
}

}  // namespace eng
