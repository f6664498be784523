/*
 * Loads pictures into textures on first request and keeps them by name until they go undrawn for
 * too long. get stamps an entry with the current frame, and endFrame advances the count and drops
 * the stale ones. A failed load is held and aged like any other entry, with a null texture, so it
 * is not retried every frame. Texture and surface are raw pointers, so an entry must pass through
 * release before it is erased, and the cache must go before its renderer.
 */
#include "engine/backend/sdl/texture_cache.h"

#include <SDL2/SDL_image.h>

#include <set>

#include "engine/files.h"
#include "engine/log.h"

namespace eng::sdl {
namespace {
// Once per path for the whole run, however many renderers ask.
bool firstFailure(const std::string& picture) {
  static std::set<std::string> reported;
  return reported.insert(picture).second;
}

// Stops at the first pixel whose top byte is not 0xFF. Any other format counts as not opaque,
// since the shift would not find alpha there.
bool fullyOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    // pitch counts bytes and may include padding, so the row is found in bytes before the cast.
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}
}  // namespace

void TextureCache::release(Held& held) {
  if (held.picture.texture) SDL_DestroyTexture(held.picture.texture);
  if (held.picture.pixels) SDL_FreeSurface(held.picture.pixels);
  held = Held();
}

TextureCache::~TextureCache() {
  for (auto& [path, held] : pictures_) release(held);
}

const Picture& TextureCache::get(const std::string& picture) {
  auto it = pictures_.find(picture);
  // Map nodes stay put when the table grows, so references from earlier calls survive this
  // insertion.
  if (it == pictures_.end()) it = pictures_.emplace(picture, load(picture)).first;
  it->second.lastFrame = frame_;
  return it->second.picture;
}

void TextureCache::endFrame(const std::function<void(const SDL_Surface*)>& dropped) {
  ++frame_;
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.lastFrame + kKeepFrames < frame_) {
      // Called before release, while the pointer still names a live surface.
      if (dropped && it->second.picture.pixels) dropped(it->second.picture.pixels);
      release(it->second);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}

TextureCache::Held TextureCache::load(const std::string& picture) {
  Held held;
  Picture& out = held.picture;
  const std::string path = assetPath(picture);
  if (!picture.empty() && !regularFile(path)) {
    // Missing, or a FIFO or a directory the decoder would block on or misread.
    if (firstFailure(picture)) log("picture not drawn: %s (not a readable file)", picture.c_str());
    return held;
  }
  SDL_Surface* raw = picture.empty() ? nullptr : IMG_Load(path.c_str());
  if (!raw) {
    if (firstFailure(picture))
      log("picture not drawn: %s (%s)", picture.c_str(), picture.empty() ? "no name" : IMG_GetError());
    return held;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb) {
    if (firstFailure(picture)) log("picture not drawn: %s (%s)", picture.c_str(), SDL_GetError());
    return held;
  }
  out.width = argb->w;
  out.height = argb->h;
  out.opaque = fullyOpaque(argb);
  SDL_Surface* upload = argb;
  // An opaque picture goes up without alpha, so a full-screen background is a plain copy.
  if (out.opaque) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB888, 0);
    // If this conversion failed, the ARGB surface goes up instead.
    if (rgb) upload = rgb;
  }
  out.texture = SDL_CreateTextureFromSurface(renderer_, upload);
  if (out.texture && keepPixels_) {
    held.soft = PremultipliedImage::from(upload);
    // Points at the heap object, so it stays right when held is moved into the map.
    out.soft = held.soft.get();
    out.pixels = upload;
    // out.pixels owns the surface now; null keeps the next line from freeing it.
    upload = nullptr;
  }
  if (upload && upload != argb) SDL_FreeSurface(upload);
  // Frees argb unless it is the surface kept: a kept opaque picture normally holds the RGB copy, a
  // kept transparent one argb itself.
  if (out.pixels != argb) SDL_FreeSurface(argb);
  if (!out.texture) {
    if (firstFailure(picture)) log("picture not drawn: %s (%s)", picture.c_str(), SDL_GetError());
    release(held);
    return held;
  }
  SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
  return held;
}

}  // namespace eng::sdl
