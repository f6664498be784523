// A frame's commit of the settings store: one changed value written and flushed,
// 399 times over, on a store in a fresh temporary directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/settings.h"

namespace {

void SetAndFlush399(benchmark::State& state) {
  char pattern[] = "/tmp/settings_bench.XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) {
    state.SkipWithError("cannot make a temporary directory");
    return;
  }
  {
    eng::Settings store;
    if (!store.open(dir)) {
      state.SkipWithError("cannot open the store");
      return;
    }
    // A few keys in turn, each write a new value, as a game's counters change.
    std::string keys[8];
    for (int k = 0; k < 8; ++k) keys[k] = std::string("bench_key_").append(std::to_string(k));
    int value = 0;
    for (auto _ : state) {
      for (int i = 0; i < 399; ++i) {
        store.setInt(keys[i % 8], ++value);
        store.flush();
      }
    }
    state.SetItemsProcessed(state.iterations() * 399);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(SetAndFlush399)->Unit(benchmark::kMillisecond);

}  // namespace
