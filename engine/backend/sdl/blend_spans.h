#pragma once
// The inner loops of our own software drawing: a run of premultiplied 32-bit
// pixels (alpha in the top byte, then red, green, blue) put over, or added to,
// a target row of the same channel order, whose top byte is alpha or unused.
// SSE2 where the compiler targets it (always on x86-64), plain integer code
// elsewhere; both give the same bytes, within one step per channel of the
// exact result.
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

// The kernels, portable everywhere and SSE2 where the compiler targets it;
// `best` is the set to draw with.
//   over:          dst = src + dst * (1 - src alpha)
//   overModulated: the same with each channel of src scaled by the modulation first
//   add:           dst colours += modulated src colours, saturating; dst alpha kept
namespace portable {
void over(uint32_t* dst, const uint32_t* src, int n);
void overModulated(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
void add(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
}  // namespace portable
#if defined(__SSE2__)
namespace sse2 {
void over(uint32_t* dst, const uint32_t* src, int n);
void overModulated(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
void add(uint32_t* dst, const uint32_t* src, int n, const Modulation& m);
}  // namespace sse2
namespace best = sse2;
#else
namespace best = portable;
#endif

// c * a / 255 rounded to nearest, for c and a in 0..255: how pictures are premultiplied.
inline uint32_t mulDiv255(uint32_t c, uint32_t a) { return ((c * a + 128) * 257) >> 16; }

}  // namespace eng::sdl::spans
