/*
 * Settles the renderer in two steps: a pick before one exists, then a second look at GL's own name
 * once it does. A driver asked for by name overrules both.
 */
#include "engine/backend/sdl/renderer_choice.h"

#include <strings.h>

#include <cstring>

namespace eng::sdl {

RendererPick pickRenderer(const RendererFacts& f) {
  if (!f.askedDriver.empty())
    return strcasecmp(f.askedDriver.c_str(), "software") == 0 ? RendererPick::Software : RendererPick::Accelerated;
  if (!f.windowFramebuffer) return RendererPick::Accelerated;
  return f.gpuDevice ? RendererPick::Accelerated : RendererPick::Software;
}

bool leaveForSoftware(const RendererFacts& f, const char* glRenderer) {
  // Without a window framebuffer there is nothing to leave for, so the answer is no.
  if (!f.askedDriver.empty() || !f.windowFramebuffer || !glRenderer) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (std::strstr(glRenderer, cpu)) return true;
  return false;
}

// A null name counts as having a framebuffer.
bool videoDriverHasFramebuffer(const char* videoDriver) {
  return !(videoDriver && strcasecmp(videoDriver, "android") == 0);
}

}  // namespace eng::sdl
