/*
 * Turns a font name and a text into an open font, and measures text with it. A name passes through
 * the resolver, which gives a file path, then through the font cache, which gives a font opened at
 * a pixel size; fontFor joins the two and both measuring functions go through it. Resolver and
 * cache are function statics without a lock, so calls must not overlap between threads. A failure
 * is logged once and then lived with: another font, or an estimate when none opens.
 */
#include "engine/backend/sdl/fonts.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <set>
#include <unordered_map>

#include "engine/backend/sdl/asset_files.h"
#include "engine/backend/sdl/font_map.h"
#include "engine/backend/sdl/sdl_window.h"
#include "engine/backend/sdl/text_layout.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/picture.h"
#include "engine/text_catalog.h"

namespace eng::sdl {
namespace {
constexpr size_t kOpenFontLimit = 24;

// A font file the map names (a path of this machine, or one of the assets).
bool fileExists(const std::string& path) {
  // Opens the file for real, by the same route the cache uses, so a folder or a FIFO counts as not
  // there.
  AssetMiss why;
  SDL_RWops* file = openPathRW(path, why);
  if (file) SDL_RWclose(file);
  return file != nullptr;
}

// The set outlives closeFonts, so reloading the same map does not repeat its messages. The
// prefixes callers add keep one path's different complaints apart.
bool firstTime(const std::string& what) {
  static std::set<std::string> said;
  return said.insert(what).second;
}

struct Resolver {
  std::string root;      // the asset root the map was read from
  std::string language;  // the language spoken when it was read
  bool loaded = false;
  FontMap map;
  std::string system;    // covers Chinese: the fallback for any text
  std::string spoken;    // the system font of the language spoken ("system[en]"), else system
  std::unordered_map<std::string, std::string> byName;

  void refresh() {
    // Checked on each resolve, so a new root or language takes effect at the next name. The reset
    // below also drops byName, whose answers came from the old map.
    if (loaded && root == assetRoot() && language == eng::language()) return;
    *this = Resolver();
    root = assetRoot();
    language = eng::language();
    loaded = true;
    const std::string mapFile = "fonts/fonts.map";
    if (assetExists(mapFile)) {
      if (auto text = readAsset(mapFile)) map.parse(*text, mapFile);
    } else if (firstTime("nomap:" + root)) {
      log("no %s under %s; every text uses %s", mapFile.c_str(), root.c_str(), kFallbackSystemFont);
    }
    system = map.system();
    if (!system.empty() && !fileExists(system)) {
      if (firstTime("nosys:" + system)) log("system font %s not found; using %s", system.c_str(), kFallbackSystemFont);
      system.clear();
    }
    if (system.empty()) system = kFallbackSystemFont;
    if (!fileExists(system)) {
      if (firstTime("nofont:" + system)) log("no system font (%s): texts are not drawn", system.c_str());
      // An empty path is the mark for no font at all: the cache answers null for it and measuring
      // falls back to the estimate.
      system.clear();
    }
    spoken = system;
    if (!speaksSourceLanguage()) {
      // For language "en" the key is "system[en]"; if it is absent or its file does not open,
      // spoken stays equal to system.
      const std::string own = "system[" + language + "]";
      std::string file = map.lookup(own);
      if (!file.empty() && fileExists(file)) {
        spoken = file;
      } else if (firstTime("nolang:" + own)) {
        log("no font for %s in %s; its texts use %s", own.c_str(), mapFile.c_str(), system.c_str());
      }
    }
  }

  std::string resolve(const std::string& name) {
    refresh();
    if (name.empty() || name == "system") return spoken;
    auto it = byName.find(name);
    if (it != byName.end()) return it->second;
    std::string file = map.lookup(name);
    if (!file.empty() && !fileExists(file)) {
      if (firstTime("nofile:" + file))
        log("font %s maps to %s, which is missing; using the system font", name.c_str(), file.c_str());
      // Cleared so that the system font is taken below; a name the map knows is not tried as a
      // shipped asset.
      file.clear();
    } else if (file.empty()) {
      // A font shipped in the assets may be named by its path.
      std::string shipped = assetPath(name);
      if (fileExists(shipped)) {
        file = shipped;
      } else if (firstTime("unknown:" + name)) {
        log("font %s is not in fonts/fonts.map; using the system font", name.c_str());
      }
    }
    if (file.empty()) file = system;
    // Fallbacks are remembered too, so a font file added later is noticed only after a reload.
    byName[name] = file;
    return file;
  }
};

Resolver& resolver() {
  static Resolver r;
  return r;
}

// Open fonts by (file, pixel size), least recently used first out.
struct FontCache {
  struct Entry {
    std::string key;
    TTF_Font* font;
  };
  std::list<Entry> order;  // most recent first
  // List iterators survive splice and push_front, so these stay valid until their entry is erased.
  std::unordered_map<std::string, std::list<Entry>::iterator> index;

  ~FontCache() { clear(); }
  void clear() {
    for (auto& e : order)
      if (e.font) TTF_CloseFont(e.font);
    order.clear();
    index.clear();
  }

