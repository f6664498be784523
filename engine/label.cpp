/*
 * Draws text either as one system-font item or as a row of cells cut from an atlas picture. Both
 * factories set the label's fields first and call setText last, because relayout derives the
 * node's size from the mode, font, box or atlas already in place. Setters that affect the size run
 * relayout again, and draw uses the size stored by then.
 */
#include "engine/label.h"

#include <cmath>

#include "engine/picture.h"

namespace eng {

Size glyphRunSize(const GlyphAtlas& atlas, const std::string& text) {
  // Counts bytes, not letters, just as drawGlyphs advances one cell per byte, so a two-byte UTF-8
  // letter takes two cells.
  return Size(atlas.glyphWidth * static_cast<float>(text.size()), text.empty() ? 0 : atlas.glyphHeight);
}

void drawGlyphs(DrawList& list, const Affine& world, Color4 tint, const GlyphAtlas& atlas, const std::string& text) {
  if (atlas.picture.empty() || atlas.glyphWidth <= 0 || atlas.glyphHeight <= 0 || tint.a == 0) return;
  Size pic = pictureSize(atlas.picture);
  // Counted in floats first: a glyph of a hair's width would give more columns than an int holds.
  float across = std::floor(pic.width / atlas.glyphWidth), down = std::floor(pic.height / atlas.glyphHeight);
  // Written as a negated test so that NaN is refused too. The cap keeps columns * rows within
  // 2^28, which fits an int.
  if (!(across >= 1 && across <= 16384 && down >= 1 && down <= 16384)) return;
  int columns = static_cast<int>(across);
  int rows = static_cast<int>(down);
  float x = 0;
  for (char ch : text) {
    // Going through unsigned char keeps bytes above 127 from turning negative where char is
    // signed.
    int index = static_cast<unsigned char>(ch) - static_cast<unsigned char>(atlas.first);
    // Characters outside the atlas leave a gap, as a missing glyph should.
    if (index >= 0 && index < columns * rows) {
      DrawItem d;
      d.kind = DrawItem::Picture;
      d.transform = world;
      d.rect = Rect(x, 0, atlas.glyphWidth, atlas.glyphHeight);
      d.color = tint;
      d.picture = atlas.picture;
      // Cells are numbered row by row: with 4 columns of 10 by 16 cells, index 6 is column 2 of
      // row 1, cut at (20, 16).
      d.source = Rect(static_cast<float>(index % columns) * atlas.glyphWidth,
                      static_cast<float>(index / columns) * atlas.glyphHeight, atlas.glyphWidth, atlas.glyphHeight);
      list.push(std::move(d));
    }
    x += atlas.glyphWidth;
  }
}

Label::Label() { setAnchor(0.5f, 0.5f); }

Label* Label::system(const std::string& text, const std::string& font, float fontSize, Size box, HAlign h, VAlign v) {
  auto* l = pooled(new Label());
  l->font_ = font;
  l->fontSize_ = fontSize;
  l->box_ = box;
  l->h_ = h;
  l->v_ = v;
  l->setText(text);
  return l;
}

Label* Label::charMap(const std::string& text, const std::string& picture, float gw, float gh, char first) {
  auto* l = pooled(new Label());
  l->charMap_ = true;
  l->atlas_ = GlyphAtlas{picture, gw, gh, first};
  l->setText(text);
  return l;
}

void Label::setText(const std::string& text) {
  text_ = text;
  relayout();
}

void Label::setFontSize(float s) {
  fontSize_ = s;
  relayout();
}

void Label::setBox(Size box) {
  box_ = box;
  relayout();
}

// No relayout is needed, as relayout does not read the alignment.
void Label::setAlignment(HAlign h, VAlign v) {
  h_ = h;
  v_ = v;
}

void Label::relayout() {
  if (charMap_) {
    setSize(glyphRunSize(atlas_, text_));
  } else if (box_.width > 0 && box_.height > 0) {
    setSize(box_);
  } else {
    setSize(measureText(text_, font_, fontSize_));
  }
}

void Label::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (text_.empty() || tint.a == 0) return;
  // Glyphs take the tint alone; textColor_ applies only to system text.
  if (charMap_) {
    drawGlyphs(list, world, tint, atlas_, text_);
    return;
  }
  // Adding 127 rounds to the nearest value: 200 by 200 gives 157, where plain division would give
  // 156.
  auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  DrawItem d;
  d.kind = DrawItem::Text;
  d.transform = world;
  d.rect = Rect(0, 0, size().width, size().height);
  d.color = Color4(mul(tint.r, textColor_.r), mul(tint.g, textColor_.g), mul(tint.b, textColor_.b),
                   mul(tint.a, textColor_.a));
  d.text = text_;
  d.font = font_;
  d.fontSize = fontSize_;
  d.hAlign = h_;
  d.vAlign = v_;
  list.push(std::move(d));
}

}  // namespace eng
