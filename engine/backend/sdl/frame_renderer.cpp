#include "engine/backend/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <thread>

#include "engine/log.h"
#include "engine/stage.h"

namespace eng::sdl {
namespace {
bool axisAligned(const Affine& t) {
  float scale = std::fabs(t.a) + std::fabs(t.d);
  return std::fabs(t.b) <= 1e-5f * scale && std::fabs(t.c) <= 1e-5f * scale;
}

// Turned a quarter or three quarters (mirrored or not): node x runs up or down the target.
bool quarterTurn(const Affine& t) {
  float scale = std::fabs(t.b) + std::fabs(t.c);
  return std::fabs(t.a) <= 1e-5f * scale && std::fabs(t.d) <= 1e-5f * scale;
}

// A turn after a scale (mirrored or not), no skew: what a turned copy can draw.
// Pixel space has y down, so an unturned node's y axis points up the screen.
struct Turn {
  float degrees, scaleX, scaleY;
  bool mirrorY;
};
bool asTurn(const Affine& t, Turn& out) {
  float sx = std::sqrt(t.a * t.a + t.b * t.b), sy = std::sqrt(t.c * t.c + t.d * t.d);
  if (!(sx > 0) || !(sy > 0)) return false;
  if (std::fabs(t.a * t.c + t.b * t.d) > 1e-4f * sx * sy) return false;  // skewed
  float angle = std::atan2(t.b, t.a);
  // Where the node's y axis goes if not mirrored: the turned (0, -1).
  float ux = std::sin(angle), uy = -std::cos(angle);
  out = Turn{angle * 180.0f / kPi, sx, sy, (t.c * ux + t.d * uy) < 0};
  return true;
}

SDL_Color sdlColor(Color4 c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

Color4 mix(Color4 a, Color4 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(
        std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return Color4(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

// Few distinct font sizes while a label scales in an animation: exact up to
// 32 pixels, then in steps of 2, then of 4; the quad makes up the rest.
int quantizedPixels(float want) {
  int px = static_cast<int>(std::lround(want));
  if (px <= 32) return std::max(px, 1);
  if (px <= 64) return (px + 1) / 2 * 2;
  return std::min((px + 2) / 4 * 4, 512);
}

void setQuad(SDL_Vertex* v, const Vec2 corners[4], const SDL_Color colors[4], const float uv[4][2]) {
  for (int i = 0; i < 4; ++i) {
    v[i].position = SDL_FPoint{corners[i].x, corners[i].y};
    v[i].color = colors[i];
    v[i].tex_coord = SDL_FPoint{uv[i][0], uv[i][1]};
  }
}

const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

bool sameRect(const Rect& a, const Rect& b) { return a.origin == b.origin && a.size == b.size; }
bool sameAffine(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
bool sameItem(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && sameAffine(a.transform, b.transform) && sameRect(a.rect, b.rect) && a.color == b.color &&
         a.color2 == b.color2 && a.direction == b.direction && a.picture == b.picture && sameRect(a.source, b.source) &&
         a.flipX == b.flipX && a.flipY == b.flipY && a.additive == b.additive && a.text == b.text && a.font == b.font &&
         a.fontSize == b.fontSize && a.hAlign == b.hAlign && a.vAlign == b.vAlign;
}

bool isSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer),
      target_(target),
      software_(isSoftware(renderer)),
      textures_(renderer, software_),
      texts_(renderer, software_) {
  if (software_) scaled_ = std::make_unique<ScaledCopies>();
  // The caller and up to three helpers, leaving a core to the rest of the machine.
  drawThreads_ = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
}

bool FrameRenderer::coversTarget(const DrawItem& item, const Affine& t) {
  if (!axisAligned(t) || item.color.a != 255 || item.additive) return false;
  if (item.kind == DrawItem::Picture) {
    const Picture& pic = textures_.get(item.picture);
    if (!pic.loaded() || !pic.opaque || item.source.size.width > 0) return false;
  } else if (item.kind != DrawItem::Solid) {
    return false;
  }
  Rect box = t.applyRect(item.rect);
  return box.minX() <= 0 && box.minY() <= 0 && box.maxX() >= static_cast<float>(width_) &&
         box.maxY() >= static_cast<float>(height_);
}

void FrameRenderer::forgetPictures() {
  auto forget = [this](const void* picture) {
    if (scaled_) scaled_->forget(picture);
  };
  textures_.clear(forget);
  texts_.clear();
}

void FrameRenderer::draw(const DrawList& list, int width, int height) {
  drawArea(list, width, height, SDL_Rect{0, 0, width, height});
}

SDL_Rect FrameRenderer::drawChanges(const DrawList& list, const DrawList& previous, int width, int height) {
  const SDL_Rect whole{0, 0, width, height};
  SDL_Rect area;
  if (!changedArea(list, previous, width, height, area)) area = whole;
  if (area.w <= 0 || area.h <= 0) return SDL_Rect{0, 0, 0, 0};
  // A change over most of the screen: the whole frame, without the bookkeeping.
  if (static_cast<long>(area.w) * area.h * 2 > static_cast<long>(width) * height) area = whole;
  drawArea(list, width, height, area);
  return area;
}

Affine FrameRenderer::designToPixels(int width, int height) {
  // Design points (origin bottom left, y up) to target pixels (top left, y down).
  Affine design;
  design.a = static_cast<float>(width) / Stage::kDesignWidth;
  design.d = -static_cast<float>(height) / Stage::kDesignHeight;
  design.ty = static_cast<float>(height);
  return design;
}

bool FrameRenderer::pixelBox(const DrawItem& item, const Affine& toPixels, SDL_Rect& out) {
  Rect box;
  switch (item.kind) {
    case DrawItem::Picture:
    case DrawItem::Solid:
    case DrawItem::Gradient:
    case DrawItem::ClipBegin:
      box = toPixels.applyRect(item.rect);
      break;
    case DrawItem::Text: {
      Rect quad;
      if (!placeText(item, toPixels, quad)) {
        out = SDL_Rect{0, 0, 0, 0};  // draws nothing
        return true;
      }
      box = toPixels.applyRect(quad);
      break;
    }
    default:
      out = SDL_Rect{0, 0, 0, 0};
      return true;
  }
  // Filtering and the whole-pixel placing of copies reach a pixel or so past
  // the exact box: two more on each side.
  float x0 = std::floor(box.minX()) - 2, y0 = std::floor(box.minY()) - 2;
  float x1 = std::ceil(box.maxX()) + 2, y1 = std::ceil(box.maxY()) + 2;
  if (!(x0 > -1e6f && y0 > -1e6f && x1 < 1e6f && y1 < 1e6f)) return false;  // huge or not a number
  out = SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  return true;
}

bool FrameRenderer::changedArea(const DrawList& list, const DrawList& previous, int width, int height,
                                SDL_Rect& area) {
  const Affine design = designToPixels(width, height);
  const SDL_Rect whole{0, 0, width, height};
  area = SDL_Rect{0, 0, 0, 0};
  auto add = [&](const DrawItem& item) {
    SDL_Rect box;
    if (!pixelBox(item, design * item.transform, box)) return false;
    if (box.w > 0 && box.h > 0 && SDL_IntersectRect(&box, &whole, &box)) {
      if (area.w > 0 && area.h > 0)
        SDL_UnionRect(&area, &box, &area);
      else
        area = box;
    }
    return true;
  };
  // Where an item changed, or came or went, both what was there and what is
  // there now must be drawn again.
  const auto &now = list.items(), &before = previous.items();
  for (size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
    bool inNow = i < now.size(), inBefore = i < before.size();
    if (inNow && inBefore && sameItem(now[i], before[i])) continue;
    if (inNow && !add(now[i])) return false;
    if (inBefore && !add(before[i])) return false;
  }
  return true;
}

void FrameRenderer::drawArea(const DrawList& list, int width, int height, const SDL_Rect& area) {
  width_ = width;
  height_ = height;
  direct_ = false;
  if (software_) {
    SDL_Surface* surface = target_;
    if (!surface)
      if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) surface = SDL_GetWindowSurface(window);
    // Another pixel format (a 16-bit screen) is left to the renderer.
    direct_ = soft_.wrap(surface) && soft_.width >= width && soft_.height >= height;
  }
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const bool part = area.x > 0 || area.y > 0 || area.w < width || area.h < height;
  baseClips_ = part ? 1 : 0;
  if (part) {
    // Only this area is drawn afresh: everything is cut to it.
    clips_.push_back(area);
    SDL_RenderSetClipRect(renderer_, &area);
  }
  const Affine design = designToPixels(width, height);
  const auto& items = list.items();
  if (items.empty() || !coversTarget(items.front(), design * items.front().transform)) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (part)
      SDL_RenderFillRect(renderer_, &area);  // a clear would ignore the clip
    else
      SDL_RenderClear(renderer_);
  }
  for (const DrawItem& item : list.items()) {
    if (item.kind == DrawItem::ClipEnd) {
      clipEnd();
      continue;
    }
    Affine toPixels = design * item.transform;
    if (item.kind == DrawItem::ClipBegin) {
      clipBegin(item, toPixels);
      continue;
    }
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) continue;  // cut away entirely
    switch (item.kind) {
      case DrawItem::Picture:
        picture(item, toPixels);
        break;
      case DrawItem::Solid:
        solid(item, toPixels);
        break;
      case DrawItem::Gradient:
        gradient(item, toPixels);
        break;
      case DrawItem::Text:
        text(item, toPixels);
        break;
      default:
        break;
    }
    keepWithinBudget(false);  // before the next item can add more
  }
  // Still over after the last look: what this frame left undrawn goes now.
  if (overBudget_) keepWithinBudget(true);
  drawPending();
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // What this frame did not draw ages; what has not been drawn lately goes.
  letCachesGo(TextureCache::kKeepFrames, true);
}

void FrameRenderer::letCachesGo(unsigned long keepFrames, bool frameOver) {
  const size_t copiesBefore = scaled_ ? scaled_->pixelsHeld() : 0;
  auto forget = [this](const void* picture) {
    if (scaled_) scaled_->forget(picture);
  };
  size_t freed = 0;
  if (frameOver) {
    if (scaled_) scaled_->endFrame(keepFrames);
    freed = textures_.endFrame(forget, keepFrames) + texts_.endFrame(forget, keepFrames);
  } else {
    if (scaled_) scaled_->letGo(keepFrames);
    freed = textures_.letGo(forget, keepFrames) + texts_.letGo(forget, keepFrames);
  }
  if (scaled_) freed += copiesBefore - scaled_->pixelsHeld();
  freedSinceHandBack_ += freed;
  if (freedSinceHandBack_ < kHandBackPixels) return;
  freedSinceHandBack_ = 0;
#if defined(__GLIBC__)
  // Pictures are let go a screen at a time. Blocks of their size have
  // mappings of their own and go back to the system when freed, but the
  // smaller ones (texts, small pieces, their scaled copies, the glyphs and
  // surfaces behind them) leave holes inside glibc's heap that stay resident
  // and, over a long session, spread: hand the free pages back.
  malloc_trim(0);
#endif
}

size_t FrameRenderer::cacheBudget() const {
  if (cacheBudget_ > 0) return cacheBudget_;
  return kBudgetScreens * static_cast<size_t>(width_) * static_cast<size_t>(height_);
}

void FrameRenderer::keepWithinBudget(bool evenIfNothingNew) {
  const unsigned long made =
      textures_.pixelsMade() + texts_.pixelsMade() + (scaled_ ? scaled_->pixelsMade() : 0) + stretchedMade_;
  if (made == madeSeen_ && !evenIfNothingNew) return;  // nothing new since the last look
  madeSeen_ = made;
  held_.clear();
  textures_.heldByAge(held_);
  texts_.heldByAge(held_);
  if (scaled_) scaled_->heldByAge(held_);
  size_t total = 0;
  for (const HeldPixels& h : held_) total += h.pixels;
  const size_t budget = cacheBudget();
  overBudget_ = total > budget;
  if (!overBudget_) return;
  // The most recently drawn first: every age whose whole still fits is kept,
  // and what this frame drew always is.
  std::sort(held_.begin(), held_.end(), [](const HeldPixels& a, const HeldPixels& b) { return a.age < b.age; });
  size_t kept = 0;
  unsigned long keep = 1;
  for (size_t i = 0; i < held_.size();) {
    const unsigned long age = held_[i].age;
    size_t withAge = 0;
    for (; i < held_.size() && held_[i].age == age; ++i) withAge += held_[i].pixels;
    if (age > 0 && kept + withAge > budget) break;
    kept += withAge;
    keep = age + 1;
  }
  overBudget_ = kept > budget;  // what this frame drew is more than the budget
  letCachesGo(keep, false);
}

// One more frame's ageing that keeps only what the last frame drew: the
// caches count it as a frame with nothing drawn, kept for two frames.
void FrameRenderer::letGoOfUnshown() {
  constexpr unsigned long kLastFrameOnly = 2;
  letCachesGo(kLastFrameOnly, true);
}

void FrameRenderer::picture(const DrawItem& item, const Affine& toPixels) {
  if (item.color.a == 0) return;
  const Picture& pic = textures_.get(item.picture);
  if (!pic.loaded()) return;
  SDL_Rect source{0, 0, pic.width, pic.height};
  if (item.source.size.width > 0 && item.source.size.height > 0) {
    // The source comes from layouts and atlases: keep it inside the picture.
    int x0 = std::clamp(static_cast<int>(std::lround(item.source.minX())), 0, pic.width);
    int y0 = std::clamp(static_cast<int>(std::lround(item.source.minY())), 0, pic.height);
    int x1 = std::clamp(static_cast<int>(std::lround(item.source.maxX())), 0, pic.width);
    int y1 = std::clamp(static_cast<int>(std::lround(item.source.maxY())), 0, pic.height);
    if (x1 <= x0 || y1 <= y0) return;
    source = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  }
  const std::string& name = item.picture;
  texturedQuad(pic, [this, &name] { return textures_.withTexture(name).texture; }, toPixels, item.rect, source,
               item.flipX, item.flipY, item.color, item.additive);
}

void FrameRenderer::texturedQuad(const Picture& pic, const std::function<SDL_Texture*()>& textureOf, const Affine& t,
                                 const Rect& rect, SDL_Rect source, bool flipX, bool flipY, Color4 color,
                                 bool additive) {
  if (rect.size.width <= 0 || rect.size.height <= 0) return;
  const int texW = pic.width, texH = pic.height;
  SDL_BlendMode blend = additive                         ? SDL_BLENDMODE_ADD
                        : (pic.opaque && color.a == 255) ? SDL_BLENDMODE_NONE
                                                         : SDL_BLENDMODE_BLEND;
  if (axisAligned(t)) {
    Vec2 p0 = t.apply({rect.minX(), rect.minY()}), p1 = t.apply({rect.maxX(), rect.maxY()});
    SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    if (dst.w <= 0 || dst.h <= 0) return;
    // A negative scale mirrors the picture as a flip would.
    bool mirrorX = flipX != (p1.x < p0.x);
    bool mirrorY = flipY != (p1.y > p0.y);
    if (direct_ && directCopy(pic, dst, source, mirrorX, mirrorY, color, additive)) return;
    SDL_Texture* texture = textureOf();
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    drawPending();
    if (flip == 0)
      SDL_RenderCopyF(renderer_, texture, &source, &dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &source, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  if (direct_ && directTurned(pic, t, rect, source, flipX, flipY, color, additive)) return;
  SDL_Texture* texture = textureOf();
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, blend);
  Turn turn;
  if (asTurn(t, turn)) {
    // A turned copy rather than two triangles: the software renderer draws it
    // several times faster, and takes two triangles over an upright rectangle
    // for a mirrored copy, which a quarter turn is not.
    Vec2 centre = t.apply({rect.midX(), rect.midY()});
    float w = turn.scaleX * rect.size.width, h = turn.scaleY * rect.size.height;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | ((flipY != turn.mirrorY) ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // Smooth turning in software costs four times as much: turned pictures are sampled plainly there.
    if (software_) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    drawPending();
    SDL_RenderCopyExF(renderer_, texture, &source, &dst, turn.degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    if (software_) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  float left = static_cast<float>(source.x) / static_cast<float>(texW);
  float right = static_cast<float>(source.x + source.w) / static_cast<float>(texW);
  float top = static_cast<float>(source.y) / static_cast<float>(texH);
  float bottom = static_cast<float>(source.y + source.h) / static_cast<float>(texH);
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(top, bottom);
  // Node space has y up: the rect's bottom edge shows the source's bottom row.
  const Vec2 corners[4] = {t.apply({rect.minX(), rect.minY()}), t.apply({rect.maxX(), rect.minY()}),
                           t.apply({rect.maxX(), rect.maxY()}), t.apply({rect.minX(), rect.maxY()})};
  const float uv[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  SDL_Color c = sdlColor(color);
  const SDL_Color colors[4] = {c, c, c, c};
  SDL_Vertex v[4];
  setQuad(v, corners, colors, uv);
  drawPending();
  SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
}

bool FrameRenderer::directCopy(const Picture& pic, const SDL_FRect& dst, SDL_Rect source, bool mirrorX, bool mirrorY,
                               Color4 color, bool additive) {
  if (!pic.loaded()) return false;
  // Wholly off the target (or not a number): nothing to draw.
  if (!(dst.x < static_cast<float>(width_) && dst.y < static_cast<float>(height_) && dst.x + dst.w > 0 &&
        dst.y + dst.h > 0))
    return true;
  if (dst.w > 16384 || dst.h > 16384) return false;
  int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  if (w <= 0 || h <= 0) return true;
  const PremultipliedImage* image = nullptr;
  if ((w != source.w || h != source.h) && scaled_)
    if ((image = scaled_->get(pic.key, [&] { return own(pic, true); }, source, w, h))) source = SDL_Rect{0, 0, w, h};
  if (!image && !(image = own(pic))) return true;  // cannot be decoded again: nothing shows (logged)
  // Truncated, as the renderer places its copies. A size not kept (yet) is
  // scaled as it is drawn, taking the pixels its scaled copy would.
  const SDL_Rect clip = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
  addCopy(*image, source,
          CopyPlacement::upright(source.w, source.h, static_cast<int>(dst.x), static_cast<int>(dst.y), w, h, mirrorX,
                                 mirrorY, clip),
          color, additive);
  return true;
}

bool FrameRenderer::directTurned(const Picture& pic, const Affine& t, const Rect& rect, SDL_Rect source, bool flipX,
                                 bool flipY, Color4 color, bool additive) {
  if (!pic.loaded()) return false;
  const PremultipliedImage* image = nullptr;
  // A quarter turn (a board's turned pieces) takes its pixels one to one from
  // a copy scaled smoothly, as an upright picture does, not from the picture
  // sampled plainly. The copy is made at first sight: sampled plainly in the
  // first frame and smoothly after, a piece would change its look a frame
  // after it came, and a frame drawn only where it changed would keep the
  // first look around it. A quarter-turned picture larger than a board's
  // piece is always sampled plainly, rather than held scaled for every size.
  constexpr long kLargestQuarterCopy = 512L * 512;
  if (quarterTurn(t) && scaled_) {
    const int across = static_cast<int>(std::lround(std::hypot(t.a, t.b) * rect.size.width));
    const int down = static_cast<int>(std::lround(std::hypot(t.c, t.d) * rect.size.height));
    if ((across != source.w || down != source.h) && across > 0 && down > 0 &&
        static_cast<long>(across) * down <= kLargestQuarterCopy)
      if ((image = scaled_->get(pic.key, [&] { return own(pic, true); }, source, across, down, true)))
        source = SDL_Rect{0, 0, across, down};
  }
  if (!image && !(image = own(pic))) return true;
  const SDL_Rect clip = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
  CopyPlacement placement;
  // Squashed flat, or nowhere near the target: nothing shows.
  if (CopyPlacement::turned(t, rect, source.w, source.h, flipX, flipY, clip, placement))
    addCopy(*image, source, placement, color, additive);
  return true;
}

const PremultipliedImage* FrameRenderer::own(const Picture& pic, bool forCopy) {
  return pic.name ? textures_.pixels(*pic.name, forCopy) : pic.soft;
}

void FrameRenderer::addCopy(const PremultipliedImage& image, const SDL_Rect& part, const CopyPlacement& placement,
                            Color4 color, bool additive) {
  if (placement.box.w <= 0 || placement.box.h <= 0 || color.a == 0) return;
  PictureCopy copy;
  if (!copy.make(image, part, placement, color, additive)) {
    // No memory for pixman's images: this picture does not show this frame.
    if (firstReport("picture copy", std::to_string(image.width()) + "x" + std::to_string(image.height())))
      log("picture of %dx%d pixels not drawn: pixman could not make its images", image.width(), image.height());
    return;
  }
  pending_.push_back(std::move(copy));
}

void FrameRenderer::drawPending() {
  if (pending_.empty()) return;
  SDL_RenderFlush(renderer_);  // what the renderer still holds lies underneath
  // Band by band, each band drawn whole before the next: a band of the target
  // stays in the cache while every copy over it is composited. Each pixel
  // still sees the same copies in the same order, so the bands may also be
  // shared among threads.
  constexpr int kBandRows = 64;
  constexpr long kSplitPixels = 1L << 18;  // less is done sooner by one thread
  int top = height_, bottom = 0;
  long pixels = 0;
  for (const PictureCopy& c : pending_) {
    // What the copy may change: on a frame drawn only where it changed, far
    // less than its picture, and not worth waking the helpers for.
    const SDL_Rect& shown = c.box();
    top = std::min(top, shown.y);
    bottom = std::max(bottom, shown.y + shown.h);
    pixels += static_cast<long>(shown.w) * shown.h;
  }
  pixman_image_t* target = soft_.image();
  auto drawBand = [&](int band) {
    const SDL_Rect rows{0, top + band * kBandRows, width_, kBandRows};
    for (const PictureCopy& c : pending_) c.draw(target, rows);
  };
  const int bands = bottom > top ? (bottom - top + kBandRows - 1) / kBandRows : 0;
  if (drawThreads_ > 1 && pixels >= kSplitPixels) {
    for (const PictureCopy& c : pending_) c.settle();
    if (!workers_ || workers_->helpers() != drawThreads_ - 1) workers_ = std::make_unique<BandWorkers>(drawThreads_ - 1);
    workers_->run(bands, drawBand);
  } else {
    for (int band = 0; band < bands; ++band) drawBand(band);
  }
  pending_.clear();
}

void FrameRenderer::solid(const DrawItem& item, const Affine& t) {
  const Color4 c = item.color;
  if (c.a == 0 || item.rect.size.width <= 0 || item.rect.size.height <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, item.additive ? SDL_BLENDMODE_ADD
                                        : c.a == 255  ? SDL_BLENDMODE_NONE
                                                      : SDL_BLENDMODE_BLEND);
  const Rect& r = item.rect;
  if (axisAligned(t)) {
    Vec2 p0 = t.apply({r.minX(), r.minY()}), p1 = t.apply({r.maxX(), r.maxY()});
    SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    drawPending();
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const Vec2 corners[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}), t.apply({r.maxX(), r.maxY()}),
                           t.apply({r.minX(), r.maxY()})};
  SDL_Color sc = sdlColor(c);
  const SDL_Color colors[4] = {sc, sc, sc, sc};
  const float uv[4][2] = {};
  SDL_Vertex v[4];
  setQuad(v, corners, colors, uv);
  drawPending();
  SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

void FrameRenderer::gradient(const DrawItem& item, const Affine& t) {
  const Rect& r = item.rect;
  if ((item.color.a == 0 && item.color2.a == 0) || r.size.width <= 0 || r.size.height <= 0) return;
  Vec2 dir = item.direction;
  float len = dir.length();
  dir = len > 0 ? dir * (1 / len) : Vec2(0, -1);
  // Along the direction the rect spans `extent`; its first corner there is t = 0.
  float extent = std::fabs(r.size.width * dir.x) + std::fabs(r.size.height * dir.y);
  Vec2 mid(r.midX(), r.midY());
  const Vec2 nodeCorners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
  Vec2 corners[4];
  SDL_Color colors[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 rel = nodeCorners[i] - mid;
    float along = extent > 0 ? 0.5f + (rel.x * dir.x + rel.y * dir.y) / extent : 0;
    colors[i] = sdlColor(mix(item.color, item.color2, along));
    corners[i] = t.apply(nodeCorners[i]);
  }
  bool opaque = item.color.a == 255 && item.color2.a == 255;
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const float uv[4][2] = {};
  SDL_Vertex v[4];
  setQuad(v, corners, colors, uv);
  drawPending();
  SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

const TextImage* FrameRenderer::placeText(const DrawItem& item, const Affine& t, Rect& quad) {
  if (item.text.empty() || item.color.a == 0 || item.fontSize <= 0) return nullptr;
  // Rendered at the pixel size it shows at, so it stays sharp in any window.
  float yScale = std::sqrt(t.c * t.c + t.d * t.d);
  if (!(yScale > 0)) return nullptr;
  int pixels = quantizedPixels(item.fontSize * yScale);
  float k = item.fontSize / static_cast<float>(pixels);  // node units per text pixel
  const Rect& r = item.rect;
  TextRequest request{item.text, item.font, item.fontSize, pixels, r.size.width, item.hAlign};
  const TextImage& image = texts_.get(request);
  if (!image.drawable()) return nullptr;
  float w = static_cast<float>(image.width) * k, h = static_cast<float>(image.height) * k;
  float x = item.hAlign == HAlign::Left ? r.minX() : item.hAlign == HAlign::Center ? r.midX() - w / 2 : r.maxX() - w;
  float y = item.vAlign == VAlign::Top ? r.maxY() - h : item.vAlign == VAlign::Center ? r.midY() - h / 2 : r.minY();
  quad = Rect(x, y, w, h);
  return &image;
}

void FrameRenderer::text(const DrawItem& item, const Affine& t) {
  Rect quad;
  const TextImage* image = placeText(item, t, quad);
  if (!image) return;
  Picture pic;
  pic.texture = image->texture;
  pic.width = image->width;
  pic.height = image->height;
  pic.soft = image->soft.get();
  pic.key = pic.soft;
  pic.ok = true;
  if (stretchedText(*image, t, quad, item.color)) return;
  texturedQuad(pic, [this, image] { return texts_.textureFor(*image); }, t, quad,
               SDL_Rect{0, 0, image->width, image->height}, false, false, item.color, false);
}

bool FrameRenderer::stretchedText(const TextImage& image, const Affine& t, const Rect& quad, Color4 color) {
  if (!direct_ || !image.soft || !axisAligned(t)) return false;
  Vec2 p0 = t.apply({quad.minX(), quad.minY()}), p1 = t.apply({quad.maxX(), quad.maxY()});
  if (p1.x < p0.x || p1.y > p0.y) return false;  // mirrored
  const float x = p0.x, y = p1.y, w = p1.x - p0.x, h = p0.y - p1.y;
  if (!(x > -1e6f && y > -1e6f && w < 16384 && h < 16384)) return false;
  // Placed as the renderer places a copy: each of x, y, width and height truncated.
  SDL_Rect at{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
  if (at.w <= 0 || at.h <= 0 || (at.w == image.width && at.h == image.height)) return false;
  if (!image.stretched || image.stretched->width() != at.w || image.stretched->height() != at.h) {
    image.stretched = PremultipliedImage::scaled(*image.soft, SDL_Rect{0, 0, image.width, image.height}, at.w, at.h);
    if (!image.stretched) return false;
    ++stretchedMade_;
  }
  const SDL_Rect clip = clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back();
  addCopy(*image.stretched, SDL_Rect{0, 0, at.w, at.h},
          CopyPlacement::upright(at.w, at.h, at.x, at.y, at.w, at.h, false, false, clip), color, false);
  return true;
}

void FrameRenderer::clipBegin(const DrawItem& item, const Affine& t) {
  Rect box = t.applyRect(item.rect);
  int x0 = std::clamp(static_cast<int>(std::lround(box.minX())), 0, width_);
  int y0 = std::clamp(static_cast<int>(std::lround(box.minY())), 0, height_);
  int x1 = std::clamp(static_cast<int>(std::lround(box.maxX())), 0, width_);
  int y1 = std::clamp(static_cast<int>(std::lround(box.maxY())), 0, height_);
  if (!clips_.empty()) {
    // Nested clips: what both let through.
    const SDL_Rect& outer = clips_.back();
    x0 = std::max(x0, outer.x);
    y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.x + outer.w);
    y1 = std::min(y1, outer.y + outer.h);
  }
  SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  clips_.push_back(clip);
  if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(renderer_, &clip);
}

void FrameRenderer::clipEnd() {
  if (clips_.size() <= baseClips_) return;  // an end without a beginning cuts nothing
  clips_.pop_back();
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else if (clips_.back().w > 0 && clips_.back().h > 0) {
    SDL_RenderSetClipRect(renderer_, &clips_.back());
  }
}

bool sameDrawing(const DrawList& a, const DrawList& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!sameItem(a.items()[i], b.items()[i])) return false;
  return true;
}

}  // namespace eng::sdl
