#pragma once
// The particle burst of the level mode's step bonus, and the curved flight it takes.
#include "engine/action.h"
#include "engine/node.h"

class ElsfkEffect : public eng::Node {
 public:
  static ElsfkEffect* getInstance();
  std::string className() const override { return "ElsfkEffect"; }
  // Adds one burst to `node` (z-order 1, tag 1); it flies to the top-left corner.
  void gameSuc(eng::Node* node);
};

namespace ElsfkParabola {
// A sine-eased cubic curve of `duration` seconds to (20, 921) over controls
// (height + 241, height + 780) and (20, height + 780).
eng::Action* createUp(float duration, float height);
}  // namespace ElsfkParabola
