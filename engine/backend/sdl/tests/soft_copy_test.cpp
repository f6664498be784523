// Our own upright copies, pixel by pixel, against the blend worked out plainly
// from the picture's straight colours.
#include "engine/backend/sdl/soft_copy.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace eng::sdl {
namespace {

// Packs alpha into the top byte, then red, green and blue: argb(128, 255, 0, 0) is 0x80FF0000.
// Nothing is masked, so bits above the low eight land in the next channel up.
Uint32 argb(int a, int r, int g, int b) {
  return static_cast<Uint32>(a) << 24 | static_cast<Uint32>(r) << 16 | static_cast<Uint32>(g) << 8 |
         static_cast<Uint32>(b);
}
// The shift picks the channel: 24 for alpha, 16 for red, 8 for green, 0 for blue.
int channel(Uint32 p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// A picture (straight ARGB) and a target (RGB888), with what a copy should make of them.
class Copier {
 public:
  // Calls fn once for each picture pixel, row by row, so a function that draws random numbers is
  // not asked twice. The straight picture is kept beside the premultiplied image because
  // expected() reads its colours.
  Copier(int w, int h, const std::function<Uint32(int, int)>& fn, int targetW = 12, int targetH = 6)
      : w_(w), h_(h), targetW_(targetW), targetH_(targetH) {
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixelOf(picture_, x, y) = fn(x, y);
    image_ = PremultipliedImage::from(picture_);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, targetW, targetH, 32, SDL_PIXELFORMAT_RGB888);
    // A background that differs from pixel to pixel, so a misplaced pixel shows.
    for (int y = 0; y < targetH; ++y)
      for (int x = 0; x < targetW; ++x) pixelOf(target_, x, y) = argb(0, 20 + 17 * x, 200 - 30 * y, 90 + 7 * (x ^ y));
  }
  // The surfaces are raw pointers owned here. The unique_ptr member keeps the class from being
  // copied, so they are freed once.
  ~Copier() {
    SDL_FreeSurface(picture_);
    SDL_FreeSurface(target_);
  }

  // Copies, then checks every target pixel.
  ::testing::AssertionResult copyAndCheck(const SoftCopy& c) {
    // softCopy writes in place, so the old colours are saved first: both the blend and the check
    // for untouched pixels need them.
    std::vector<Uint32> before(static_cast<size_t>(targetW_ * targetH_));
    for (int y = 0; y < targetH_; ++y)
      for (int x = 0; x < targetW_; ++x) before[static_cast<size_t>(y * targetW_ + x)] = pixelOf(target_, x, y);
    SoftTarget t;
    if (!image_ || !SoftTarget::of(target_, t)) return ::testing::AssertionFailure() << "no image or target";
    softCopy(*image_, t, c);
    for (int y = 0; y < targetH_; ++y)
      for (int x = 0; x < targetW_; ++x) {
        Uint32 d = before[static_cast<size_t>(y * targetW_ + x)], got = pixelOf(target_, x, y);
        for (int shift : {16, 8, 0}) {
          double want = expected(c, x, y, d, shift);
          // A channel that the exact blend leaves alone must stay exactly as it was, as outside
          // the clip or under a transparent pixel. One that changes may be off by one: a wanted
          // 177.8 rounds to 178, and 177 to 179 pass.
          bool changes = want != channel(d, shift);
          int off = channel(got, shift) - static_cast<int>(std::lround(want));
          if (changes ? (off < -1 || off > 1) : off != 0)
            return ::testing::AssertionFailure()
                   << "pixel " << x << "," << y << " channel " << shift << ": got " << channel(got, shift) << ", want "
                   << want << " (was " << channel(d, shift) << ")";
        }
      }
    return ::testing::AssertionSuccess();
  }

  Uint32 at(int x, int y) const { return pixelOf(target_, x, y); }
  int w() const { return w_; }
  int h() const { return h_; }

 private:
  static Uint32& pixelOf(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
  }

  // The exact colour channel at target (x, y), whose colour was d.
  double expected(const SoftCopy& c, int x, int y, Uint32 d, int shift) const {
    // Position inside the copied rectangle. With the copy at x = -2, target column 0 shows column
    // 2 of the source.
    int cx = x - c.x, cy = y - c.y;
    const SDL_Rect& clip = c.clip;
    bool shown = cx >= 0 && cy >= 0 && cx < c.source.w && cy < c.source.h && x >= clip.x && y >= clip.y &&
                 x < clip.x + clip.w && y < clip.y + clip.h;
    // Returning here also keeps the lookup below within the source rectangle.
    if (!shown) return channel(d, shift);
    // Mirroring turns the source rectangle over within itself, not the whole picture: with
    // source.x 1 and width 3, columns 0, 1, 2 of the copy read picture columns 3, 2, 1.
    int sx = c.source.x + (c.mirrorX ? c.source.w - 1 - cx : cx);
    int sy = c.source.y + (c.mirrorY ? c.source.h - 1 - cy : cy);
    Uint32 p = pixelOf(picture_, sx, sy);
    double tint = (shift == 16 ? c.color.r : shift == 8 ? c.color.g : c.color.b) / 255.0;
    // The picture's alpha and the colour's opacity multiply: 128 and 100 give about 0.197.
    double alpha = channel(p, 24) / 255.0 * c.color.a / 255.0;
    // Already weighted by alpha, so both blends below add it as it is. Red 255 at alpha 128 over
    // 100 gives 128 + 100 * 127 / 255, about 177.8.
    double colour = channel(p, shift) * tint * alpha;
    // Additive copies keep the whole background and stop at 255 instead of wrapping round.
    if (c.additive) return std::min(255.0, channel(d, shift) + colour);
    return colour + channel(d, shift) * (1 - alpha);
  }

  int w_, h_, targetW_, targetH_;
  SDL_Surface* picture_ = nullptr;
  SDL_Surface* target_ = nullptr;
  std::unique_ptr<PremultipliedImage> image_;
};

// 5 x 3, alpha stepping through transparent, faint, half, nearly and fully
// opaque, and a colour of its own at each pixel.
Uint32 steppedPixel(int x, int y) {
  // Stepping by five per row shifts the list: row 0 takes 0 to 128, row 1 takes 200, 254, 255, 0,
  // 1 and row 2 takes 64 to 254, so each alpha occurs at least once.
  static const int alphas[] = {0, 1, 64, 127, 128, 200, 254, 255};
  return argb(alphas[(x + 5 * y) % 8], 250 - 40 * x, 30 + 60 * y, 128 + 20 * x - 30 * y);
}

// Covers Copier's default 12 x 6 target, so it cuts nothing off there; a change to that size has
// to be made here too.
const SDL_Rect kAll{0, 0, 12, 6};

struct CopyCase {
  const char* name;
  SoftCopy copy;
};

SoftCopy copyOf(SDL_Rect source, int x, int y, SDL_Rect clip = kAll, Color4 color = Color4(255, 255, 255, 255),
                bool mirrorX = false, bool mirrorY = false, bool additive = false) {
  SoftCopy c;
  c.source = source;
  c.x = x;
  c.y = y;
  c.clip = clip;
  c.color = color;
  c.mirrorX = mirrorX;
  c.mirrorY = mirrorY;
  c.additive = additive;
  return c;
}

const SDL_Rect kWhole{0, 0, 5, 3};
// Placed at (2, 1), the whole picture covers columns 2 to 6 and rows 1 to 3. The clip that cuts
// every side leaves columns 3 to 5 of row 2, and the one elsewhere starts at column 8. At (9, 4)
// only three columns and two rows are on the target, and x = 12 is just past its right edge.
const CopyCase kCopies[] = {
    {"alpha_steps", copyOf(kWhole, 2, 1)},
    {"tinted", copyOf(kWhole, 2, 1, kAll, Color4(255, 128, 0, 255))},
    {"faded", copyOf(kWhole, 2, 1, kAll, Color4(255, 255, 255, 100))},
    {"tinted_and_faded", copyOf(kWhole, 2, 1, kAll, Color4(30, 200, 255, 180))},
    {"additive", copyOf(kWhole, 2, 1, kAll, Color4(255, 255, 255, 255), false, false, true)},
    {"additive_tinted_faded", copyOf(kWhole, 2, 1, kAll, Color4(200, 90, 255, 140), false, false, true)},
    {"clip_cuts_every_side", copyOf(kWhole, 2, 1, SDL_Rect{3, 2, 3, 1})},
    {"clip_elsewhere", copyOf(kWhole, 2, 1, SDL_Rect{8, 0, 4, 6})},
    {"off_the_top_left", copyOf(kWhole, -2, -1)},
    {"off_the_bottom_right", copyOf(kWhole, 9, 4)},
    {"wholly_off", copyOf(kWhole, 12, 0)},
    {"mirrored_across", copyOf(kWhole, 2, 1, kAll, Color4(255, 255, 255, 255), true)},
    {"mirrored_down", copyOf(kWhole, 2, 1, kAll, Color4(255, 255, 255, 255), false, true)},
    {"mirrored_both_ways_off_the_left_and_clipped",
     copyOf(kWhole, -1, 0, SDL_Rect{0, 1, 12, 2}, Color4(255, 255, 255, 255), true, true)},
    {"part_of_the_picture", copyOf(SDL_Rect{1, 1, 3, 2}, 4, 2)},
    {"part_mirrored_and_faded", copyOf(SDL_Rect{1, 0, 3, 2}, 4, 2, kAll, Color4(255, 255, 255, 90), true)},
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, EveryPixelIsTheExactBlendWithinOne) {
  Copier copier(5, 3, steppedPixel);
  EXPECT_TRUE(copier.copyAndCheck(GetParam().copy));
}

INSTANTIATE_TEST_SUITE_P(SoftCopy, CopyTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures of every width from 1 to 21 (four-pixel blocks and their tails,
// runs grown to whole blocks), anywhere on and off the target.
TEST(SoftCopy, AnyWidthAnywhere) {
  // The seed is fixed, so a trial number in a failure message leads back to the same copy on the
  // next run.
  std::mt19937 rng(5);
  for (int trial = 0; trial < 600; ++trial) {
    // 600 trials go through the 21 widths 28 times and start once more, so each width meets many
    // positions, clips and colours.
    int w = 1 + trial % 21, h = 1 + static_cast<int>(rng() % 4);
    Copier copier(
        w, h,
        [&](int, int) {
          int pick = static_cast<int>(rng() % 4);
          // Alpha is forced to 0 in about a quarter of the pixels and to 255 in another, since
          // random values alone would seldom give the two ends.
          int a = pick == 0 ? 0 : pick == 1 ? 255 : static_cast<int>(rng() % 256);
          return argb(a, static_cast<int>(rng() % 256), static_cast<int>(rng() % 256), static_cast<int>(rng() % 256));
        },
        24, 6);
    SDL_Rect source{0, 0, w, h};
    // About one trial in three copies only some columns. source.x stays below w, so the modulus is
    // at least 1 and the part is never empty or past the picture's edge.
    if (rng() % 3 == 0) {
      source.x = static_cast<int>(rng() % static_cast<unsigned>(w));
      source.w = 1 + static_cast<int>(rng() % static_cast<unsigned>(w - source.x));
    }
    // The smaller clip may be empty, but it never leaves the target: at most 11 + 13 = 24 columns
    // and 2 + 4 = 6 rows.
    SDL_Rect clip = rng() % 2 ? SDL_Rect{0, 0, 24, 6}
                              : SDL_Rect{static_cast<int>(rng() % 12), static_cast<int>(rng() % 3),
                                         static_cast<int>(rng() % 14), static_cast<int>(rng() % 5)};
    Color4 color = rng() % 2 ? Color4(255, 255, 255, 255)
                             : Color4(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                                      static_cast<uint8_t>(rng()), static_cast<uint8_t>(1 + rng() % 255));
    // x runs from -w, where nothing shows, to 29 - w, and y from -2 to 5, so copies hang over the
    // edges as well as lying inside.
    SoftCopy c = copyOf(source, static_cast<int>(rng() % 30) - w, static_cast<int>(rng() % 8) - 2, clip, color,
                        rng() % 2, rng() % 2, rng() % 5 == 0);
    ASSERT_TRUE(copier.copyAndCheck(c)) << "trial " << trial << ", " << w << " x " << h << " at " << c.x << ", " << c.y;
  }
}

// The arithmetic the checks above rest on, in plain numbers.
TEST(SoftCopy, KnownColours) {
  struct Case {
    const char* name;
    Uint32 picture;
    Color4 color;
    bool additive;
    Uint32 want;  // over (100, 100, 100)
  } cases[] = {
      {"half red", argb(128, 255, 0, 0), Color4(255, 255, 255, 255), false, argb(0, 178, 50, 50)},
      {"tinted white", argb(255, 255, 255, 255), Color4(255, 128, 0, 255), false, argb(0, 255, 128, 0)},
      {"half opacity", argb(255, 0, 0, 200), Color4(255, 255, 255, 128), false, argb(0, 50, 50, 150)},
      {"half opacity added", argb(255, 100, 60, 20), Color4(255, 255, 255, 128), true, argb(0, 150, 130, 110)},
      {"added past white", argb(255, 200, 200, 200), Color4(255, 255, 255, 255), true, argb(0, 255, 255, 255)},
      {"transparent", argb(0, 255, 0, 0), Color4(255, 255, 255, 255), false, argb(0, 100, 100, 100)},
  };
  for (const Case& k : cases) {
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    *static_cast<Uint32*>(pic->pixels) = k.picture;
    auto image = PremultipliedImage::from(pic);
    // The image is used after its surface is gone, so it must hold pixels of its own.
    SDL_FreeSurface(pic);
    Uint32 target = argb(0, 100, 100, 100);
    SoftCopy c = copyOf(SDL_Rect{0, 0, 1, 1}, 0, 0, SDL_Rect{0, 0, 1, 1}, k.color, false, false, k.additive);
    softCopy(*image, SoftTarget{&target, 4, 1, 1}, c);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(target, shift), channel(k.want, shift), 1) << k.name;
  }
}

TEST(SoftCopy, TargetsOfOtherFormatsAreRefused) {
  SoftTarget t;
  for (Uint32 format :
       {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB565}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, SDL_BITSPERPIXEL(format), format);
    ASSERT_NE(s, nullptr);
    // Both accepted formats keep red, green and blue at shifts 16, 8 and 0. ABGR8888 swaps red and
    // blue, and RGB565 has 16-bit pixels.
    bool same = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    EXPECT_EQ(SoftTarget::of(s, t), same) << SDL_GetPixelFormatName(format);
    SDL_FreeSurface(s);
  }
  EXPECT_FALSE(SoftTarget::of(nullptr, t));
}

}  // namespace
}  // namespace eng::sdl
