/*
 * Turns touches into presses, clicks and scrolling, and turns widget state into draw items. A
 * widget registers one touch handler with Input while it is in the running tree and has touch
 * enabled; that handler hit-tests the finger, reports phases and clicks through callbacks, and
 * gives a long drag up to the nearest scroll view above. Drawing is separate: the draw methods
 * read the current size, pictures and colours, multiply in the tint and push items onto the
 * DrawList. A scroll view keeps its children in an inner container and scrolls by moving that
 * container between fixed limits.
 */
#include "engine/widgets.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/picture.h"

namespace eng {
namespace {
// How far a finger moves on a widget inside a scroll view before the view takes the drag.

DrawItem pictureItem(const Affine& world, Color4 tint, const std::string& picture, Size size) {
  DrawItem d;
  d.kind = DrawItem::Picture;
  d.transform = world;
  d.rect = Rect(0, 0, size.width, size.height);
  d.color = tint;
  d.picture = picture;
  return d;
}

// Multiplies two channels as fractions of 255, rounding to nearest: 255 keeps the other value, and
// 200 with 128 gives 25727 / 255 = 100. The product is an int, so it can't overflow.
uint8_t mul8(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
Color4 mulColor(Color4 a, Color4 b) { return Color4(mul8(a.r, b.r), mul8(a.g, b.g), mul8(a.b, b.b), mul8(a.a, b.a)); }
}  // namespace

// ---------------------------------------------------------------- Widget

ScrollView* scrollingAncestor(const Node* n) {
  // Starts at the parent, so a scroll view never finds itself. The nearest one decides: if its
  // touch is off the answer is null, even when an outer view could scroll.
  for (Node* p = n->parent(); p; p = p->parent()) {
    auto* sv = dynamic_cast<ScrollView*>(p);
    if (!sv) continue;
    // A view whose touch scrolling is off is not scrolled by the finger either.
    return sv->touchEnabled() ? sv : nullptr;
  }
  return nullptr;
}

bool insideClipping(const Node* n, Vec2 world) {
  // Each clipping ancestor is tested in its own local space, so its scale and rotation count; one
  // miss rejects the point.
  for (const Node* p = n->parent(); p; p = p->parent()) {
    if (!p->clipsChildren()) continue;
    Vec2 pl = p->toLocal(world);
    if (!Rect(0, 0, p->size().width, p->size().height).contains(pl)) return false;
  }
  return true;
}

bool Widget::hitTest(Vec2 world) const {
  if (!visibleOnScreen()) return false;
  // Local coordinates start at the box's corner whatever the anchor, so the box runs from (0, 0)
  // to the size.
  Vec2 local = toLocal(world);
  if (!Rect(0, 0, size().width, size().height).contains(local)) return false;
  return insideClipping(this, world);
}

void Widget::setTouchEnabled(bool on) {
  if (on == touchEnabled_) return;
  touchEnabled_ = on;
  // Off the running tree only the flag changes, which is why constructors can call this; onEnter
  // registers the handler later.
  if (on && running())
    listen();
  else if (!on)
    unlisten();
}

void Widget::setSwallowTouches(bool s) {
  swallow_ = s;
  if (listener_) Input::get().setTouchSwallow(listener_, s);
}

void Widget::performClick() {
  // Holds a reference because a callback may remove this widget and drop the last other one. The
  // callbacks run directly, with no hit test and without setting pressed_.
  Ref<Node> guard(this);
  if (phase_) phase_(this, TouchPhase::Began);
  if (phase_) phase_(this, TouchPhase::Ended);
  if (click_) click_(this);
}

void Widget::onEnter() {
  Node::onEnter();
  if (touchEnabled_) listen();
}

void Widget::onExit() {
  unlisten();
  Node::onExit();
}

void Widget::onCleanup() { unlisten(); }

void Widget::unlisten() {
  // 0 means no handler, which makes repeated calls from onExit and onCleanup harmless.
  if (listener_) Input::get().remove(listener_);
  listener_ = 0;
  pressed_ = false;
}

void Widget::listen() {
  if (listener_) return;
  // The closures capture by value, so a shared flag is what lets moved tell ended and cancelled
  // that the scroll view has taken this drag.
  auto stolen = std::make_shared<bool>(false);
  TouchHandler h;
  h.swallow = swallow_;
  h.began = [this, stolen](const Touch& t) {
    if (!enabled_ || !touchEnabled_ || !hitTest(t.location)) return false;
    *stolen = false;
    pressed_ = true;
    pressChanged(true);
    if (phase_) phase_(this, TouchPhase::Began);
    return true;
  };
  h.moved = [this, stolen](const Touch& t) {
    ScrollView* sv = scrollingAncestor(this);
    if (*stolen) {
      if (sv) sv->scrollBy(t.delta());
      return;
    }
    if (auto* self = dynamic_cast<ScrollView*>(this)) self->scrollBy(t.delta());
    // Measured from where the touch began, so slow drags add up; a distance of exactly 8 is still
    // a press.
    if (sv && t.location.distance(t.start) > kScrollSlop) {
      // The scroll view takes the drag: this widget's press is over.
      *stolen = true;
      pressed_ = false;
      pressChanged(false);
      if (phase_) phase_(this, TouchPhase::Canceled);
      // Passes the whole distance so far, so the slop isn't lost: a 100-unit drag in steps of 20
      // scrolls 20 here, then 4 x 20 by the deltas above.
      sv->scrollBy(t.location - t.start);
      return;
    }
    bool inside = hitTest(t.location);
    if (inside != pressed_) {
      pressed_ = inside;
      pressChanged(inside);
    }
    if (phase_) phase_(this, TouchPhase::Moved);
  };
  h.ended = [this, stolen](const Touch& t) {
    // Canceled was already sent when the drag was taken.
    if (*stolen) return;
    bool inside = hitTest(t.location);
    pressed_ = false;
    pressChanged(false);
    // Either callback below may release this widget, and click_ and enabled_ are read after phase_
    // has run.
    Ref<Node> guard(this);
    if (!inside) {
      if (phase_) phase_(this, TouchPhase::Canceled);
      return;
    }
    if (phase_) phase_(this, TouchPhase::Ended);
    // enabled_ is checked again because the widget may have been disabled since the touch began;
    // Ended is still reported.
    if (click_ && enabled_) click_(this);
  };
  h.cancelled = [this, stolen](const Touch&) {
    if (*stolen) return;
    pressed_ = false;
    pressChanged(false);
    if (phase_) phase_(this, TouchPhase::Canceled);
  };
  listener_ = Input::get().addTouch(this, std::move(h));
}

// ---------------------------------------------------------------- Panel

Panel* Panel::make() { return pooled(new Panel()); }

void Panel::setGradient(Color4 from, Color4 to, Vec2 direction) {
  // Switches the fill mode itself. The start colour shares fillColor_ with the solid fill, so
  // setFillColor also changes a gradient's start.
  fill_ = Fill::Gradient;
  fillColor_ = from;
  gradientTo_ = to;
  direction_ = direction;
}

void Panel::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (tint.a == 0) return;
  Rect r(0, 0, size().width, size().height);
  if (fill_ == Fill::Solid) {
    DrawItem d;
    d.kind = DrawItem::Solid;
    d.transform = world;
    d.rect = r;
    d.color = mulColor(fillColor_, tint);
    list.push(std::move(d));
  } else if (fill_ == Fill::Gradient) {
    DrawItem d;
    d.kind = DrawItem::Gradient;
    d.transform = world;
    d.rect = r;
    d.color = mulColor(fillColor_, tint);
    d.color2 = mulColor(gradientTo_, tint);
    d.direction = direction_;
    list.push(std::move(d));
  }
  if (!background_.empty()) list.push(pictureItem(world, tint, background_, size()));
}

// ---------------------------------------------------------------- Button

Button* Button::make(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  auto* b = pooled(new Button());
  b->setPictures(normal, pressed, disabled);
  return b;
}

Button::Button() {
  setAnchor(0.5f, 0.5f);
  setTouchEnabled(true);
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  normal_ = normal;
  pressedPic_ = pressed;
  disabled_ = disabled;
  if (!normal.empty()) setSize(pictureSize(normal));
}

const std::string& Button::picture() const {
  if (!bright_ && !disabled_.empty()) return disabled_;
  if (pressed() && !pressedPic_.empty()) return pressedPic_;
  return normal_;
}

void Button::setTitleStyle(const std::string& font, float size, Color4 color) {
  titleFont_ = font;
  titleSize_ = size;
  titleColor_ = color;
}

void Button::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (tint.a == 0) return;
  const std::string& pic = picture();
  // Without a pressed picture a pressed button darkens a little.
  Color4 t = tint;
  if (pressed() && pressedPic_.empty()) t = mulColor(tint, Color4(200, 200, 200, 255));
  // Starts from tint again, so dimming replaces the pressed darkening instead of adding to it. The
  // title uses t too and darkens with the picture.
  if (!bright_ && disabled_.empty()) t = mulColor(tint, Color4(150, 150, 150, 255));
  if (!pic.empty()) list.push(pictureItem(world, t, pic, size()));
  if (!title_.empty()) {
    DrawItem d;
    d.kind = DrawItem::Text;
    d.transform = world;
    d.rect = Rect(0, 0, size().width, size().height);
    d.color = mulColor(titleColor_, t);
    d.text = title_;
    d.font = titleFont_;
    d.fontSize = titleSize_;
    d.hAlign = HAlign::Center;
    d.vAlign = VAlign::Center;
    list.push(std::move(d));
  }
}

