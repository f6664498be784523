#pragma once
// Picture sizes without decoding (PNG and JPEG headers), and text metrics.
// The desktop backend installs real text metrics; without it an estimate is used.
#include <functional>
#include <string>

#include "engine/geometry.h"

namespace eng {

// Pixel size of an asset picture; (0, 0) when it is missing or unreadable (logged once).
Size pictureSize(const std::string& picture);
void forgetPictureSizes();

using TextMeasure = std::function<Size(const std::string& text, const std::string& font, float size)>;
void setTextMeasure(TextMeasure m);
// Size of text laid out on one line per '\n'.
Size measureText(const std::string& text, const std::string& font, float size);


}  // namespace eng
