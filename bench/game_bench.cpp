// The dig mode on the largest shipped level: one frame mid-wave, the parrot flying its loop and
// the rings washing the board with their blown sand, its critters walking on (budget 150 us,
// median), next to the duels' frame figures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/DuelOpening.h"
#include "engine/player/Player.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/board/LevelBuilder.h"
#include "game/cells/HoleController.h"
#include "game/dig/GameController.h"
#include "game/scenes/SceneLoader.h"

namespace {

using bench::InScene;
using Kelvo::Scenes;

void BM_GameFrameMidWave(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-game";
  auto player = bench::NewPlayer(dataDir);
  InstallGame();
  player->Boot();
  player->RunUntil([] { return InScene(Scenes::MainMenu); }, 30);
  Kelvo::BufferManager::SetVar(Kelvo::BufferConsts::Vars::CurrentLevel, bench::kLargestLevel);
  Kelvo::SceneLoader::SwitchToScene(Scenes::Game);
  player->RunUntil([] { return InScene(Scenes::Game); }, 10);
  GameController* dig = GameController::instance;
  // A turn's marks over the open lower rows, dug by the run, so the wave has holes to wash.
  for (const auto& cell : dig->Builder->board) {
    if (dig->ShovelCount() == 0) break;
    if (cell && cell->Index.x >= 3) cell->Mark();
  }
  dig->Dig();
  player->RunUntil([dig] { return !dig->IsExcavate; }, 15);
  // The wave begins 5 s after the run; the measure starts a second into it.
  player->RunFor(GameController::kWaveDelay + 1);
  if (!dig->IsInvoking("FinishSwamp")) {
    state.SkipWithError("the wave is not running");
    return;
  }
  for (auto _ : state) player->Step();
  state.counters["waving"] = dig->IsInvoking("FinishSwamp");
  player.reset();
  std::filesystem::remove_all(dataDir);
}

}  // namespace

// 150 frames: two and a half seconds of the wave, which lasts about five.
BENCHMARK(BM_GameFrameMidWave)->Iterations(150)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
