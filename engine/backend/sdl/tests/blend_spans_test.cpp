// The blending kernels against the exact arithmetic, and the portable and
// vector (SSE2 or NEON) sets against each other.
#include "engine/backend/sdl/blend_spans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace eng::sdl::spans {
namespace {

// One implementation of the three kernels as function pointers, so the same test body can run on
// each set.
struct KernelSet {
  const char* name;
  void (*over)(uint32_t*, const uint32_t*, int);
  void (*overModulated)(uint32_t*, const uint32_t*, int, const Modulation&);
  void (*add)(uint32_t*, const uint32_t*, int, const Modulation&);
};

// The vector set joins only where it is compiled in; elsewhere the portable one is tested alone.
const KernelSet kSets[] = {
    {"portable", portable::over, portable::overModulated, portable::add},
#if defined(STAR_HAVE_SIMD_SPANS)
    {kSimdName, simd::over, simd::overModulated, simd::add},
#endif
};

// Counts from the low byte: 0 is blue, 1 green, 2 red, 3 alpha. For 0x80FF4020, channel 0 is 0x20
// and channel 3 is 0x80.
int channel(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

// A premultiplied pixel: colours never above alpha. Alpha 0 and 255 come up
// often, as they do in pictures.
uint32_t randomPremultiplied(std::mt19937& rng) {
  // Two picks of eight force alpha to 0 or 255, so about one pixel in four is an extreme; the rest
  // draw alpha evenly from the whole range.
  int pick = static_cast<int>(rng() % 8);
  uint32_t a = pick == 0 ? 0 : pick == 1 ? 255 : rng() % 256;
  uint32_t p = a << 24;
  for (int c = 0; c < 3; ++c) p |= (a == 0 ? 0 : rng() % (a + 1)) << (8 * c);
  return p;
}

// Opaque white changes nothing, white with a lower alpha only fades, and opaque black clears the
// colours but keeps the source alpha.
const Color4 kTints[] = {Color4(255, 255, 255, 255), Color4(255, 255, 255, 128), Color4(255, 128, 0, 255),
                         Color4(10, 200, 90, 77),    Color4(255, 255, 255, 1),   Color4(0, 0, 0, 255),
                         Color4(254, 1, 128, 254)};

enum Op { Over, Add };

// What the kernel should give, before rounding: the source's channels times
// the tint times the opacity (alpha times the opacity), and the target under it.
double exact(Op op, uint32_t s, uint32_t d, Color4 t, int c) {
  // In channel() order. Alpha has factor 1 because a tint colours a pixel without making it more
  // transparent.
  const double tint[4] = {t.b / 255.0, t.g / 255.0, t.r / 255.0, 1.0};
  double o = t.a / 255.0;
  // The source is already multiplied by its alpha, so only tint and opacity apply to it. A source
  // alpha of 255 at opacity 128 covers about 0.502, leaving 49.8 of a target channel of 100.
  double src = channel(s, c) * tint[c] * o, alpha = channel(s, 3) * o / 255.0;
  // Adding keeps the target's alpha and stops colours at 255: 200 plus 100 gives 255.
  if (op == Add) return c == 3 ? channel(d, 3) : std::min(255.0, channel(d, c) + src);
  return src + channel(d, c) * (1 - alpha);
}

// GoogleTest finds this by its name and prints the set's name for a parameter instead of its raw
// bytes.
void PrintTo(const KernelSet& k, std::ostream* os) { *os << k.name; }

class KernelTest : public ::testing::TestWithParam<KernelSet> {};

// Runs of every length from 0 to 13 (SIMD blocks and their tails), over
// target rows with guard pixels after them.
TEST_P(KernelTest, EveryChannelRoundsToTheExactBlend) {
  const KernelSet& k = GetParam();
  // A fixed seed repeats the same pixels on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  double worst = 0;
  for (Op op : {Over, Add})
    for (Color4 tint : kTints)
      for (int n = 0; n <= 13; ++n)
        for (int trial = 0; trial < 40; ++trial) {
          std::vector<uint32_t> src(static_cast<size_t>(n)), dst(static_cast<size_t>(n) + 3);
          for (uint32_t& p : src) p = randomPremultiplied(rng);
          for (uint32_t& p : dst) p = static_cast<uint32_t>(rng());
          // The kernels write over the target, so both the expected blend and the guard check need
          // its old pixels.
          std::vector<uint32_t> before = dst;
          Modulation m = Modulation::of(tint);
          if (op == Add)
            k.add(dst.data(), src.data(), n, m);
          else if (m.identity)
            k.over(dst.data(), src.data(), n);
          else
            k.overModulated(dst.data(), src.data(), n, m);
          for (int i = 0; i < n; ++i)
            for (int c = 0; c < 4; ++c) {
              double want = exact(op, src[static_cast<size_t>(i)], before[static_cast<size_t>(i)], tint, c);
              double off = std::fabs(channel(dst[static_cast<size_t>(i)], c) - want);
              worst = std::max(worst, off);
              // Rounding to nearest alone can be off by 0.5; the remaining 0.05 allows for
              // rounding in between. For an exact 49.8, 50 passes and 49 fails.
              ASSERT_LE(off, 0.55) << (op == Add ? "add" : "over") << " n=" << n << " pixel " << i << " channel " << c
                                   << " tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << ","
                                   << int(tint.a);
            }
          for (size_t i = static_cast<size_t>(n); i < dst.size(); ++i) ASSERT_EQ(dst[i], before[i]) << "past the run";
        }
  RecordProperty("worst", std::to_string(worst));
}

INSTANTIATE_TEST_SUITE_P(Spans, KernelTest, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

#if defined(STAR_HAVE_SIMD_SPANS)
// Stricter than the tolerance above: near a half, two sets could round to different neighbours and
// both pass there, while here their bytes must be equal.
TEST(Spans, TheVectorSetGivesThePortableBytes) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 2000; ++trial) {
    int n = static_cast<int>(rng() % 40);
    Color4 tint(static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()), static_cast<uint8_t>(rng()),
                static_cast<uint8_t>(rng()));
    Modulation m = Modulation::of(tint);
    std::vector<uint32_t> src(static_cast<size_t>(n)), dst(static_cast<size_t>(n));
    for (uint32_t& p : src) p = randomPremultiplied(rng);
    for (uint32_t& p : dst) p = static_cast<uint32_t>(rng());
    for (int op = 0; op < 3; ++op) {
      // Both sets start from the same target pixels, since each blends in place.
      std::vector<uint32_t> a = dst, b = dst;
      if (op == 0) {
        portable::over(a.data(), src.data(), n);
        simd::over(b.data(), src.data(), n);
      } else if (op == 1) {
        portable::overModulated(a.data(), src.data(), n, m);
        simd::overModulated(b.data(), src.data(), n, m);
      } else {
        portable::add(a.data(), src.data(), n, m);
        simd::add(b.data(), src.data(), n, m);
      }
      ASSERT_EQ(a, b) << "kernel " << op << ", " << n << " pixels";
    }
  }
}
#endif

// The table holds cases near the rounding point: 1 x 128 / 255 is 0.502 and gives 1, while 1 x 127
// / 255 is 0.498 and gives 0.
TEST(Spans, PremultiplyingRoundsToNearest) {
  struct Case {
    uint32_t c, a, want;
  } cases[] = {{255, 128, 128}, {1, 128, 1}, {1, 127, 0}, {200, 0, 0}, {37, 255, 37}, {128, 255, 128}, {3, 85, 1}};
  for (const Case& k : cases) EXPECT_EQ(mulDiv255(k.c, k.a), k.want) << k.c << " x " << k.a;
  // Covers all 65536 pairs of byte values. An exact half cannot occur because 255 is odd, so how
  // lround treats halves does not matter.
  for (uint32_t c = 0; c < 256; ++c)
    for (uint32_t a = 0; a < 256; ++a)
      ASSERT_EQ(mulDiv255(c, a), static_cast<uint32_t>(std::lround(c * a / 255.0))) << c << " x " << a;
}

}  // namespace
}  // namespace eng::sdl::spans
