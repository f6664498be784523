/*
 * Turns text requests into drawable images and keeps them from frame to frame. A hit moves its
 * entry to the front of a recency list and stamps it with the current frame; a miss renders the
 * text and puts it in front. The list owns the images and the index points into the list, so the
 * two must change together. Rendering breaks the text into lines, draws each on its own surface
 * and joins them into one block, which becomes a texture or a software copy. Ending a frame
 * releases stale entries from the back.
 */
#include "engine/backend/sdl/text_cache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/backend/sdl/fonts.h"
#include "engine/backend/sdl/text_layout.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/log.h"

namespace eng::sdl {
namespace {
constexpr int kLargestTexture = 8192;

// Sizes are rounded to a 64th of a point and box widths to a quarter, so tiny float differences
// share an image: 20.001 and 20 both give 1280.
std::string keyOf(const TextRequest& r) {
  std::string key = r.font;
  key += '\x1f';
  key += std::to_string(r.pixels);
  key += '\x1f';
  key += std::to_string(std::lround(r.fontSize * 64));
  key += '\x1f';
  key += std::to_string(std::lround(r.boxWidth * 4));
  key += '\x1f';
  key += static_cast<char>('0' + static_cast<int>(r.align));
  key += '\x1f';
  key += r.text;
  return key;
}
}  // namespace

SDL_Texture* TextCache::textureFor(const TextImage& image) {
  // The texture made here stays in the image, so later calls reuse it; after a failure it stays
  // null and the next call tries again.
  if (!image.texture && image.soft && (image.texture = textureOf(renderer_, *image.soft))) {
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    ++textures_;
  }
  return image.texture;
}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
  for (auto& e : order_)
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
  order_.clear();
  index_.clear();
}

const TextImage& TextCache::get(const TextRequest& request) {
  std::string key = keyOf(request);
  auto it = index_.find(key);
  if (it != index_.end()) {
    // Splicing moves the node without invalidating its iterator, so the index stays right.
    order_.splice(order_.begin(), order_, it->second);
    it->second->lastFrame = frame_;
    return it->second->image;
  }
  // A failed render is stored too, as an empty image, so it is not tried again while the entry
  // stays.
  order_.push_front(Entry{key, render(request), frame_});
  index_[key] = order_.begin();
  return order_.front().image;
}

size_t TextCache::endFrame(const std::function<void(const void*)>& dropped, unsigned long keepFrames) {
  // Runs before the frame number advances, so a text drawn in this frame has age 0. With 120 to
  // keep, one last drawn in frame 10 goes at the end of frame 130.
  const size_t freed = letGo(dropped, keepFrames);
  ++frame_;
  return freed;
}

size_t TextCache::letGo(const std::function<void(const void*)>& dropped, unsigned long keepFrames) {
  size_t freed = 0;
  // Most recently drawn first: the stale ones are at the back.
  while (!order_.empty() && frame_ - order_.back().lastFrame >= keepFrames) {
    freed += pixelsOf(order_.back().image);
    // Called while the copy still exists, as its address is what the callee receives.
    if (dropped && order_.back().image.soft) dropped(order_.back().image.soft.get());
    if (order_.back().image.texture) SDL_DestroyTexture(order_.back().image.texture);
    // The key lives in the entry, so the index is cleared before the entry is popped.
    index_.erase(order_.back().key);
    order_.pop_back();
  }
  return freed;
}

size_t TextCache::pixelsOf(const TextImage& image) {
  size_t pixels = image.soft ? image.soft->pixelCount() : 0;
  if (image.stretched) pixels += image.stretched->pixelCount();
  if (image.texture) pixels += static_cast<size_t>(image.width) * image.height;
  return pixels;
}

void TextCache::heldByAge(std::vector<HeldPixels>& out) const {
  for (const Entry& e : order_)
    if (const size_t pixels = pixelsOf(e.image)) out.push_back(HeldPixels{frame_ - e.lastFrame, pixels});
}

TextImage TextCache::render(const TextRequest& r) {
  ++renders_;
  TextImage out;
  if (r.text.empty() || r.pixels <= 0) return out;

  // A box sized to its text (as labels measure themselves) never breaks, even
  // if the text comes out a little wider at this pixel size; a text that does
  // not fit its box breaks at the box's width.
  float wrapAt = 0;
  // A box 100 wide breaks its text only when that measures over 103. Drawn at 30 pixels for a
  // 20-point font, the lines then break at 150 pixels.
  if (r.boxWidth > 0 && r.fontSize > 0 && measureTextTtf(r.text, r.font, r.fontSize).width > r.boxWidth * 1.02f + 1)
    wrapAt = r.boxWidth * static_cast<float>(r.pixels) / r.fontSize;
  TTF_Font* font = fontFor(r.font, r.text, r.pixels);
  if (!font) return out;
  auto width = [font](const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
  };
  std::vector<std::string> lines = breakLines(r.text, wrapAt, width);
  const SDL_Color white{255, 255, 255, 255};
  std::vector<SDL_Surface*> rendered;
  int blockW = 0;
  for (const std::string& line : lines) {
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white);
    // Empty lines keep a null slot, so the index still gives each later line its height.
    rendered.push_back(s);
    if (s) blockW = std::max(blockW, s->w);
  }
  const int skip = TTF_FontLineSkip(font), lineH = TTF_FontHeight(font);
  // Three lines with a skip of 24 and a height of 22 take 2 * 24 + 22 = 70 pixels.
  const int blockH = static_cast<int>(lines.size() - 1) * skip + lineH;
  auto release = [&] {
    for (SDL_Surface* s : rendered)
      if (s) SDL_FreeSurface(s);
  };
  if (blockW <= 0 || blockH <= 0) {
    release();
    return out;
  }
  if (blockW > kLargestTexture || blockH > kLargestTexture) {
    static std::set<std::string> said;
    if (said.insert(r.text).second) log("text too large to draw (%dx%d pixels): %.40s", blockW, blockH, r.text.c_str());
    release();
    return out;
  }

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (block) {
    SDL_FillRect(block, nullptr, 0);
    for (size_t i = 0; i < rendered.size(); ++i) {
      SDL_Surface* s = rendered[i];
      if (!s) continue;
      int x = r.align == HAlign::Left ? 0 : r.align == HAlign::Center ? (blockW - s->w) / 2 : blockW - s->w;
      SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
      // A copy, not a blend: the block starts transparent and the glyphs keep their own alpha.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(s, nullptr, block, &dst);
    }
    if (software_) {
      out.soft = PremultipliedImage::from(block);
    } else if ((out.texture = SDL_CreateTextureFromSurface(renderer_, block))) {
      SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(block);
  }
  release();
  if (!out.drawable()) return TextImage();
  out.width = blockW;
  out.height = blockH;
  return out;
}

}  // namespace eng::sdl
