/*
 * Blends a row of 32-bit pixels, blue in the low byte and alpha in the top one, onto a target row:
 * source over target, the same with a tint, and adding. Source colours are taken as premultiplied
 * by their alpha, since plain over adds them unscaled. The SSE2 and NEON loops take four pixels at
 * a time and leave the last few to the portable ones, so both must round alike, or a pixel's
 * colour would depend on its place in the row. Modulation::of prepares the tint fractions the
 * loops multiply by.
 */
#include "engine/backend/sdl/blend_spans.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace eng::sdl::spans {
namespace {
// Fixed point, as the SIMD code does it: a channel times 256 times a 16-bit
// fraction, keeping the top 16 bits (8.8 fixed point).
inline uint32_t scale88(uint32_t channel, uint32_t fraction) { return (channel * 256 * fraction) >> 16; }

// What is left of the target under a source alpha of sa88 (8.8), as a
// fraction of 65536: (255 - alpha) / 255, the / 255 as * 257 / 256.
inline uint32_t keptFraction(uint32_t sa88) {
  // sa88 comes from scale88 and is at most 65279 (255 * 256 * 65535 >> 16), so this cannot go
  // below zero. A clear source gives 65280 + 255 = 65535; a fully opaque one gives 1, which scales
  // any channel to 0.
  uint32_t inv = 65280 - sa88;
  return inv + (inv >> 8);
}

inline uint32_t channel(uint32_t p, int c) { return (p >> (8 * c)) & 0xFF; }

uint32_t overPixel(uint32_t s, uint32_t d) {
  uint32_t keep = 255 - (s >> 24);
  uint32_t out = 0;
  // A premultiplied source keeps the sum within 255: red 128 at alpha 128 over red 255 gives 128 +
  // 127. The mask stops a larger sum from spilling into the next channel; it wraps, as the byte
  // adds of the SIMD loops do.
  for (int c = 0; c < 4; ++c) out |= ((channel(s, c) + mulDiv255(channel(d, c), keep)) & 0xFF) << (8 * c);
  return out;
}

uint32_t overModulatedPixel(uint32_t s, uint32_t d, const Modulation& m) {
  uint32_t keep = keptFraction(scale88(s >> 24, m.scale[3]));
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) {
    // The 128 rounds the 8.8 sum to the nearest whole. Opaque white tinted to alpha 128 over white
    // gives 32768 + 32511 + 128 = 65407, and 65407 >> 8 is 255, so white stays white.
    uint32_t sum = scale88(channel(s, c), m.scale[c]) + scale88(channel(d, c), keep) + 128;
    out |= (std::min(sum, 65535u) >> 8) << (8 * c);
  }
  return out;
}

uint32_t addPixel(uint32_t s, uint32_t d, const Modulation& m) {
  uint32_t out = d & 0xFF000000;
  for (int c = 0; c < 3; ++c) {
    // The identity case only saves work: a fraction of 65535 turns channel 200 into 51199, and
    // (51199 + 128) >> 8 is 200 again.
    uint32_t add = m.identity ? channel(s, c) : (scale88(channel(s, c), m.scale[c]) + 128) >> 8;
    out |= std::min(channel(d, c) + add, 255u) << (8 * c);
  }
  return out;
}
}  // namespace

namespace portable {
void over(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t s = src[i], a = s >> 24;
    // Opaque pixels are copied and clear ones skipped. The SIMD loops do so only for four alike,
    // which agrees as long as a pixel with alpha 0 also has zero colours.
    if (a == 255)
      dst[i] = s;
    else if (a != 0)
      dst[i] = overPixel(s, dst[i]);
  }
}

void overModulated(uint32_t* dst, const uint32_t* src, int n, const Modulation& m) {
  for (int i = 0; i < n; ++i)
    if (src[i] != 0) dst[i] = overModulatedPixel(src[i], dst[i], m);
}

void add(uint32_t* dst, const uint32_t* src, int n, const Modulation& m) {
  for (int i = 0; i < n; ++i)
    if ((src[i] & 0xFFFFFF) != 0) dst[i] = addPixel(src[i], dst[i], m);
}
}  // namespace portable

