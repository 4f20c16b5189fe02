// The sea duel on its largest shipped level: one frame with cannonballs in flight over a full
// board (budget 150 us, median, as the beach duel's frame with the hero running).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/DuelOpening.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "game/board/LevelBuilder3.h"
#include "game/cannon/Cannon.h"
#include "game/cannon/Cannonball.h"
#include "game/cells/HoleController3.h"
#include "game/duel/GameController3.h"

namespace {

// A player in "Game3" on the largest sea level, its first die landed.
std::unique_ptr<engine::Player> OpenDuel(const std::filesystem::path& dataDir) {
  auto player = bench::NewPlayer(dataDir);
  bench::EnterDuel<GameController3>(*player, Kelvo::Scenes::Game3, 3);
  player->RunFor(0.5f);
  return player;
}

// Every box marked and both cannons firing at them. They fire every half second here, four
// times as often as in play, so that balls are in the air in every frame measured, and the
// frame is heavier than any the child sees.
void BM_Game3FrameBallsInFlight(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-game3";
  auto player = OpenDuel(dataDir);
  GameController3* duel = GameController3::instance;
  for (HoleController3* box : duel->Builder->GetCanMarkHole()) box->PiratMark();
  for (Cannon* cannon : {duel->CannonRuvo.get(), duel->CannonPirate.get()}) {
    cannon->ShotInterval = 0.5f;
    cannon->Shot();
  }
  player->RunFor(1);
  long frames = 0, balls = 0, framesWithout = 0;
  for (auto _ : state) {
    player->Step();
    state.PauseTiming();
    const auto flying = engine::GameObject::FindObjectsOfType<Cannonball>().size();
    ++frames;
    balls += static_cast<long>(flying);
    framesWithout += flying == 0;
    state.ResumeTiming();
  }
  state.counters["balls_in_flight"] = frames ? static_cast<double>(balls) / frames : 0;
  state.counters["frames_without_balls"] = static_cast<double>(framesWithout);
  player.reset();
  std::filesystem::remove_all(dataDir);
}

// Run with --benchmark_repetitions=5 for medians.
BENCHMARK(BM_Game3FrameBallsInFlight)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