// ---------------------------------------------------------------- Text

Text* Text::make(const std::string& text, const std::string& font, float size) {
  auto* t = pooled(new Text());
  t->font_ = font;
  t->size_ = size;
  t->setText(text);
  return t;
}

Text::Text() { setAnchor(0.5f, 0.5f); }

void Text::setText(const std::string& t) {
  text_ = t;
  relayout();
}

void Text::setFontSize(float s) {
  size_ = s;
  relayout();
}

void Text::setArea(Size area, HAlign h, VAlign v) {
  area_ = area;
  h_ = h;
  v_ = v;
  relayout();
}

void Text::relayout() {
  // Both sides must be positive: an area of 100 x 0 is sized to the text, just like 0 x 0.
  if (area_.width > 0 && area_.height > 0)
    setSize(area_);
  else
    setSize(measureText(text_, font_, size_));
}

void Text::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (text_.empty() || tint.a == 0) return;
  DrawItem d;
  d.kind = DrawItem::Text;
  d.transform = world;
  d.rect = Rect(0, 0, size().width, size().height);
  d.color = mulColor(color_, tint);
  d.text = text_;
  d.font = font_;
  d.fontSize = size_;
  d.hAlign = h_;
  d.vAlign = v_;
  list.push(std::move(d));
}

// ---------------------------------------------------------------- TextAtlas

