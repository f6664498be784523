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

bool fullyOpaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [path, pic] : pictures_) {
    if (pic.texture) SDL_DestroyTexture(pic.texture);
    if (pic.pixels) SDL_FreeSurface(pic.pixels);
  }
}

const Picture& TextureCache::get(const std::string& picture) {
  auto it = pictures_.find(picture);
  if (it != pictures_.end()) return it->second;
  return pictures_.emplace(picture, load(picture)).first->second;
}

Picture TextureCache::load(const std::string& picture) {
  Picture out;
  const std::string path = assetPath(picture);
  if (!picture.empty() && !regularFile(path)) {
    // Missing, or a FIFO or a directory the decoder would block on or misread.
    if (firstFailure(picture)) log("picture not drawn: %s (not a readable file)", picture.c_str());
    return out;
  }
  SDL_Surface* raw = picture.empty() ? nullptr : IMG_Load(path.c_str());
  if (!raw) {
    if (firstFailure(picture))
      log("picture not drawn: %s (%s)", picture.c_str(), picture.empty() ? "no name" : IMG_GetError());
    return out;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb) {
    if (firstFailure(picture)) log("picture not drawn: %s (%s)", picture.c_str(), SDL_GetError());
    return out;
  }
  out.width = argb->w;
  out.height = argb->h;
  out.opaque = fullyOpaque(argb);
  SDL_Surface* upload = argb;
  // An opaque picture goes up without alpha, so a full-screen background is a plain copy.
  if (out.opaque) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB888, 0);
    if (rgb) upload = rgb;
  }
  out.texture = SDL_CreateTextureFromSurface(renderer_, upload);
  if (out.texture && keepPixels_) {
    if (auto image = PremultipliedImage::from(upload)) {
      out.soft = image.get();
      images_.push_back(std::move(image));
    }
    out.pixels = upload;
    upload = nullptr;
  }
  if (upload && upload != argb) SDL_FreeSurface(upload);
  if (out.pixels != argb) SDL_FreeSurface(argb);
  if (!out.texture) {
    if (firstFailure(picture)) log("picture not drawn: %s (%s)", picture.c_str(), SDL_GetError());
    return Picture();
  }
  SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
  return out;
}

}  // namespace eng::sdl
