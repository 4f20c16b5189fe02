// Reading the largest shipped level and building its records (budget 1 ms); laying out the
// largest dig-mode board with its pieces, bordered stones and critters (budget 1.5 ms), and
// starting a wave over it (budget 100 us), median.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/storage/Resources.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/board/LevelBuilder.h"
#include "game/critters/CritterTemplates.h"
#include "game/levels/JsonLvl.h"

namespace {

// Level 0 means that no level text was found, as the search counts from 1.
struct Largest {
  int level = 0;
  bool beach = false;
};

// Measures a level by the bytes of its text. The strict comparison keeps the first of equals, so
// at the same size the lower number wins, and by default dig mode before beach.
Largest FindLargest(std::initializer_list<bool> variants = {false, true}) {
  Largest largest;
  size_t bytes = 0;
  for (int n = 1; n <= 30; ++n)
    for (bool beach : variants) {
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
    // Keeps the optimiser from dropping the work, as nothing else uses the records.
    benchmark::DoNotOptimize(lvl);
  }
}
BENCHMARK(BM_ReadLargestLevel)->Unit(benchmark::kMicrosecond);

// Load() takes no level, so the number goes in through the saved variable and has to be set before
// the call. Destroying the board's game object removes the returned component with it.
LevelBuilder* BuildDigBoard(int level) {
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, level);
  auto* board = engine::GameObject::Create("Board")->AddComponent<LevelBuilder>();
  board->Load();
  return board;
}

void BM_BuildLargestDigBoard(benchmark::State& state) {
  engine::Player player;
  CritterTemplates::Register();
  // Beach levels are left out, since one of them may be the largest overall.
  const int level = FindLargest({false}).level;
  state.SetLabel(JsonLvl::ResourceName(level, false));
  for (auto _ : state) {
    LevelBuilder* board = BuildDigBoard(level);
    if (board->board.empty()) state.SkipWithError("the level does not build");
    // Removing the board and stepping a frame happen off the clock, so that only the building is
    // timed.
    state.PauseTiming();
    engine::Object::Destroy(board->gameObject());
    player.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildLargestDigBoard)->Unit(benchmark::kMicrosecond);

void BM_StartWaveOnLargestDigBoard(benchmark::State& state) {
  engine::Player player;
  CritterTemplates::Register();
  LevelBuilder* board = BuildDigBoard(FindLargest({false}).level);
  player.Step();
  const engine::Vector3 corner = board->board.front()->transform()->position();
  for (auto _ : state) {
    benchmark::DoNotOptimize(board->StartWaveSwamp(corner));
    state.PauseTiming();
    // Drops the calls pending on the cells, so that they do not pile up from one wave to the next;
    // the loop steps no frame in between.
    for (const auto& cell : board->board) cell->CancelInvoke();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartWaveOnLargestDigBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
