#pragma once
// Labels: text in a system font, or digits and signs cut from a character-map
// picture (fixed glyph cells, laid out left to right and top to bottom,
// starting at `first`).
#include <string>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace eng {

struct GlyphAtlas {
  std::string picture;
  float glyphWidth = 0, glyphHeight = 0;
  char first = '0';
};

// Pushes one picture item per character of text, laid out from (0, 0) in node space.
void drawGlyphs(DrawList& list, const Affine& world, Color4 tint, const GlyphAtlas& atlas, const std::string& text);
Size glyphRunSize(const GlyphAtlas& atlas, const std::string& text);

class Label : public Node {
 public:
  // System-font text; box (0, 0) means sized to the text.
  static Label* system(const std::string& text, const std::string& font, float fontSize, Size box = Size(),
                       HAlign h = HAlign::Center, VAlign v = VAlign::Center);
  static Label* charMap(const std::string& text, const std::string& picture, float glyphWidth, float glyphHeight,
                        char first);
  Label();
  std::string className() const override { return "Label"; }
  std::string shownText() const override { return text_; }
  std::string shownPicture() const override { return charMap_ ? atlas_.picture : ""; }

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  void setFontSize(float s);
  float fontSize() const { return fontSize_; }
  const std::string& font() const { return font_; }
  void setTextColor(Color4 c) { textColor_ = c; }
  Color4 textColor() const { return textColor_; }
  void setBox(Size box);
  void setAlignment(HAlign h, VAlign v = VAlign::Center);
  bool isCharMap() const { return charMap_; }
  const GlyphAtlas& atlas() const { return atlas_; }

  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  void relayout();
  std::string text_, font_;
  float fontSize_ = 20;
  Size box_;
  HAlign h_ = HAlign::Center;
  VAlign v_ = VAlign::Center;
  Color4 textColor_;
  bool charMap_ = false;
  GlyphAtlas atlas_;
};

}  // namespace eng
