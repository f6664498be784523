#pragma once
// Puts a frame's draw list on an SDL renderer: the design area stretched over
// the whole target (exact fit), each item under its full transform. On a
// software renderer, pictures and texts, upright or turned, are composited by
// pixman straight into the target surface, solids and gradients drawn by the
// renderer, in list order.
#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/backend/sdl/band_workers.h"
#include "engine/backend/sdl/picture_copy.h"
#include "engine/backend/sdl/scaled_copies.h"
#include "engine/backend/sdl/text_cache.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/draw_list.h"

namespace eng::sdl {

class FrameRenderer {
 public:
  // target: the surface a software renderer draws on; for a window's
  // software renderer, null (the window's surface is found each frame).
  explicit FrameRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Clears the target to black and draws the list over width x height pixels.
  void draw(const DrawList& list, int width, int height);
  // On a target that still shows `previous` (drawn at the same size), draws
  // afresh only the area where the two lists differ: what changed, and
  // everything over or under it there, in list order, so that area comes out
  // as a whole frame would. Returns the area drawn, empty when nothing changed.
  SDL_Rect drawChanges(const DrawList& list, const DrawList& previous, int width, int height);

  // Threads that share our own drawing of a big frame (1: the caller alone).
  void setDrawThreads(int threads) { drawThreads_ = std::max(1, threads); }
  int drawThreads() const { return drawThreads_; }

  // A GPU that lost its textures (a lost GL context): every picture and text
  // is let go, and each loads again from the assets when next drawn.
  void forgetPictures();
  // The phone is short of memory: what the last frame did not draw (pictures,
  // texts, scaled copies) is let go now; it loads again when next drawn.
  void letGoOfUnshown();

  // Pictures, texts and scaled copies not drawn in the frame being drawn are
  // let go, the longest undrawn first, as soon as the caches hold more pixels
  // than this; 0: kBudgetScreens times the target's pixels.
  static constexpr size_t kBudgetScreens = 6;
  void setCacheBudget(size_t pixels) { cacheBudget_ = pixels; }
  size_t cacheBudget() const;

  TextureCache& textures() { return textures_; }
  TextCache& texts() { return texts_; }
  // Software renderers only; else null.
  const ScaledCopies* scaledCopies() const { return scaled_.get(); }

 private:
  struct Corner {
    float x, y;  // pixels
    SDL_Color color;
    float u, v;
  };
  static Affine designToPixels(int width, int height);
  void drawArea(const DrawList& list, int width, int height, const SDL_Rect& area);
  // The union of the pixel boxes of what differs; false when some box cannot be told.
  bool changedArea(const DrawList& list, const DrawList& previous, int width, int height, SDL_Rect& area);
  bool pixelBox(const DrawItem& item, const Affine& toPixels, SDL_Rect& out);
  // The text's image and the node-space rectangle it covers; null when it draws nothing.
  const TextImage* placeText(const DrawItem& item, const Affine& toPixels, Rect& quad);
  void picture(const DrawItem& item, const Affine& toPixels);
  void solid(const DrawItem& item, const Affine& toPixels);
  void gradient(const DrawItem& item, const Affine& toPixels);
  void text(const DrawItem& item, const Affine& toPixels);
  void clipBegin(const DrawItem& item, const Affine& toPixels);
  void clipEnd();
  // A textured quad over `rect` (node space); source in picture pixels.
  // `texture` gives the renderer's texture when the renderer must draw it.
  void texturedQuad(const Picture& pic, const std::function<SDL_Texture*()>& texture, const Affine& toPixels,
                    const Rect& rect, SDL_Rect source, bool flipX, bool flipY, Color4 color, bool additive);
  // Draws a copy under a transform that is not upright ourselves; false when the renderer must draw it.
  bool directTurned(const Picture& pic, const Affine& toPixels, const Rect& rect, SDL_Rect source, bool flipX,
                    bool flipY, Color4 color, bool additive);
  // Draws an upright copy ourselves; false when the renderer must draw it.
  bool directCopy(const Picture& pic, const SDL_FRect& dst, SDL_Rect source, bool mirrorX, bool mirrorY, Color4 color,
                  bool additive);
  // A text drawn a little larger or smaller than it was rendered: stretched
  // smoothly as the renderer would, kept from frame to frame and drawn as our
  // own copies are; false when the renderer must draw it.
  bool stretchedText(const TextImage& image, const Affine& toPixels, const Rect& quad, Color4 color);
  // A picture's own premultiplied copy, decoded again if it was let go; null when it cannot be.
  // forCopy: only to make a scaled copy from.
  const PremultipliedImage* own(const Picture& pic, bool forCopy = false);
  // Takes on a copy of ours, drawn at the next drawPending.
  void addCopy(const PremultipliedImage& image, const SDL_Rect& part, const CopyPlacement& placement, Color4 color,
               bool additive);
  // Draws the copies taken on, over what the renderer drew before them.
  void drawPending();
  // Whether the first item hides the whole target, so clearing it first is wasted.
  bool coversTarget(const DrawItem& item, const Affine& toPixels);

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  bool software_;
  bool direct_ = false;  // this frame draws into soft_ itself
  SoftTarget soft_;
  TextureCache textures_;
  TextCache texts_;
  std::unique_ptr<ScaledCopies> scaled_;  // software renderers only
  std::vector<SDL_Rect> clips_;
  size_t baseClips_ = 0;  // 1 while only part of the target is drawn: that part
  std::vector<PictureCopy> pending_;  // our own copies not drawn yet, in list order
  int drawThreads_ = 1;
  std::unique_ptr<BandWorkers> workers_;  // made at the first frame big enough to share
  int width_ = 0, height_ = 0;
  size_t cacheBudget_ = 0;
  unsigned long stretchedMade_ = 0;  // texts stretched, counted as the caches count what they make
  unsigned long madeSeen_ = 0;       // all the pixels made, when the budget was last looked at
  bool overBudget_ = false;          // at that look, even after letting go
  std::vector<HeldPixels> held_;     // kept for its storage
  // Lets go of what the frame being drawn has not drawn, the longest undrawn
  // first, while the caches hold more than the budget; looks only when
  // pixels were made since the last look, unless told to.
  void keepWithinBudget(bool evenIfNothingNew);
  // Every cache lets go of what the last keepFrames frames did not draw (the
  // frame being drawn counts as one); frameOver: and ages by a frame. Once a
  // megabyte's worth is let go (kHandBackPixels), the freed memory is handed
  // back to the system.
  void letCachesGo(unsigned long keepFrames, bool frameOver);
  static constexpr size_t kHandBackPixels = 256 * 1024;
  size_t freedSinceHandBack_ = 0;
};

// Whether two lists draw the same picture (so an unchanged screen need not be drawn again).
bool sameDrawing(const DrawList& a, const DrawList& b);

}  // namespace eng::sdl
