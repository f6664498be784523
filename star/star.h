#pragma once
// A star of the pop-star board: a sprite that knows its colour and cell.
#include <string>

#include "engine/geometry.h"
#include "engine/sprite.h"

class Star : public eng::Sprite {
 public:
  static constexpr float kScale = 0.75f;
  // Picture by colour, scale 0.75, anchored at its bottom-left corner, placed
  // at its cell.
  static Star* create(int colour, int column, int row);
  std::string className() const override { return "Star"; }

  // Keeps the colour given; a colour outside 0-4 shows the yellow picture.
  void setStarColor(int colour);
  int getStarColor() const { return colour_; }
  int column() const { return column_; }
  int row() const { return row_; }
  void setColumn(int c) { column_ = c; }
  void setRow(int r) { row_ = r; }
  bool selected() const { return selected_; }
  void setSelected(bool s) { selected_ = s; }

  static std::string pictureOf(int colour);
  // Bottom-left corner of a cell in layer units: 54-unit cells, row 0 at y = 105.
  static eng::Vec2 cellPosition(int column, int row);

 private:
  Star() = default;
  int colour_ = 0, column_ = 0, row_ = 0;
  bool selected_ = false;
};

// The particle colour of a star colour; transparent white for an unknown one.
eng::ColorF getColor4F(int colour);

// A burst of `count` star particles in the star's colour at `position`, added
// to `parent` at z-order 2.
void starSpecialEffect(const Star* star, eng::Vec2 position, eng::Node* parent, int count);