TextAtlas* TextAtlas::make(const std::string& text, const std::string& picture, float gw, float gh, char first) {
  auto* t = pooled(new TextAtlas());
  // Must come before setText, which measures the glyph run from the atlas.
  t->atlas_ = GlyphAtlas{picture, gw, gh, first};
  t->setText(text);
  return t;
}

TextAtlas::TextAtlas() { setAnchor(0.5f, 0.5f); }

void TextAtlas::setText(const std::string& t) {
  text_ = t;
  setSize(glyphRunSize(atlas_, text_));
}

void TextAtlas::setAtlas(const GlyphAtlas& a) {
  atlas_ = a;
  setSize(glyphRunSize(atlas_, text_));
}

void TextAtlas::draw(DrawList& list, const Affine& world, Color4 tint) { drawGlyphs(list, world, tint, atlas_, text_); }

// ---------------------------------------------------------------- ImageView

ImageView* ImageView::make(const std::string& picture) {
  auto* v = pooled(new ImageView());
  v->setPicture(picture);
  return v;
}

ImageView::ImageView() { setAnchor(0.5f, 0.5f); }

void ImageView::setPicture(const std::string& picture) {
  picture_ = picture;
  setSize(picture.empty() ? Size() : pictureSize(picture));
}

void ImageView::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (picture_.empty() || tint.a == 0) return;
  list.push(pictureItem(world, tint, picture_, size()));
}

// ---------------------------------------------------------------- LoadingBar

