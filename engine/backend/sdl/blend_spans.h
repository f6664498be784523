#pragma once
// The inner loops of our own software drawing: a run of premultiplied 32-bit
// pixels (alpha in the top byte, then red, green, blue) put over, or added to,
// a target row of the same channel order, whose top byte is alpha or unused.
// SSE2 where the compiler targets it (always on x86-64), NEON on 64-bit ARM,
// plain integer code elsewhere; all give the same bytes, within one step per
// channel of the exact result.
#include <cstdint>

#include "engine/geometry.h"

namespace eng::sdl::spans {

// Tint times opacity as fractions of 65536, in memory order (blue, green, red,
// alpha); the colours of a premultiplied pixel take the opacity as well.
struct Modulation {
  uint16_t scale[4] = {65535, 65535, 65535, 65535};
  bool identity = true;  // white and fully opaque: the pixels as they are

  static Modulation of(Color4 tint);
};

// The kernels, portable everywhere, SSE2 where the compiler targets it and
// NEON on 64-bit ARM; `best` is the set to draw with (STAR_PORTABLE_SPANS
// makes it the portable one, to measure it).
//   over:          dst = src + dst * (1 - src alpha)
//   overModulated: the same with each channel of src scaled by the modulation first
//   add:           dst colours += modulated src colours, saturating; dst alpha kept
namespace portable {
void over(uint32_t* dst, const uint32_t* src, int n);
void overModulated(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
void add(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
}  // namespace portable
// The vector set of this processor, when there is one, is also `simd`
// (kSimdName names it).
#if defined(__SSE2__) || (defined(__aarch64__) && defined(__ARM_NEON))
#define STAR_HAVE_SIMD_SPANS 1
#if defined(__SSE2__)
#define STAR_SIMD_SPANS sse2
inline constexpr const char* kSimdName = "sse2";
#else
#define STAR_SIMD_SPANS neon
inline constexpr const char* kSimdName = "neon";
#endif
namespace STAR_SIMD_SPANS {
void over(uint32_t* dst, const uint32_t* src, int n);
void overModulated(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
void add(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
}  // namespace STAR_SIMD_SPANS
namespace simd = STAR_SIMD_SPANS;
#undef STAR_SIMD_SPANS
#endif
#if defined(STAR_HAVE_SIMD_SPANS) && !defined(STAR_PORTABLE_SPANS)
namespace best = simd;
#else
namespace best = portable;
#endif

// c * a / 255 rounded to nearest, for c and a in 0..255: how pictures are premultiplied.
inline uint32_t mulDiv255(uint32_t c, uint32_t a) { return ((c * a + 128) * 257) >> 16; }

}  // namespace eng::sdl::spans
