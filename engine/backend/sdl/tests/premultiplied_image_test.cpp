// Pictures premultiplied for our own drawing.
#include "engine/backend/sdl/premultiplied_image.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace eng::sdl {
namespace {

// A w x 1 (or w x h) ARGB8888 surface; fn gives the straight pixel.
SDL_Surface* surface(int w, int h, Uint32 format, const std::function<Uint32(int x, int y)>& fn) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = fn(x, y);
  return s;
}

TEST(PremultipliedImage, ColoursAreScaledByAlphaRoundedToNearest) {
  // One pixel each: straight (alpha, red, green, blue) and what it becomes.
  struct Case {
    Uint32 in, want;
  } cases[] = {
      {0x80FF0000, 0x80800000},                            // 255 * 128 / 255
      {0x80010101, 0x80010101},                            // 1 * 128 / 255 = 0.502 rounds up
      {0x7F010101, 0x7F000000},                            // 1 * 127 / 255 = 0.498 rounds down
      {0x00FFFFFF, 0x00000000},                            // fully transparent: no colour left
      {0xFF123456, 0xFF123456}, {0x55030303, 0x55010101},  // 3 * 85 / 255 = 1
  };
  for (const Case& c : cases) {
    SDL_Surface* s = surface(1, 1, SDL_PIXELFORMAT_ARGB8888, [&](int, int) { return c.in; });
    auto image = PremultipliedImage::from(s);
    SDL_FreeSurface(s);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->row(0)[0], c.want) << std::hex << c.in;
  }
}

TEST(PremultipliedImage, OpaqueSurfacesAndOtherFormats) {
  // RGB888 has no alpha: every pixel opaque.
  SDL_Surface* rgb = surface(9, 2, SDL_PIXELFORMAT_RGB888, [](int x, int y) { return 0x00102030u + x + y; });
  auto image = PremultipliedImage::from(rgb);
  SDL_FreeSurface(rgb);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->row(1)[3], 0xFF102034u);
  EXPECT_TRUE(image->opaque());
  SDL_Surface* abgr = surface(2, 2, SDL_PIXELFORMAT_ABGR8888, [](int, int) { return 0xFFFFFFFFu; });
  EXPECT_FALSE(PremultipliedImage::from(abgr));
  SDL_FreeSurface(abgr);
  EXPECT_FALSE(PremultipliedImage::from(nullptr));
}

}  // namespace
}  // namespace eng::sdl
