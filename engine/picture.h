#pragma once
// Picture sizes without decoding (PNG and JPEG headers), and text metrics.
// The desktop backend installs real text metrics; without it an estimate is used.
#include <functional>
#include <string>

#include "engine/geometry.h"

namespace eng {

// Pixel size of an asset picture; (0, 0) when it is missing or unreadable (logged once).
Size pictureSize(const std::string& picture);
// The size the header of an asset picture claims (PNG, JPEG, BMP, GIF), read
// without decoding and unchecked; false when no header of those forms can be read. Decoders are handed a picture only once this size is known
// to fit (a 68-byte file may claim 65535 x 65535 pixels).
bool pictureHeaderSize(const std::string& picture, Size& out);
// No picture of ours is larger on a side; the largest texture a renderer takes.
inline constexpr int kMaxPictureSide = 16384;
void forgetPictureSizes();

using TextMeasure = std::function<Size(const std::string& text, const std::string& font, float size)>;
void setTextMeasure(TextMeasure m);
// Size of text laid out on one line per '\n'.
Size measureText(const std::string& text, const std::string& font, float size);


}  // namespace eng
