// One drawn frame of the beach duel on its largest shipped level at 1280 x 720 (budget 4 ms,
// median): the draw list built from the scenes, every item drawn, the frame presented and the
// GPU's queue finished. After warm-up the texture and text caches leave nothing to allocate.
// Needs a display (a virtual one will do: xvfb-run -a bench/render_bench); without one it skips.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "engine/core/Player.h"
#include "framework/buffer/BufferConsts.h"
#include "framework/buffer/BufferManager.h"
#include "game/GameSetup.h"
#include "game/duel/GameController2.h"
#include "game/scenes/SceneLoader.h"
#include "presentation/DrawList.h"
#include "presentation/GameView.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Kelvo::SceneLoader;
using Kelvo::Scenes;
using Vars = Kelvo::BufferConsts::Vars;

constexpr int kLargestLevel = 30;
constexpr int kWarmUpFrames = 120;

bool InScene(Scenes scene) {
  return !SceneLoader::IsLoadingLevel() && SceneLoader::GetCurrentScene() == scene;
}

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
  std::filesystem::remove_all(dataDir);
  auto player = std::make_unique<engine::Player>(engine::PlayerConfig{.dataDir = dataDir.string()});
  presentation::GameView view;
  if (!view.Open("treasure-dig bench", 1280, 720)) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  InstallGame();
  player->Boot();
  player->RunUntil([] { return InScene(Scenes::MainMenu); }, 30);
  Kelvo::BufferManager::SetVar(Vars::CurrentLevel, kLargestLevel);
  Kelvo::BufferManager::SetVar(Vars::TypeGame, 2);
  SceneLoader::SwitchToScene(Scenes::Game2);
  player->RunUntil([] { return InScene(Scenes::Game2); }, 10);
  player->RunUntil([] { return GameController2::instance->ShovelCount() > 0; }, 30);
  for (int i = 0; i < kWarmUpFrames; ++i) {
    player->Step();
    view.DrawFrame();
  }

  long frames = 0;
  allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    player->Step();
    state.ResumeTiming();
    counting = true;
    view.DrawFrame();
    FinishGpu(view.window());
    counting = false;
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
