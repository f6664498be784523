/*
 * Keeps one entry per picture path and turns asset files into what the renderer draws from: a GPU
 * texture, or a premultiplied copy in software mode. A request goes through get, which loads on
 * first use and stamps the entry with the current frame; pixels and withTexture build on it and
 * make again whatever was let go. decode does the real work, and each of its failures ends in an
 * entry that draws nothing. endFrame must run once after drawing, because the frame counter it
 * advances is what ages entries and decides which are dropped.
 */
#include "engine/backend/sdl/texture_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <set>

#include "engine/backend/sdl/asset_files.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/picture.h"

namespace eng::sdl {
namespace {
// Once per path for the whole run, however many renderers ask.
bool firstFailure(const std::string& picture) {
  static std::set<std::string> reported;
  return reported.insert(picture).second;
}

bool fullyOpaque(SDL_Surface* s) {
  // The test below reads alpha from the top byte, which holds only for ARGB8888; another format is
  // reported as not opaque.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}
}  // namespace

// Undoes the premultiplication pixel by pixel in a temporary ARGB surface, then uploads that. The
// caller owns the returned texture.
SDL_Texture* textureOf(SDL_Renderer* renderer, const PremultipliedImage& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < image.height(); ++y) {
    const uint32_t* in = image.row(y);
    Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < image.width(); ++x) {
      const uint32_t p = in[x], a = image.opaque() ? 255 : p >> 24;
      // Divides by alpha with rounding: colour 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
      // Alpha 0 would divide by zero, and a colour above its alpha would spill into the next
      // channel without the cap at 255.
      auto straight = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
      out[x] = (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Held has no destructor that frees the texture, so an entry must pass through here before it is
// erased or overwritten.
void TextureCache::release(Held& held) {
  if (held.picture.texture) SDL_DestroyTexture(held.picture.texture);
  held = Held();
}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear(const std::function<void(const void*)>& dropped) {
  for (auto& [path, held] : pictures_) {
    // The callback runs while the entry still exists: its address is the key, and a later entry
    // could be given the same address.
    if (dropped) dropped(&held);
    release(held);
  }
  pictures_.clear();
}

const Picture& TextureCache::get(const std::string& picture) {
  auto it = pictures_.find(picture);
  if (it == pictures_.end()) {
    it = pictures_.emplace(picture, load(picture)).first;
    // Loading counts as an own use, so a fresh copy survives the endFrame of the frame that loaded
    // it.
    it->second.lastOwnUse = frame_;
  }
  Held& held = it->second;
  held.lastFrame = frame_;
  held.picture.key = &held;  // the entry's address stays while it is held
  held.picture.name = &it->first;
  return held.picture;
}

const PremultipliedImage* TextureCache::pixels(const std::string& picture, bool forCopy) {
  get(picture);
  // get has just made or found this entry, so the lookup never inserts an empty one.
  Held& held = pictures_[picture];
  if (!software_ || !held.picture.ok) return nullptr;
  if (!forCopy) held.lastOwnUse = frame_;
  // The copy may have been let go while the entry stayed; a failed decode leaves it null, and null
  // is returned.
  if (!held.soft) decode(picture, held);
  return held.soft.get();
}

size_t TextureCache::pixelsHeld() const {
  size_t n = 0;
  for (const auto& [path, held] : pictures_) n += held.soft ? held.soft->pixelCount() : 0;
  return n;
}

size_t TextureCache::pixelsOf(const Held& held) {
  const size_t own = held.soft ? held.soft->pixelCount() : 0;
  // Widened before multiplying, so a large picture cannot overflow int.
  const size_t texture = held.picture.texture ? static_cast<size_t>(held.picture.width) * held.picture.height : 0;
  return own + texture;
}

void TextureCache::heldByAge(std::vector<HeldPixels>& out) const {
  for (const auto& [path, held] : pictures_)
    if (const size_t pixels = pixelsOf(held)) out.push_back(HeldPixels{frame_ - held.lastFrame, pixels});
}

const Picture& TextureCache::withTexture(const std::string& picture) {
  const PremultipliedImage* own = pixels(picture);
  Held& held = pictures_[picture];
  // On a GPU, own is null and the texture already came from decode; in software mode it is made
  // once and stays with the entry.
  if (!held.picture.texture && own && (held.picture.texture = textureOf(renderer_, *own))) ++made_;
  return held.picture;
}

size_t TextureCache::letGo(const std::function<void(const void*)>& dropped, unsigned long keepFrames) {
  size_t freed = 0;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    Held& held = it->second;
    // A picture last drawn in frame 10 goes in frame 130 when keepFrames is 120. With 1, only
    // pictures asked for in the current frame stay; with 0, none do.
    if (frame_ - held.lastFrame >= keepFrames) {
      if (dropped) dropped(&held);
      freed += pixelsOf(held);
      release(held);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
  return freed;
}

size_t TextureCache::endFrame(const std::function<void(const void*)>& dropped, unsigned long keepFrames) {
  // Ages are measured before the counter moves on, so a picture drawn in this frame has age 0.
  size_t freed = letGo(dropped, keepFrames);
  ++frame_;
  for (auto& [path, held] : pictures_) {
    // Drawn in later frames only through its scaled copies: our own copy goes.
    if (held.soft && held.lastFrame >= held.lastOwnUse + kKeepOriginalFrames) {
      freed += held.soft->pixelCount();
      held.soft.reset();
      held.picture.soft = nullptr;
    }
  }
  return freed;
}

bool TextureCache::fitsATexture(const std::string& picture) {
  Size claimed;
  if (!pictureHeaderSize(picture, claimed)) return true;  // another form: its decoder says
  // The renderer's own limit, where it has one; no picture of ours is larger anyway.
  int largest = kMaxPictureSide;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // A reported limit of 0 means none is known. The smaller side bounds both directions: 8192 x
    // 4096 allows at most 4096 each way.
    const int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : largest,
                              info.max_texture_height > 0 ? info.max_texture_height : largest);
    largest = std::min(largest, side);
  }
  if (claimed.width >= 1 && claimed.height >= 1 && claimed.width <= static_cast<float>(largest) &&
      claimed.height <= static_cast<float>(largest)) {
    return true;
  }
  if (firstFailure(picture)) {
    log("picture not drawn: %s (its header says %.0f x %.0f pixels; the largest picture is %d x %d)",
        picture.c_str(), claimed.width, claimed.height, largest, largest);
  }
  return false;
}

TextureCache::Held TextureCache::load(const std::string& picture) {
  Held held;
  // decode may have set the size before failing; the reset leaves an empty entry, which get keeps
  // and does not load again while it is still asked for.
  if (!decode(picture, held)) release(held);
  return held;
}

bool TextureCache::decode(const std::string& picture, Held& held) {
  Picture& out = held.picture;
  AssetMiss miss = AssetMiss::Missing;
  SDL_RWops* file = picture.empty() ? nullptr : openAssetRW(picture, miss);
  if (!picture.empty() && !file) {
    // Missing, or a FIFO or a directory the decoder would block on or misread.
    const bool machine = miss == AssetMiss::NoHandles || miss == AssetMiss::NoPermission;
    if (firstFailure(picture))
      log("picture not drawn: %s (%s)", picture.c_str(), machine ? assetMissText(miss) : "not a readable file");
    return false;
  }
  if (file && !fitsATexture(picture)) {
    // Nothing has taken over the handle yet, so it is closed here; further down, IMG_Load_RW
    // closes it, even on failure.
    SDL_RWclose(file);
    return false;
  }
  SDL_Surface* raw = file ? IMG_Load_RW(file, 1) : nullptr;
  if (!raw) {
    if (firstFailure(picture))
      log("picture not drawn: %s (%s)", picture.c_str(), picture.empty() ? "no name" : IMG_GetError());
    return false;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb) {
    if (firstFailure(picture)) log("picture not drawn: %s (%s)", picture.c_str(), SDL_GetError());
    return false;
  }
  out.width = argb->w;
  out.height = argb->h;
  out.opaque = fullyOpaque(argb);
  SDL_Surface* upload = argb;
  // An opaque picture is held without alpha, so a full-screen background is a
  // plain copy. Our own copy is made straight from the ARGB pixels: one
  // picture-sized block fewer at once while a screen's pictures load.
  if (out.opaque && !software_) {
    // If this conversion fails, the ARGB surface is uploaded instead.
    if (SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB888, 0)) upload = rgb;
  }
  const char* why = nullptr;
  if (software_) {
    held.soft = PremultipliedImage::from(upload, out.opaque);
    // Points at the heap object, so it stays valid when load's result is moved into the map.
    out.soft = held.soft.get();
    if (!out.soft) why = "too large, or no memory for its pixels";
  } else {
    out.texture = SDL_CreateTextureFromSurface(renderer_, upload);
    if (out.texture)
      SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    else
      why = SDL_GetError();
  }
  if (upload != argb) SDL_FreeSurface(upload);
  SDL_FreeSurface(argb);
  if (why) {
    if (firstFailure(picture)) log("picture not drawn: %s (%s)", picture.c_str(), why);
    return false;
  }
  out.ok = true;
  ++made_;
  return true;
}

}  // namespace eng::sdl
