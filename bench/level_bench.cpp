// Reading the largest shipped level and building its records; the budget is 1 ms.
#include <benchmark/benchmark.h>

#include "engine/player/Player.h"
#include "engine/storage/Resources.h"
#include "game/levels/JsonLvl.h"

namespace {

struct Largest {
  int level = 0;
  bool beach = false;
};

Largest FindLargest() {
  Largest largest;
  size_t bytes = 0;
  for (int n = 1; n <= 30; ++n)
    for (bool beach : {false, true}) {
      const auto text = engine::Resources::LoadText(JsonLvl::ResourceName(n, beach));
      if (text && text->size() > bytes) largest = {n, beach}, bytes = text->size();
    }
  return largest;
}

void BM_ReadLargestLevel(benchmark::State& state) {
  engine::Player player;
  const Largest largest = FindLargest();
  state.SetLabel(JsonLvl::ResourceName(largest.level, largest.beach));
  for (auto _ : state) {
    auto lvl = JsonLvl::ReadLevel(largest.level, largest.beach);
    if (!lvl) state.SkipWithError("the level does not read");
    benchmark::DoNotOptimize(lvl);
  }
}
BENCHMARK(BM_ReadLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
