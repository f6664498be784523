#pragma once
// Font files and open fonts: names resolve through the asset root's
// fonts/fonts.map, anything unknown to the system font (which covers Chinese).
// A language other than Chinese draws the system font's texts in its own
// font, "system[en]" in the map, and falls back to the Chinese one for
// characters that font lacks.
// Fonts are opened once per pixel size and kept in a small cache.
#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/geometry.h"

namespace eng::sdl {

// Used when fonts.map is missing or names no usable system font.
inline constexpr const char* kFallbackSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Starts SDL_ttf once; false (logged once) when it cannot start.
bool ttfReady();

// The file a font name is drawn with in the language spoken; empty when not
// even the system font exists.
std::string fontFile(const std::string& name);
std::string systemFontFile();

// The font to draw `text` in at `pixels` size: the named font, or the system
// font when the named one lacks some of the text's characters. Null when no
// font can be opened. Valid until the next call.
TTF_Font* fontFor(const std::string& name, const std::string& text, int pixels);

// Closes every open font and forgets what fonts.map said (a new asset root,
// a cold start in a benchmark).
void closeFonts();

// Size of text in design points, one line per '\n', as it is drawn at
// `fontSize` points; the estimate of the engine's own when no font opens.
Size measureTextTtf(const std::string& text, const std::string& font, float fontSize);
// Same, as a box boxWidth points wide draws it: a text wider than its box
// breaks into more lines (text_cache.cpp), so it grows in height; a word wider
// than the box on its own is broken inside and still shows how wide it was.
Size measureBoxedTextTtf(const std::string& text, const std::string& font, float fontSize, float boxWidth);

}  // namespace eng::sdl
