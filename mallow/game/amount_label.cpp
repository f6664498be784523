/*
 * Fits a number into its frame by measuring the text at the layout's full font size. The
 * constructors record that size and the frame before show() changes them, so a short number after
 * a long one gets its full size back. With a null label both classes do nothing.
 */
#include "mallow/game/amount_label.h"

#include <algorithm>
#include <string>

#include "engine/picture.h"

namespace mallow {
namespace {
// The font size at which `text` is no wider than `width`, at most `full`.
float fittingSize(const std::string& text, const std::string& font, float full, float width) {
  // Width is taken as proportional to font size: 150 wide at size 30 in a frame of 100 gives size
  // 20.
  float natural = eng::measureText(text, font, full).width;
  return natural <= width || natural <= 0 ? full : full * width / natural;
}
}  // namespace

AmountCounter::AmountCounter(eng::Text* label) : label_(label) {
  if (!label_) return;
  fullSize_ = label_->fontSize();
  frame_ = label_->size();
}

void AmountCounter::show(long long amount) {
  if (!label_) return;
  const std::string text = std::to_string(amount);
  label_->setText(text);
  label_->setFontSize(fittingSize(text, label_->font(), fullSize_, frame_.width));
}

AmountBadge::AmountBadge(eng::Text* label) : label_(label) {
  if (!label_) return;
  fullSize_ = label_->fontSize();
  round_ = label_->size();
  right_ = label_->position().x + round_.width * (1 - label_->anchor().x);
  if (!label_->children().empty()) picture_ = label_->children().front().get();
}

void AmountBadge::show(long long amount) {
  if (!label_) return;
  const std::string text = std::to_string(amount);
  const float natural = eng::measureText(text, label_->font(), fullSize_).width;
  // Digits 48 wide ask for a badge of 75. Digits 80 wide ask for 125, are held to 108, and the
  // font shrinks instead.
  const float width = std::clamp(natural / kTextShare, round_.width, kMaxWidth);
  label_->setText(text);
  label_->setFontSize(fittingSize(text, label_->font(), fullSize_, width * kTextShare));
  label_->setArea(eng::Size(width, round_.height));
  label_->setPosition(right_ - width * (1 - label_->anchor().x), label_->position().y);
  if (picture_) {
    picture_->setScale(width / round_.width, 1);
    picture_->setPosition(width / 2, round_.height / 2);
  }
}

}  // namespace mallow