#if defined(__SSE2__)
namespace {
// Each pixel's 16-bit alpha lane copied over its four lanes.
inline __m128i spreadAlpha(__m128i v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels widened to 16-bit lanes: x * keep / 255, rounded.
inline __m128i keptPart(__m128i d16, __m128i keep16) {
  // The largest sum, 255 * 255 + 128 = 65153, still fits an unsigned lane. For 200 and keep 127,
  // 25528 * 257 >> 16 is 100, the rounded 25400 / 255.
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(d16, keep16), _mm_set1_epi16(128));
  return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

// Two pixels in 16-bit lanes scaled by the modulation, in 8.8 fixed point.
inline __m128i modulated88(__m128i s16, __m128i scale) { return _mm_mulhi_epu16(_mm_slli_epi16(s16, 8), scale); }

inline __m128i overModulated2(__m128i s16, __m128i d16, __m128i scale) {
  __m128i sm = modulated88(s16, scale);
  __m128i inv = _mm_sub_epi16(_mm_set1_epi16(static_cast<short>(65280)), spreadAlpha(sm));
  __m128i keep = _mm_add_epi16(inv, _mm_srli_epi16(inv, 8));
  __m128i dm = _mm_mulhi_epu16(_mm_slli_epi16(d16, 8), keep);
  __m128i sum = _mm_adds_epu16(_mm_adds_epu16(sm, dm), _mm_set1_epi16(128));
  return _mm_srli_epi16(sum, 8);
}

inline __m128i scaleVector(const Modulation& m) {
  // Fractions above 32767 turn negative as short, but the bits stay the same and _mm_mulhi_epu16
  // reads them as unsigned.
  return _mm_setr_epi16(static_cast<short>(m.scale[0]), static_cast<short>(m.scale[1]), static_cast<short>(m.scale[2]),
                        static_cast<short>(m.scale[3]), static_cast<short>(m.scale[0]), static_cast<short>(m.scale[1]),
                        static_cast<short>(m.scale[2]), static_cast<short>(m.scale[3]));
}
}  // namespace

namespace sse2 {
void over(uint32_t* dst, const uint32_t* src, int n) {
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i alpha = _mm_srli_epi32(s, 24);
    // The mask has one bit per byte, so 0xFFFF means all four pixels compared equal.
    int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
    if (opaque == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i keep = _mm_sub_epi16(full, _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16)));  // 255 - a, twice per pixel
    // Pairing keep with itself fills the four lanes of each pixel, in step with the widened
    // target: pixels 0 and 1 in lo, 2 and 3 in hi.
    __m128i lo = keptPart(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(keep, keep));
    __m128i hi = keptPart(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(keep, keep));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_add_epi8(s, _mm_packus_epi16(lo, hi)));
  }
  // Takes the zero to three pixels left: for n = 10 the loop stops at i = 8 and two remain.
  portable::over(dst + i, src + i, n - i);
}

void overModulated(uint32_t* dst, const uint32_t* src, int n, const Modulation& m) {
  const __m128i zero = _mm_setzero_si128(), scale = scaleVector(m);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // An empty pixel among others needs no special case: its keep of 65535 turns a target channel
    // of 100 into 25599, which rounds back to 100.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = overModulated2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), scale);
    __m128i hi = overModulated2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), scale);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
  }
  portable::overModulated(dst + i, src + i, n - i, m);
}

void add(uint32_t* dst, const uint32_t* src, int n, const Modulation& m) {
  const __m128i zero = _mm_setzero_si128(), scale = scaleVector(m), colours = _mm_set1_epi32(0x00FFFFFF);
  const __m128i half = _mm_set1_epi16(128);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    // With the source alpha cleared, the saturating add below leaves the target's alpha as it was.
    __m128i s = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), colours);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    if (!m.identity) {
      __m128i lo = _mm_srli_epi16(_mm_add_epi16(modulated88(_mm_unpacklo_epi8(s, zero), scale), half), 8);
      __m128i hi = _mm_srli_epi16(_mm_add_epi16(modulated88(_mm_unpackhi_epi8(s, zero), scale), half), 8);
      s = _mm_packus_epi16(lo, hi);
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, s));
  }
  portable::add(dst + i, src + i, n - i, m);
}
}  // namespace sse2
#endif

#if !defined(__SSE2__) && defined(__aarch64__) && defined(__ARM_NEON)
namespace {
// The same lane arithmetic as the SSE2 set, in NEON: pixels widened to 16-bit
// lanes, two pixels a vector.
inline uint16x8_t low16(uint8x16_t v) { return vmovl_u8(vget_low_u8(v)); }
inline uint16x8_t high16(uint8x16_t v) { return vmovl_high_u8(v); }
// vmovn keeps just the low byte of a lane, so the lanes must already be at most 255.
inline uint8x16_t narrow(uint16x8_t lo, uint16x8_t hi) { return vcombine_u8(vmovn_u16(lo), vmovn_u16(hi)); }

// (a * b) >> 16 in each lane.
inline uint16x8_t mulHigh(uint16x8_t a, uint16x8_t b) {
  // The products need 32 bits before the shift: 65280 * 65535 would lose its top half in a 16-bit
  // lane.
  return vcombine_u16(vshrn_n_u32(vmull_u16(vget_low_u16(a), vget_low_u16(b)), 16),
                      vshrn_n_u32(vmull_high_u16(a, b), 16));
}

// Each pixel's alpha lane copied over its four lanes.
inline uint16x8_t spreadAlpha(uint16x8_t v) {
  return vcombine_u16(vdup_lane_u16(vget_low_u16(v), 3), vdup_lane_u16(vget_high_u16(v), 3));
}

// x * keep / 255, rounded.
inline uint16x8_t keptPart(uint16x8_t d16, uint16x8_t keep16) {
  return mulHigh(vaddq_u16(vmulq_u16(d16, keep16), vdupq_n_u16(128)), vdupq_n_u16(257));
}

inline uint16x8_t modulated88(uint16x8_t s16, uint16x8_t scale) { return mulHigh(vshlq_n_u16(s16, 8), scale); }

inline uint16x8_t overModulated2(uint16x8_t s16, uint16x8_t d16, uint16x8_t scale) {
  uint16x8_t sm = modulated88(s16, scale);
  uint16x8_t inv = vsubq_u16(vdupq_n_u16(65280), spreadAlpha(sm));
  uint16x8_t keep = vaddq_u16(inv, vshrq_n_u16(inv, 8));
  uint16x8_t dm = mulHigh(vshlq_n_u16(d16, 8), keep);
  return vshrq_n_u16(vqaddq_u16(vqaddq_u16(sm, dm), vdupq_n_u16(128)), 8);
}

inline uint16x8_t scaleVector(const Modulation& m) {
  const uint16_t lanes[8] = {m.scale[0], m.scale[1], m.scale[2], m.scale[3],
                             m.scale[0], m.scale[1], m.scale[2], m.scale[3]};
  return vld1q_u16(lanes);
}
}  // namespace

