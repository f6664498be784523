#pragma once
// The widgets layouts are made of: panels, buttons, texts, text atlases, image
// views, loading bars and scroll views. Touchable widgets are touch targets of
// their own: a touch that begins on them is theirs (and hidden from what lies below).
#include <functional>
#include <string>

#include "engine/label.h"
#include "engine/node.h"

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Canceled };

class ScrollView;
// How far a finger moves from where it began before a scroll view takes the drag.
constexpr float kScrollSlop = 8;
// The nearest scroll view above n, when it takes touches (a drag that begins on a
// button or a menu inside it scrolls it); null otherwise.
ScrollView* scrollingAncestor(const Node* n);
// Whether a world point lies inside every clipping ancestor of n.
bool insideClipping(const Node* n, Vec2 world);

class Widget : public Node {
 public:
  using ClickFn = std::function<void(Node* sender)>;
  using PhaseFn = std::function<void(Node* sender, TouchPhase phase)>;

  std::string className() const override { return "Widget"; }
  void setTouchEnabled(bool on);
  bool touchEnabled() const { return touchEnabled_; }
  // A disabled widget ignores touches (a button also looks dimmed).
  virtual void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  void setSwallowTouches(bool s);
  void onClick(ClickFn fn) { click_ = std::move(fn); }
  void onTouch(PhaseFn fn) { phase_ = std::move(fn); }
  // Drives a click as a finger would, for scripts and tests.
  void performClick();
  bool pressed() const { return pressed_; }
  // Whether a world point lies on this widget as the player sees it: inside its
  // box, on a visible branch, inside every clipping ancestor.
  bool hitTest(Vec2 world) const;

  void onEnter() override;
  void onExit() override;

 protected:
  virtual void pressChanged(bool) {}
  void onCleanup() override;

 private:
  void listen();
  void unlisten();
  bool touchEnabled_ = false, enabled_ = true, swallow_ = true, pressed_ = false;
  int listener_ = 0;
  ClickFn click_;
  PhaseFn phase_;
};

// A container with an optional colour, gradient or picture behind its children.
class Panel : public Widget {
 public:
  static Panel* make();
  std::string className() const override { return "Panel"; }
  std::string shownPicture() const override { return background_; }
  enum class Fill { None, Solid, Gradient };
  void setFill(Fill f) { fill_ = f; }
  void setFillColor(Color4 c) { fillColor_ = c; }
  void setGradient(Color4 from, Color4 to, Vec2 direction = Vec2(0, -1));
  void setBackground(const std::string& picture) { background_ = picture; }
  const std::string& background() const { return background_; }
  void setClipping(bool c) { clipping_ = c; }
  bool clipping() const { return clipping_; }
  bool clipsChildren() const override { return clipping_; }
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  Fill fill_ = Fill::None;
  Color4 fillColor_, gradientTo_;
  Vec2 direction_{0, -1};
  std::string background_;
  bool clipping_ = false;
};

