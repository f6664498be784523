#include "flow/flow_background.h"

#include "engine/picture.h"
#include "engine/sprite.h"

namespace flowBackground {

void useHallBackground(eng::Sprite* sprite) {
  if (!sprite) return;
  // A missing picture is logged once by the size lookup.
  if (eng::pictureSize(kHallBackground).width <= 0) return;
  sprite->setPicture(kHallBackground);
}

}  // namespace flowBackground
