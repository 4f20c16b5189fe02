// Cost of one frame of a scene whose objects mix components as a level does: each has data
// that runs nothing, an updating component and a routine that waits; some follow others late
// in the frame, a few step with physics time. The budget is 100 us a frame at 1,000 objects,
// and the cost per object stays flat as the scene grows (objects and components are packed
// on huge pages where the kernel offers them, so 10,000 objects do not outgrow the TLB).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/SceneCatalog.h"
#include "engine/player/Player.h"

namespace {

struct Cargo : engine::Component {
  int coins = 0;
  float weight = 1.0f;
};

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { transform()->localEulerAngles.z = angle += 1.0f; }
};

struct Follower : engine::Component {
  engine::Transform* target = nullptr;
  void LateUpdate() override { transform()->localPosition = target->localPosition; }
};

struct Drifter : engine::Component {
  void FixedUpdate() override { transform()->localPosition.x += 0.01f; }
};

engine::Routine Waiting() {
  while (true) co_yield engine::WaitForSeconds(1000.0f);
}

void BM_Frame(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench";
  engine::Player player({.dataDir = dataDir.string()});
  const int objects = static_cast<int>(state.range(0));
  engine::SceneCatalog::Register("Bench", [objects](engine::Scene&) {
    engine::Transform* previous = nullptr;
    for (int i = 0; i < objects; ++i) {
      auto* go = engine::GameObject::Create("obj");
      go->AddComponent<Cargo>();
      go->AddComponent<Spinner>();
      if (previous && i % 4 == 0) go->AddComponent<Follower>()->target = previous;
      if (i % 8 == 0) go->AddComponent<Drifter>();
      previous = go->transform();
    }
  });
  player.scenes().LoadNow("Bench", engine::LoadSceneMode::Single);
  for (auto* spinner : engine::GameObject::FindObjectsOfType<Spinner>())
    spinner->StartCoroutine(Waiting());
  player.Step();
  for (auto _ : state) player.Step();
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(objects),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove_all(dataDir);
}

// Run with --benchmark_repetitions=5 for medians.
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
