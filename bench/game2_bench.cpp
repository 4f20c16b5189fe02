// The beach duel on its largest shipped level: one frame with the hero running over a full
// board and one with its three critters walking (budget 150 us each, median); a whole level played
// headless by a tapping child, as simulated seconds per second of CPU (goal: at least 1000); and
// the heap allocations of a steady frame of the child's turn (goal: none once warmed up).
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/DuelOpening.h"
#include "engine/player/Player.h"
#include "engine/ui/Button.h"
#include "game/board/LevelBuilder2.h"
#include "game/cells/HoleController2.h"
#include "game/duel/GameController2.h"
#include "game/host/PumbleGame.h"

namespace {

using bench::InScene;
using Kelvo::Scenes;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A player in "Game2" on the largest beach level, its first die landed.
std::unique_ptr<engine::Player> OpenDuel(const std::filesystem::path& dataDir,
                                         uint32_t seed = 0) {
  auto player = bench::NewPlayer(dataDir, seed);
  bench::EnterDuel<GameController2>(*player, Scenes::Game2, 2);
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

// The child's turn on the largest level, whose two crabs and tortoise walk over the board,
// blocking and freeing cells as they go (budget 150 us, median).
void BM_Game2FrameCrittersWalking(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-critters";
  auto player = OpenDuel(dataDir);
  const auto& critters = GameController2::instance->Builder->Critters;
  const auto walking = [&] {
    int n = 0;
    for (const auto& critter : critters)
      n += critter && critter->moveTween && critter->moveTween->IsPlaying();
    return n;
  };
  if (critters.size() != 3 || walking() != 3) {
    state.SkipWithError("the largest level's three critters are not walking");
    return;
  }
  for (auto _ : state) player->Step();
  state.counters["walking"] = walking();
  player.reset();
  std::filesystem::remove_all(dataDir);
}

void BM_Game2WholeLevel(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-level";
  double simSeconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = OpenDuel(dataDir);
    const double simStart = player->time().unscaledTime;
    const double cpuStart = CpuSeconds();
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
    cpuSeconds += CpuSeconds() - cpuStart;
    simSeconds += player->time().unscaledTime - simStart;
    player.reset();
    state.ResumeTiming();
  }
  state.counters["sim_seconds_per_cpu_second"] = cpuSeconds > 0 ? simSeconds / cpuSeconds : 0;
  std::filesystem::remove_all(dataDir);
}

// The child's turn with shovels in hand after one mark and no further tap: the host idles
// between lines, the Go button shakes now and then, the scale and bars are shown. A frame in
// which a tween or a routine starts (the button's shake, the ad layer's retry of its start-up)
// is left out of the count, as it allocates for what it starts; the allocations of those frames
// are reported apart.
void BM_Game2SteadyFrame(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-steady";
  // The first seed whose first die gives more than one shovel, so that a mark leaves the turn on.
  std::unique_ptr<engine::Player> player;
  GameController2* duel = nullptr;
  for (uint32_t seed = 0; seed < 20; ++seed) {
    player.reset();
    player = OpenDuel(dataDir, seed);
    duel = GameController2::instance;
    if (duel->ShovelCount() >= 2) break;
  }
  if (duel->ShovelCount() < 2) {
    state.SkipWithError("no seed's first die gave more than one shovel");
    return;
  }
  player->TapWorld(duel->Builder->GetCanDigHole().front()->transform()->position().xy());
  // Past the mark's hint line and the button's first shakes.
  player->RunFor(12);
  if (duel->IsExcavate || duel->ShovelCount() < 1 || !duel->GoButton->IsInteractable() ||
      duel->Pumble->IsSpeaking()) {
    state.SkipWithError("the duel is not in the child's idle turn");
    return;
  }
  long steadyFrames = 0, steadyAllocations = 0, startFrames = 0, startAllocations = 0;
  for (auto _ : state) {
    const int tweensBefore = player->tweens().TotalPlaying();
    const uint64_t routinesBefore = player->routines().startedCount();
    const long before = bench::Allocations();
    player->Step();
    const long made = bench::Allocations() - before;
    if (player->tweens().TotalPlaying() > tweensBefore ||
        player->routines().startedCount() > routinesBefore) {
      ++startFrames;
      startAllocations += made;
    } else {
      ++steadyFrames;
      steadyAllocations += made;
    }
  }
  state.counters["allocs_per_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0;
  state.counters["start_frames"] = static_cast<double>(startFrames);
  state.counters["allocs_per_start_frame"] =
      startFrames ? static_cast<double>(startAllocations) / startFrames : 0;
  player.reset();
  std::filesystem::remove_all(dataDir);
}

// Run with --benchmark_repetitions=5 for medians.
BENCHMARK(BM_Game2FrameHeroRunning)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2FrameCrittersWalking)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Game2WholeLevel)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
// Ten seconds of frames: four shakes of the Go button.
BENCHMARK(BM_Game2SteadyFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
