// The beach duel on its largest shipped level: one frame with the hero running over a full
// board (budget 150 us, median), and a whole level played headless by a tapping child
// (budget 1 s of CPU).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Player.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder2.h"
#include "game/cells/HoleController2.h"
#include "game/duel/GameController2.h"
#include "game/scenes/SceneLoader.h"

namespace {

using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

constexpr int kLargestLevel = 30;

bool InScene(Scenes scene) {
  return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene;
}

// A player in "Game2" on the largest beach level, its first die landed.
std::unique_ptr<engine::Player> OpenDuel(const std::filesystem::path& dataDir) {
  std::filesystem::remove_all(dataDir);
  auto player = std::make_unique<engine::Player>(engine::PlayerConfig{.dataDir = dataDir.string()});
  InstallGame();
  player->Boot();
  player->RunUntil([] { return InScene(Scenes::MainMenu); }, 30);
  Kelvo::BufferManager::SetVar(Vars::CurrentLevel, kLargestLevel);
  Kelvo::BufferManager::SetVar(Vars::TypeGame, 2);
  SceneLoader::SwitchToScene(Scenes::Game2);
  player->RunUntil([] { return InScene(Scenes::Game2); }, 10);
  player->RunUntil([] { return GameController2::instance->ShovelCount() > 0; }, 30);
  player->RunFor(0.5f);
  return player;
}

void BM_Game2FrameHeroRunning(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-game2";
  auto player = OpenDuel(dataDir);
  GameController2* duel = GameController2::instance;
  // Every cell marked, so the run crosses the whole board and lasts well past the measure.
  for (HoleController2* cell : duel->Builder->GetCanDigHole()) cell->PiratMark();
  duel->Dig();
  player->RunFor(0.5f);
  for (auto _ : state) player->Step();
  state.counters["running"] = duel->IsExcavate;
  player.reset();
  std::filesystem::remove_all(dataDir);
}

void BM_Game2WholeLevel(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-level";
  for (auto _ : state) {
    state.PauseTiming();
    auto player = OpenDuel(dataDir);
    state.ResumeTiming();
    const bool over = player->RunUntil(
        [&] {
          GameController2* duel = GameController2::instance;
          if (duel && duel->ShovelCount() > 0 && !duel->IsExcavate) {
            const auto cells = duel->Builder->GetCanDigHole();
            if (!cells.empty()) player->TapWorld(cells.front()->transform()->position().xy());
          }
          return InScene(Scenes::GameOver);
        },
        3600);
    if (!over) state.SkipWithError("the level did not end");
    state.PauseTiming();
    player.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dataDir);
}

// Run with --benchmark_repetitions=5 for medians.
BENCHMARK(BM_Game2FrameHeroRunning)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2WholeLevel)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
