#pragma once
// Which renderer a window draws with: one rule, from what the platform is and
// what was asked, never from a guess at one platform's device files.
//
// - A renderer driver named by hand (SDL_RENDER_DRIVER) is taken as it is.
// - A platform whose windows have no framebuffer of their own (a phone: SDL's
//   Android driver draws only through GLES2) always takes the accelerated
//   renderer; there is no software path to fall back to.
// - The desktop takes the accelerated renderer only where a GPU could draw
//   (a render device is there), and leaves it again for the software renderer
//   when GL turns out to rasterise on the CPU (llvmpipe and its kin): our own
//   drawing is several times cheaper than theirs.
#include <string>

namespace eng::sdl {

struct RendererFacts {
  std::string askedDriver;        // SDL_RENDER_DRIVER, "" when not set
  bool windowFramebuffer = true;  // the video driver can show pixels of ours
  bool gpuDevice = false;         // a render device is there (desktop)
};

enum class RendererPick { Accelerated, Software };

RendererPick pickRenderer(const RendererFacts& facts);

// After the accelerated renderer was made: true when it should be left for
// the software renderer because GL draws on the CPU (`glRenderer` is what GL
// calls itself; null when it could not be asked).
bool leaveForSoftware(const RendererFacts& facts, const char* glRenderer);

// Whether windows of this SDL video driver have a framebuffer of their own.
bool videoDriverHasFramebuffer(const char* videoDriver);

}  // namespace eng::sdl
