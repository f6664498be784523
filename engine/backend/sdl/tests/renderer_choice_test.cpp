// The one rule a window's renderer is chosen by.
#include "engine/backend/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace eng::sdl {
namespace {

// Checks the renderer decision in two steps: pickRenderer sees only the facts, while
// leaveForSoftware also gets the name GL reports and says whether to give up acceleration after
// all. Each table row runs through both.
TEST(RendererChoice, OneRuleForPhoneDesktopAndAHandPickedDriver) {
  struct Case {
    const char* name;
    RendererFacts facts;
    const char* gl;  // what GL calls itself once loaded
    RendererPick pick;
    bool leave;
  };
  // llvmpipe is Mesa's CPU rasteriser, so this name means GL without a GPU behind it.
  const char* llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
  const char* gpu = "Mali-G78";
  // Only the render node row leaves: with the same facts, a GPU name or a null one gives false.
  const Case cases[] = {
      {"a phone: always the GPU, whatever GL is", {"", false, false}, llvmpipe, RendererPick::Accelerated, false},
      {"a phone with a real GPU", {"", false, false}, gpu, RendererPick::Accelerated, false},
      {"a desktop GPU", {"", true, true}, gpu, RendererPick::Accelerated, false},
      {"a render node whose GL runs on the CPU", {"", true, true}, llvmpipe, RendererPick::Accelerated, true},
      {"a desktop without a render device never loads GL", {"", true, false}, nullptr, RendererPick::Software, false},
      {"GL that cannot be asked stays", {"", true, true}, nullptr, RendererPick::Accelerated, false},
      {"software asked by hand", {"software", true, true}, nullptr, RendererPick::Software, false},
      {"software asked by hand, any case", {"SOFTWARE", true, true}, nullptr, RendererPick::Software, false},
      {"GLES2 asked by hand is kept on the CPU", {"opengles2", true, false}, llvmpipe, RendererPick::Accelerated, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pickRenderer(c.facts), c.pick);
    // Asked for Software picks too, where the answer must be false.
    EXPECT_EQ(leaveForSoftware(c.facts, c.gl), c.leave);
  }
  // SDL's offscreen driver must count as having a framebuffer, though it shows no window.
  EXPECT_FALSE(videoDriverHasFramebuffer("android"));
  EXPECT_TRUE(videoDriverHasFramebuffer("x11"));
  EXPECT_TRUE(videoDriverHasFramebuffer("offscreen"));
}

}  // namespace
}  // namespace eng::sdl
