#pragma once
// Pictures for one renderer: each path is loaded once (the content decides
// the format, so a PNG under a .jpg name loads too) and kept while it is
// drawn: a picture no frame has drawn for kKeepFrames frames is let go, so the
// cache holds what the current screen shows (sooner when the frame renderer's
// budget is full: FrameRenderer::setCacheBudget). A picture that cannot be
// loaded is logged once and draws nothing.
//
// Each picture is held once: for a GPU as its texture alone; for a software
// renderer as our premultiplied copy, which the scaled copies come from. A
// picture drawn only through its scaled copies for kKeepOriginalFrames
// frames (most of them: layouts are drawn at 0.75 of any window; making a
// scaled copy is no drawing of its own) lets go of its own copy too, and decodes it again from the assets when a new size or
// a one-to-one copy needs it: a screen holds its pictures at the size shown.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/premultiplied_image.h"

namespace eng::sdl {

struct Picture {
  SDL_Texture* texture = nullptr;  // GPU renderers; for a software one only when it must draw the picture
  // Software renderers: our copy, or null while only its scaled copies are
  // held (TextureCache::pixels brings it back).
  const PremultipliedImage* soft = nullptr;
  int width = 0, height = 0;
  bool opaque = false;  // no transparent pixel: drawn as a plain copy when fully opaque
  bool ok = false;      // loaded (else nothing draws)
  const void* key = nullptr;          // stands for the picture while it is held, in the scaled copies' keys
  const std::string* name = nullptr;  // the cache's pictures: its path, to decode it again
  bool loaded() const { return ok; }
};

// A texture of the renderer's made from a premultiplied copy (straight alpha,
// as the renderer blends), for a software renderer drawing a picture itself;
// null when it cannot be made.
SDL_Texture* textureOf(SDL_Renderer* renderer, const PremultipliedImage& image);

class TextureCache {
 public:
  static constexpr unsigned long kKeepFrames = 120;
  static constexpr unsigned long kKeepOriginalFrames = 1;

  // software: hold premultiplied copies rather than textures.
  TextureCache(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Nothing loaded when the picture cannot be. The reference holds until the next endFrame.
  const Picture& get(const std::string& picture);
  // A software renderer's copy of the picture, decoded again if it was let go;
  // null when it cannot be. The pointer holds until the next endFrame.
  // forCopy: only to make a scaled copy from, which does not keep it.
  const PremultipliedImage* pixels(const std::string& picture, bool forCopy = false);
  // The same with a texture, made now from the copy when a software renderer
  // must draw the picture itself (a target our drawing cannot take).
  const Picture& withTexture(const std::string& picture);
  // Once per frame, after drawing: lets go of what was not drawn lately,
  // telling `dropped` of each picture's key first. Returns the pixels let go.
  size_t endFrame(const std::function<void(const void*)>& dropped = nullptr, unsigned long keepFrames = kKeepFrames);
  // Lets go now of every picture not drawn in the last `keepFrames` frames
  // (the frame being drawn counts as one): what this frame drew stays.
  // Returns the pixels let go.
  size_t letGo(const std::function<void(const void*)>& dropped, unsigned long keepFrames);
  // Lets go of every picture (a GPU that lost its textures): they load again when drawn.
  void clear(const std::function<void(const void*)>& dropped = nullptr);
  // Pixels held in our own copies (software renderers).
  size_t pixelsHeld() const;
  // Each picture holding pixels (our copy, or a texture), by age.
  void heldByAge(std::vector<HeldPixels>& out) const;
  // How many times pixels were made (a picture decoded, a texture made): the
  // holdings changed only when this did.
  unsigned long pixelsMade() const { return made_; }
  size_t size() const { return pictures_.size(); }

 private:
  struct Held {
    Picture picture;
    std::unique_ptr<PremultipliedImage> soft;  // what picture.soft points to
    unsigned long lastFrame = 0, lastOwnUse = 0;
  };
  Held load(const std::string& picture);
  // Decodes the picture into `held`: false (logged once) when it cannot be.
  bool decode(const std::string& picture, Held& held);
  // False (logged once) when the picture's header claims more than a texture
  // can hold: such a picture is never decoded.
  bool fitsATexture(const std::string& picture);
  static void release(Held& held);
  static size_t pixelsOf(const Held& held);
  SDL_Renderer* renderer_;
  bool software_;
  std::unordered_map<std::string, Held> pictures_;
  unsigned long frame_ = 1;
  unsigned long made_ = 0;
};

}  // namespace eng::sdl