class Button : public Widget {
 public:
  static Button* make(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
  Button();
  std::string className() const override { return "Button"; }
  std::string shownPicture() const override { return picture(); }
  std::string shownText() const override { return title_; }
  void setPictures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
  const std::string& normalPicture() const { return normal_; }
  // The picture shown now (normal, pressed or disabled).
  const std::string& picture() const;
  // A button that is not bright shows its disabled picture (and still takes touches).
  void setBright(bool b) { bright_ = b; }
  bool bright() const { return bright_; }
  void setTitle(const std::string& t) { title_ = t; }
  const std::string& title() const { return title_; }
  void setTitleStyle(const std::string& font, float size, Color4 color);
  const std::string& titleFont() const { return titleFont_; }
  float titleSize() const { return titleSize_; }
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  std::string normal_, pressedPic_, disabled_;
  bool bright_ = true;
  std::string title_, titleFont_;
  float titleSize_ = 20;
  Color4 titleColor_;
};

// System-font text as layouts hold it.
class Text : public Widget {
 public:
  static Text* make(const std::string& text, const std::string& font = "", float size = 20);
  Text();
  std::string className() const override { return "Text"; }
  std::string shownText() const override { return text_; }
  void setText(const std::string& t);
  const std::string& text() const { return text_; }
  void setFontSize(float s);
  float fontSize() const { return size_; }
  void setFont(const std::string& f) { font_ = f; }
  const std::string& font() const { return font_; }
  void setTextColor(Color4 c) { color_ = c; }
  Color4 textColor() const { return color_; }
  // A fixed area (0 x 0: sized to the text) with its alignment.
  void setArea(Size area, HAlign h = HAlign::Center, VAlign v = VAlign::Center);
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  void relayout();
  std::string text_, font_;
  float size_ = 20;
  Color4 color_;
  Size area_;
  HAlign h_ = HAlign::Center;
  VAlign v_ = VAlign::Center;
};

// Digits (and signs) from a character-map picture.
class TextAtlas : public Widget {
 public:
  static TextAtlas* make(const std::string& text, const std::string& picture, float glyphWidth, float glyphHeight,
                         char first);
  TextAtlas();
  std::string className() const override { return "TextAtlas"; }
  std::string shownText() const override { return text_; }
  std::string shownPicture() const override { return atlas_.picture; }
  void setText(const std::string& t);
  const std::string& text() const { return text_; }
  void setAtlas(const GlyphAtlas& a);
  const GlyphAtlas& atlas() const { return atlas_; }
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  std::string text_;
  GlyphAtlas atlas_;
};

class ImageView : public Widget {
 public:
  static ImageView* make(const std::string& picture);
  ImageView();
  std::string className() const override { return "ImageView"; }
  std::string shownPicture() const override { return picture_; }
  void setPicture(const std::string& picture);
  const std::string& picture() const { return picture_; }
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  std::string picture_;
};

// A bar cropped to its percentage, filling from the left or from the right.
class LoadingBar : public Widget {
 public:
  enum class Direction { Left, Right };
  static LoadingBar* make(const std::string& picture, float percent = 100);
  LoadingBar();
  std::string className() const override { return "LoadingBar"; }
  std::string shownPicture() const override { return picture_; }
  void setPicture(const std::string& picture);
  const std::string& picture() const { return picture_; }
  void setPercent(float p);
  float percent() const { return percent_; }
  void setDirection(Direction d) { direction_ = d; }
  Direction direction() const { return direction_; }
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  std::string picture_;
  float percent_ = 100;
  Direction direction_ = Direction::Left;
};

// A clipped window onto a larger container that the finger drags.
class ScrollView : public Widget {
 public:
  enum class Direction { Vertical, Horizontal, Both };
  static ScrollView* make(Size view, Size inner);
  ScrollView();
  std::string className() const override { return "ScrollView"; }
  using Node::add;
  void add(Node* child, int z) override;
  Node* container() const { return container_; }
  void setInnerSize(Size s);
  Size innerSize() const;
  void setDirection(Direction d) { direction_ = d; }
  Direction direction() const { return direction_; }
  void setClipping(bool c) { clipping_ = c; }
  bool clipping() const { return clipping_; }
  bool clipsChildren() const override { return clipping_; }
  void setScrollBarVisible(bool v) { scrollBar_ = v; }
  bool scrollBarVisible() const { return scrollBar_; }
  void setBounce(bool b) { bounce_ = b; }
  // 0 = top (or left), 100 = bottom (or right).
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  void scrollToPercentVertical(float percent, float seconds);
  // Moves the container with the finger, kept inside the view's range.
  void scrollBy(Vec2 delta);
  void setSize(Size s) override;

 private:
  void clampContainer();
  Node* container_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool clipping_ = true, scrollBar_ = false, bounce_ = false;
};

}  // namespace eng