  TTF_Font* get(const std::string& file, int pixels) {
    if (file.empty() || !ttfReady()) return nullptr;
    // The separator keeps path "a1" at 2 pixels apart from path "a" at 12.
    std::string key = file + '\x1f' + std::to_string(pixels);
    auto it = index.find(key);
    if (it != index.end()) {
      order.splice(order.begin(), order, it->second);
      return it->second->font;
    }
    AssetMiss why;
    SDL_RWops* source = openPathRW(file, why);
    // The 1 hands source to SDL_ttf, which closes it with the font, or at once if opening fails.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixels) : nullptr;
    if (!font && firstTime("open:" + file)) log("cannot open font %s: %s", file.c_str(), TTF_GetError());
    // A null font is stored as well, so a broken file is not reopened on each call.
    order.push_front(Entry{key, font});
    index[key] = order.begin();
    // The 25th entry closes the font unused for longest, so a pointer from an earlier call may die
    // here. The new entry is at the front and survives.
    while (order.size() > kOpenFontLimit) {
      if (order.back().font) TTF_CloseFont(order.back().font);
      index.erase(order.back().key);
      order.pop_back();
    }
    return font;
  }
};

FontCache& fonts() {
  static FontCache c;
  return c;
}

bool coversText(TTF_Font* font, const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    char32_t c = nextCodePoint(text, i);
    // Control characters such as newline have no glyph to look for, and a replacement character
    // should not force another font.
    if (c < 0x20 || c == 0xFFFD) continue;
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
  }
  return true;
}

// The engine's estimate, for when no font can be opened.
Size estimate(const std::string& text, float size) {
  float width = 0, line = 0;
  int lines = 1;
  for (size_t i = 0; i < text.size();) {
    char32_t c = nextCodePoint(text, i);
    if (c == '\n') {
      width = std::max(width, line);
      line = 0;
      ++lines;
      continue;
    }
    // At size 20, "AB" is 22 wide and one Chinese character 20; on two lines they give a width of
    // 22 and a height of 48.
    line += (c >= 0x800 ? 1.0f : 0.55f) * size;
  }
  width = std::max(width, line);
  return Size(width, static_cast<float>(lines) * size * 1.2f);
}
}  // namespace

bool ttfReady() {
  static int state = 0;  // 0 untried, 1 ready, -1 failed
  if (state == 0) {
    if (TTF_WasInit() || TTF_Init() == 0) {
      state = 1;
    } else {
      state = -1;
      log("cannot start SDL_ttf: %s; texts are not drawn", TTF_GetError());
    }
  }
  return state == 1;
}

std::string fontFile(const std::string& name) { return resolver().resolve(name); }
std::string systemFontFile() { return resolver().resolve(""); }

TTF_Font* fontFor(const std::string& name, const std::string& text, int pixels) {
  pixels = std::clamp(pixels, 1, 1024);
  // Resolving the name first also refreshes the resolver, so the system path read next belongs to
  // the current map.
  std::string file = fontFile(name);
  // The Chinese system font, whatever the language: it covers the most.
  std::string system = resolver().system;
  TTF_Font* font = fonts().get(file, pixels);
  // One missing character moves the whole text to the system font. The system font itself is not
  // checked, as nothing stands behind it.
  if (font && (file == system || coversText(font, text))) return font;
  return fonts().get(system, pixels);
}

void closeFonts() {
  fonts().clear();
  resolver() = Resolver();
}

Size measureTextTtf(const std::string& text, const std::string& fontName, float fontSize) {
  if (text.empty() || fontSize <= 0) return Size(0, 0);
  int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
  TTF_Font* font = fontFor(fontName, text, pixels);
  if (!font) return estimate(text, fontSize);
  // Fonts open at whole pixels, so results are scaled back: size 20.4 opens at 20 and k is 1.02.
  float k = fontSize / static_cast<float>(pixels);
  int widest = 0, lines = 0;
  for (const std::string& line : breakLines(text, 0, {})) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
  }
  // The last line counts its full height, the others the line skip: three lines with skip 24 and
  // height 22 make 70.
  float height = static_cast<float>((lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font));
  return Size(static_cast<float>(widest) * k, height * k);
}

Size measureBoxedTextTtf(const std::string& text, const std::string& fontName, float fontSize, float boxWidth) {
  Size whole = measureTextTtf(text, fontName, fontSize);
  // A little overflow is tolerated before breaking: a box 100 wide keeps a text up to 103 on its
  // own lines.
  if (boxWidth <= 0 || whole.width <= boxWidth * 1.02f + 1) return whole;
  int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
  TTF_Font* font = fontFor(fontName, text, pixels);
  if (!font) return whole;
  float k = fontSize / static_cast<float>(pixels);
  auto width = [font](const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
  };
  float widest = 0;
  // The lambda measures in font pixels, so the box width is divided by k to match.
  std::vector<std::string> lines = breakLines(text, boxWidth / k, width);
  for (const std::string& line : lines) widest = std::max(widest, width(line));
  float height = static_cast<float>((static_cast<int>(lines.size()) - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font));
  return Size(widest * k, height * k);
}

void installTextMetrics() {
  if (!ttfReady() || systemFontFile().empty()) return;  // the estimate stays; already logged
  // Decided once, with the asset root in force now; a later change of root does not undo it.
  setTextMeasure(measureTextTtf);
}

}  // namespace eng::sdl
