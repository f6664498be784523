/*
 * Builds the star sprites of the board and the particle bursts shown when they go. A colour number
 * picks both the picture and the particle colour, through two separate switches that must agree on
 * 0-4. A star's cell fixes its first position only: changing its column or row later does not move
 * the sprite, so the caller has to do both.
 */
#include "star/star.h"

#include "engine/particles.h"

namespace {
constexpr float kCell = 54;
constexpr float kBoardBottom = 105;
}  // namespace

Star* Star::create(int colour, int column, int row) {
  auto* star = eng::pooled(new Star());
  star->column_ = column;
  star->row_ = row;
  star->setStarColor(colour);
  star->setAnchor(0, 0);
  star->setPosition(cellPosition(column, row));
  return star;
}

void Star::setStarColor(int colour) {
  // The number is kept unclamped even when the picture falls back to yellow, so getStarColor can
  // return a value outside 0-4.
  colour_ = colour;
  setPicture(pictureOf(colour));
  setScale(kScale);
}

std::string Star::pictureOf(int colour) {
  switch (colour) {
    case 0: return "star/game/star_blue.png";
    case 1: return "star/game/star_green.png";
    case 2: return "star/game/star_purple.png";
    case 3: return "star/game/star_red.png";
    default: return "star/game/star_yellow.png";
  }
}

// Column 3, row 2 gives x = 54 * 3 = 162 and y = 54 * 2 + 105 = 213.
eng::Vec2 Star::cellPosition(int column, int row) { return {kCell * column, kCell * row + kBoardBottom}; }

eng::ColorF getColor4F(int colour) {
  auto rgb = [](float r, float g, float b) { return eng::ColorF{r / 255, g / 255, b / 255, 1}; };
  switch (colour) {
    case 0: return rgb(123, 164, 255);
    case 1: return rgb(69, 208, 90);
    case 2: return rgb(212, 129, 255);
    case 3: return rgb(228, 77, 120);
    case 4: return rgb(255, 200, 86);
    default: return eng::ColorF{1, 1, 1, 0};
  }
}

void starSpecialEffect(const Star* star, eng::Vec2 position, eng::Node* parent, int count) {
  if (!parent || count < 1) return;
  eng::Particles* burst = eng::Particles::preset(eng::Particles::Preset::Explosion, count);
  eng::EmitterModel& m = burst->model();
  m.count = count;
  m.texture = "star/game/star.png";
  // Without a star the colour is asked for -1, which takes the default branch with alpha 0.
  const eng::ColorF colour = getColor4F(star ? star->getStarColor() : -1);
  m.startColor = colour;
  m.endColor = colour;
  m.startColorVar = eng::ColorF{0, 0, 0, 1};
  m.endColorVar = eng::ColorF{0, 0, 0, 1};
  m.startSize = 20;
  m.startSizeVar = 0;
  m.life = 1.5f;
  m.lifeVar = 0;
  m.gravity = eng::Vec2(0, -300);
  m.speed = 200;
  m.speedVar = 10;
  // Drawn over the board, not added to it: the bursts keep the stars' colours.
  m.additive = false;
  m.removeWhenDone = true;
  burst->setPosition(position);
  parent->add(burst, 2);
}