LoadingBar* LoadingBar::make(const std::string& picture, float percent) {
  auto* b = pooled(new LoadingBar());
  b->setPicture(picture);
  b->setPercent(percent);
  return b;
}

LoadingBar::LoadingBar() { setAnchor(0.5f, 0.5f); }

void LoadingBar::setPicture(const std::string& picture) {
  picture_ = picture;
  setSize(picture.empty() ? Size() : pictureSize(picture));
}

void LoadingBar::setPercent(float p) { percent_ = std::clamp(p, 0.0f, 100.0f); }

void LoadingBar::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (picture_.empty() || tint.a == 0 || percent_ <= 0) return;
  Size pic = pictureSize(picture_);
  float f = percent_ / 100.0f;
  // The drawn part is cut from the node's size and the source from the picture's, so a resized bar
  // still shows the right share. At 25 percent and 200 wide, w is 50; filling from the right puts
  // it at x = 150.
  float w = size().width * f;
  DrawItem d = pictureItem(world, tint, picture_, size());
  float srcW = pic.width * f;
  if (direction_ == Direction::Left) {
    d.rect = Rect(0, 0, w, size().height);
    d.source = Rect(0, 0, srcW, pic.height);
  } else {
    d.rect = Rect(size().width - w, 0, w, size().height);
    d.source = Rect(pic.width - srcW, 0, srcW, pic.height);
  }
  list.push(std::move(d));
}

// ---------------------------------------------------------------- ScrollView

ScrollView* ScrollView::make(Size view, Size inner) {
  auto* s = pooled(new ScrollView());
  s->setSize(view);
  s->setInnerSize(inner);
  return s;
}

ScrollView::ScrollView() {
  auto* c = Node::make();
  Node::add(c, 0);
  container_ = c;
  setTouchEnabled(true);
}

void ScrollView::add(Node* child, int z) {
  if (child == container_ || !container_) {
    Node::add(child, z);
    return;
  }
  container_->add(child, z);
}

void ScrollView::setSize(Size s) {
  Node::setSize(s);
  // Reapplies the minimum for the new view size, which also returns the scroll position to the
  // top.
  if (container_) setInnerSize(container_->size());
}

void ScrollView::setInnerSize(Size s) {
  if (!container_) return;
  // The container is never smaller than the view; it starts at the top.
  Size in(std::max(s.width, size().width), std::max(s.height, size().height));
  container_->setSize(in);
  // y points up, so showing the top means hanging the container below the view: a view 200 high
  // with 600 inside gets y = 200 - 600 = -400.
  container_->setPosition(0, size().height - in.height);
}

Size ScrollView::innerSize() const { return container_ ? container_->size() : Size(); }

void ScrollView::clampContainer() {
  Vec2 p = container_->position();
  // Offsets run from these minimums to 0. setInnerSize keeps the container at least as large as
  // the view, so the minimums don't exceed 0, as std::clamp requires.
  float minY = size().height - container_->size().height, minX = size().width - container_->size().width;
  p.y = std::clamp(p.y, minY, 0.0f);
  p.x = std::clamp(p.x, minX, 0.0f);
  container_->setPosition(p);
}

void ScrollView::scrollBy(Vec2 d) {
  Vec2 p = container_->position();
  if (direction_ != Direction::Horizontal) p.y += d.y;
  if (direction_ != Direction::Vertical) p.x += d.x;
  container_->setPosition(p);
  clampContainer();
}

void ScrollView::jumpToPercentVertical(float percent) {
  float range = container_->size().height - size().height;
  // With a range of 400, 0 percent gives -400 (top), 25 gives -300 and 100 gives 0.
  container_->setPositionY(-range + range * std::clamp(percent, 0.0f, 100.0f) / 100.0f);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  float range = container_->size().width - size().width;
  container_->setPositionX(-range * std::clamp(percent, 0.0f, 100.0f) / 100.0f);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds) {
  float range = container_->size().height - size().height;
  float y = -range + range * std::clamp(percent, 0.0f, 100.0f) / 100.0f;
  // Ends an earlier scroll, which would otherwise move the container at the same time.
  container_->stopAllActions();
  container_->run(act::easeOut(act::moveTo(seconds, Vec2(container_->x(), y)), 2));
}

}  // namespace eng
