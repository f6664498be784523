#pragma once
// Stored amounts (up to 99,999,999) on screen, always whole and inside their
// frame: a counter keeps the layout's font size while the number fits its area
// and is set smaller when it would not; a prop's round badge widens into an oval
// first, keeping its right edge over its own button.
#include "engine/widgets.h"

namespace mallow {

// Shows `amount` in the counter `label`, whose area is its frame.
class AmountCounter {
 public:
  AmountCounter() = default;
  explicit AmountCounter(eng::Text* label);
  void show(long long amount);
  eng::Text* label() const { return label_; }

 private:
  eng::Text* label_ = nullptr;
  float fullSize_ = 0;  // the layout's font size
  eng::Size frame_;
};

// Shows `amount` on a badge: `label` is the number, its first child the badge picture.
class AmountBadge {
 public:
  // The badge grows up to this width (layout units: no wider than its button)
  // before its font shrinks.
  static constexpr float kMaxWidth = 108;
  // The share of the badge's width that its coloured middle offers the digits
  // (inside the white ring, where the oval is still tall enough).
  static constexpr float kTextShare = 0.64f;

  AmountBadge() = default;
  explicit AmountBadge(eng::Text* label);
  void show(long long amount);
  eng::Text* label() const { return label_; }

 private:
  eng::Text* label_ = nullptr;
  eng::Node* picture_ = nullptr;
  float fullSize_ = 0;
  eng::Size round_;  // the badge as drawn in the layout
  float right_ = 0;  // its right edge, which stays put
};

}  // namespace mallow
