// Pictures premultiplied for our own drawing, and the runs each row is drawn in.
#include "engine/backend/sdl/premultiplied_image.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace eng::sdl {
namespace {

using ImageRun = PremultipliedImage::Run;

// A w x 1 (or w x h) ARGB8888 surface; fn gives the straight pixel.
SDL_Surface* surface(int w, int h, Uint32 format, const std::function<Uint32(int x, int y)>& fn) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = fn(x, y);
  return s;
}

std::unique_ptr<PremultipliedImage> rowImage(const std::vector<Uint32>& alphas) {
  SDL_Surface* s = surface(static_cast<int>(alphas.size()), 1, SDL_PIXELFORMAT_ARGB8888,
                           [&](int x, int) { return (alphas[static_cast<size_t>(x)] << 24) | 0x807060; });
  auto image = PremultipliedImage::from(s);
  SDL_FreeSurface(s);
  return image;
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
  // RGB888 has no alpha: every pixel opaque, each row one copied run.
  SDL_Surface* rgb = surface(9, 2, SDL_PIXELFORMAT_RGB888, [](int x, int y) { return 0x00102030u + x + y; });
  auto image = PremultipliedImage::from(rgb);
  SDL_FreeSurface(rgb);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->row(1)[3], 0xFF102034u);
  for (int y = 0; y < 2; ++y) {
    ASSERT_EQ(image->runs(y).size(), 1u);
    EXPECT_EQ(image->runs(y)[0].x, 0);
    EXPECT_EQ(image->runs(y)[0].length, 9);
    EXPECT_TRUE(image->runs(y)[0].opaque);
  }
  SDL_Surface* abgr = surface(2, 2, SDL_PIXELFORMAT_ABGR8888, [](int, int) { return 0xFFFFFFFFu; });
  EXPECT_FALSE(PremultipliedImage::from(abgr));
  SDL_FreeSurface(abgr);
  EXPECT_FALSE(PremultipliedImage::from(nullptr));
}

bool sameRuns(std::span<const ImageRun> a, const std::vector<ImageRun>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].length != b[i].length || a[i].opaque != b[i].opaque) return false;
  return true;
}

TEST(PremultipliedImage, RowsBreakIntoCopiedAndBlendedRuns) {
  const Uint32 T = 0, B = 128, O = 255;
  struct Case {
    const char* name;
    std::vector<Uint32> alphas;
    std::vector<ImageRun> runs;
  } cases[] = {
      {"all clear", {T, T, T, T, T}, {}},
      // Soft edges around an opaque middle: each edge grows to four pixels,
      // to the right first, over transparent pixels or into the opaque run.
      {"soft edges",
       {T, T, B, B, B, O, O, O, O, O, O, O, O, O, O, O, O, B, T, T},
       {{2, 4, false}, {6, 10, true}, {16, 4, false}}},
      // Too short to copy on its own, and a gap too short to skip: blended with the rest.
      {"short pieces",
       {B, O, O, O, B, T, T, B, T, T, T, T, T, T, O, O, O, O, O, O, O, O},
       {{0, 8, false}, {14, 8, true}}},
      // Narrower than a block: as it is.
      {"narrow", {B, O, T}, {{0, 3, false}}},
  };
  for (const Case& c : cases) {
    auto image = rowImage(c.alphas);
    ASSERT_TRUE(image);
    std::span<const ImageRun> runs = image->runs(0);
    std::string got;
    for (const ImageRun& r : runs)
      got += " {" + std::to_string(r.x) + "," + std::to_string(r.length) + (r.opaque ? ",O}" : ",B}");
    EXPECT_TRUE(sameRuns(runs, c.runs)) << c.name << ":" << got;
  }
}

// Whatever the row, the runs cover every pixel that shows, copy only opaque
// ones, and copy the middle of every long opaque stretch.
TEST(PremultipliedImage, RunsCoverWhatShowsAndCopyOnlyWhatIsOpaque) {
  std::mt19937 rng(3);
  for (int trial = 0; trial < 500; ++trial) {
    std::vector<Uint32> alphas;
    int width = 1 + static_cast<int>(rng() % 90);
    while (static_cast<int>(alphas.size()) < width) {
      int kind = static_cast<int>(rng() % 3), length = 1 + static_cast<int>(rng() % 20);
      for (int i = 0; i < length; ++i) alphas.push_back(kind == 0 ? 0 : kind == 2 ? 255 : 1 + rng() % 254);
    }
    alphas.resize(static_cast<size_t>(width));
    auto image = rowImage(alphas);
    ASSERT_TRUE(image);
    std::vector<int> cover(static_cast<size_t>(width), 0);  // 0 none, 1 blended, 2 copied
    int end = 0;
    for (const ImageRun& r : image->runs(0)) {
      ASSERT_GE(r.x, end) << "runs overlap or go back";
      ASSERT_GT(r.length, 0);
      ASSERT_LE(r.x + r.length, width);
      end = r.x + r.length;
      for (int x = r.x; x < end; ++x) {
        cover[static_cast<size_t>(x)] = r.opaque ? 2 : 1;
        if (r.opaque) {
          ASSERT_EQ(alphas[static_cast<size_t>(x)], 255u) << "copied but not opaque at " << x;
        }
      }
    }
    for (int x = 0; x < width; ++x)
      if (alphas[static_cast<size_t>(x)] != 0) {
        ASSERT_NE(cover[static_cast<size_t>(x)], 0) << "not drawn at " << x;
      }
    for (int x = 0; x < width;) {
      int e = x;
      while (e < width && alphas[static_cast<size_t>(e)] == 255) ++e;
      if (e - x >= 16) {
        for (int m = x + 3; m < e - 3; ++m) ASSERT_EQ(cover[static_cast<size_t>(m)], 2) << "blended at " << m;
      }
      x = std::max(e, x + 1);
    }
  }
}

}  // namespace
}  // namespace eng::sdl
