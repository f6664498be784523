#include "app/count_badge.h"

#include <algorithm>

#include "engine/node.h"

namespace {
constexpr int kLargestShown = 99;
// The round end of a badge leaves less room than its full width.
constexpr float kMargin = 4;
}  // namespace

std::string badgeText(int count) {
  return count > kLargestShown ? std::to_string(kLargestShown) + "+" : std::to_string(std::max(count, 0));
}

void fitBadgeText(eng::Node* text, float width) {
  if (!text) return;
  const float room = width - kMargin, wide = text->size().width;
  text->setScale(wide > room && wide > 0 && room > 0 ? room / wide : 1.0f);
}
