// Cost of one frame of a scene whose objects each have an updating component and a
// routine that waits; the budget is 100 us a frame at 1,000 objects, flat per object.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneCatalog.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { transform()->localEulerAngles.z = angle += 1.0f; }
};

engine::Routine Waiting() {
  while (true) co_yield engine::WaitForSeconds(1000.0f);
}

void BM_Frame(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench";
  engine::Player player({.dataDir = dataDir.string()});
  const int objects = static_cast<int>(state.range(0));
  engine::SceneCatalog::Register("Bench", [objects](engine::Scene&) {
    for (int i = 0; i < objects; ++i) {
      auto* go = engine::GameObject::Create("obj");
      go->AddComponent<Spinner>();
    }
  });
  player.scenes().LoadNow("Bench", engine::LoadSceneMode::Single);
  for (auto* spinner : engine::GameObject::FindObjectsOfType<Spinner>())
    spinner->StartCoroutine(Waiting());
  player.Step();
  for (auto _ : state) player.Step();
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
  std::filesystem::remove_all(dataDir);
}

// Run with --benchmark_repetitions=5 for medians.
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
