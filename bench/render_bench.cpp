// One drawn frame of the beach duel on its largest shipped level at 1280 x 720 (budget 4 ms,
// median): the draw list built from the scenes, every item drawn, the frame presented and the
// GPU's queue finished. After warm-up the texture and text caches leave nothing to allocate.
// Needs a display (a virtual one will do: xvfb-run -a bench/render_bench); without one it skips.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/CountingAllocator.h"
#include "bench/DuelOpening.h"
#include "engine/player/Player.h"
#include "game/duel/GameController2.h"
#include "presentation/DrawList.h"
#include "presentation/GameView.h"

namespace {

constexpr int kWarmUpFrames = 120;

// Waits for the GPU to finish what the frame queued, so the time counts the drawing itself.
void FinishGpu(presentation::SdlWindow& window) {
  using GlFinish = void (*)();
  static GlFinish finish = nullptr;
  if (!finish && window.rendererName().rfind("opengl", 0) == 0)
    finish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
  SDL_RenderFlush(window.renderer());
  if (finish) finish();
}

void BM_Game2DrawnFrame(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / "treasure-dig-bench-render";
  auto player = bench::NewPlayer(dataDir);
  presentation::GameView view;
  if (!view.Open("treasure-dig bench", 1280, 720)) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  bench::EnterDuel<GameController2>(*player, Kelvo::Scenes::Game2, 2);
  for (int i = 0; i < kWarmUpFrames; ++i) {
    player->Step();
    view.DrawFrame();
  }

  long frames = 0, allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    player->Step();
    state.ResumeTiming();
    const long before = bench::Allocations();
    view.DrawFrame();
    FinishGpu(view.window());
    allocations += bench::Allocations() - before;
    ++frames;
  }
  state.counters["items"] = static_cast<double>(view.drawList().items().size());
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
  player.reset();
  std::filesystem::remove_all(dataDir);
}

// Run with --benchmark_repetitions=5 for medians.
BENCHMARK(BM_Game2DrawnFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