namespace neon {
void over(uint32_t* dst, const uint32_t* src, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    uint32x4_t s = vld1q_u32(src + i);
    uint32x4_t alpha = vshrq_n_u32(s, 24);
    // The smallest alpha being 255 means all four are opaque; below, the largest being 0 means all
    // four are clear.
    if (vminvq_u32(alpha) == 255) {
      vst1q_u32(dst + i, s);
      continue;
    }
    if (vmaxvq_u32(alpha) == 0) continue;
    uint8x16_t d = vreinterpretq_u8_u32(vld1q_u32(dst + i));
    // 255 - a in each byte of its pixel.
    uint8x16_t keep = vreinterpretq_u8_u32(vmulq_n_u32(vsubq_u32(vdupq_n_u32(255), alpha), 0x01010101u));
    uint8x16_t kept = narrow(keptPart(low16(d), low16(keep)), keptPart(high16(d), high16(keep)));
    vst1q_u32(dst + i, vreinterpretq_u32_u8(vaddq_u8(vreinterpretq_u8_u32(s), kept)));
  }
  portable::over(dst + i, src + i, n - i);
}

void overModulated(uint32_t* dst, const uint32_t* src, int n, const Modulation& m) {
  const uint16x8_t scale = scaleVector(m);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    uint32x4_t s32 = vld1q_u32(src + i);
    if (vmaxvq_u32(s32) == 0) continue;
    uint8x16_t s = vreinterpretq_u8_u32(s32);
    uint8x16_t d = vreinterpretq_u8_u32(vld1q_u32(dst + i));
    uint8x16_t out = narrow(overModulated2(low16(s), low16(d), scale), overModulated2(high16(s), high16(d), scale));
    vst1q_u32(dst + i, vreinterpretq_u32_u8(out));
  }
  portable::overModulated(dst + i, src + i, n - i, m);
}

void add(uint32_t* dst, const uint32_t* src, int n, const Modulation& m) {
  const uint16x8_t scale = scaleVector(m), half = vdupq_n_u16(128);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    uint32x4_t s32 = vandq_u32(vld1q_u32(src + i), vdupq_n_u32(0x00FFFFFF));
    if (vmaxvq_u32(s32) == 0) continue;
    uint8x16_t s = vreinterpretq_u8_u32(s32);
    if (!m.identity) {
      uint16x8_t lo = vshrq_n_u16(vaddq_u16(modulated88(low16(s), scale), half), 8);
      uint16x8_t hi = vshrq_n_u16(vaddq_u16(modulated88(high16(s), scale), half), 8);
      s = narrow(lo, hi);
    }
    uint8x16_t d = vreinterpretq_u8_u32(vld1q_u32(dst + i));
    vst1q_u32(dst + i, vreinterpretq_u32_u8(vqaddq_u8(d, s)));
  }
  portable::add(dst + i, src + i, n - i, m);
}
}  // namespace neon
#endif

Modulation Modulation::of(Color4 t) {
  Modulation m;
  m.identity = t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
  // Rounded, and short of 65536 so it fits: a full channel loses 1/65536.
  auto fraction = [](uint32_t num, uint32_t den) {
    // The largest numerator, 65025 * 65536 + 32512, still fits in 32 bits.
    return static_cast<uint16_t>(std::min<uint32_t>((num * 65536u + den / 2) / den, 65535u));
  };
  // Colours are scaled by the tint's alpha as well, to stay premultiplied: a white tint at alpha
  // 128 gives 32897 in all four entries. The order follows the pixel's bytes, blue first.
  m.scale[0] = fraction(uint32_t{t.b} * t.a, 255 * 255);
  m.scale[1] = fraction(uint32_t{t.g} * t.a, 255 * 255);
  m.scale[2] = fraction(uint32_t{t.r} * t.a, 255 * 255);
  m.scale[3] = fraction(t.a, 255);
  return m;
}

}  // namespace eng::sdl::spans
