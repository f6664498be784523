// The blending kernels of the software drawing on a row as wide as the design
// screen (540 pixels) of a typical sprite: a third opaque, a third clear, a
// third soft edge: the portable set and the vector set of the processor
// (SSE2 on x86-64, NEON on 64-bit ARM). Counted in pixels per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/sdl/blend_spans.h"

namespace {

namespace spans = eng::sdl::spans;

constexpr int kRow = 540;

struct Rows {
  std::vector<uint32_t> src, dst;
  Rows() : src(kRow), dst(kRow) {
    for (int i = 0; i < kRow; ++i) {
      const uint32_t a = i % 3 == 0 ? 255 : i % 3 == 1 ? 0 : static_cast<uint32_t>(i * 7 % 255);
      const uint32_t c = a * 3 / 4;  // premultiplied: no colour above alpha
      src[static_cast<size_t>(i)] = a << 24 | c << 16 | (c / 2) << 8 | c / 3;
      dst[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8 & 0xFFFFFF);
    }
  }
};

const spans::Modulation kTint = spans::Modulation::of(eng::Color4(255, 200, 120, 180));

template <void (*Kernel)(uint32_t*, const uint32_t*, int)>
void Plain(benchmark::State& state) {
  Rows rows;
  for (auto _ : state) {
    Kernel(rows.dst.data(), rows.src.data(), kRow);
    benchmark::DoNotOptimize(rows.dst.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRow);
}

template <void (*Kernel)(uint32_t*, const uint32_t*, int, const spans::Modulation&)>
void Tinted(benchmark::State& state) {
  Rows rows;
  for (auto _ : state) {
    Kernel(rows.dst.data(), rows.src.data(), kRow, kTint);
    benchmark::DoNotOptimize(rows.dst.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRow);
}

BENCHMARK(Plain<spans::portable::over>)->Name("portable/over");
BENCHMARK(Tinted<spans::portable::overModulated>)->Name("portable/overModulated");
BENCHMARK(Tinted<spans::portable::add>)->Name("portable/add");
#if defined(STAR_HAVE_SIMD_SPANS)
BENCHMARK(Plain<spans::simd::over>)->Name(std::string(spans::kSimdName) + "/over");
BENCHMARK(Tinted<spans::simd::overModulated>)->Name(std::string(spans::kSimdName) + "/overModulated");
BENCHMARK(Tinted<spans::simd::add>)->Name(std::string(spans::kSimdName) + "/add");
#endif

}  // namespace
