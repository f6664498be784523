#pragma once
// The game's screens share the hall's background picture.
namespace eng {
class Sprite;
}

namespace flowBackground {

inline constexpr const char* kHallBackground = "hallScene/hall_bg.png";

// Shows the hall's background on `sprite`; when that picture is missing the sprite keeps
// its own, so what is drawn on it keeps its place.
void useHallBackground(eng::Sprite* sprite);

}  // namespace flowBackground
