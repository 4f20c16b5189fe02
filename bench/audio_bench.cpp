// Cost of short sounds through the game's sound facade: 10,000 sounds of 0.05 s started by name
// over one simulated minute (about 167 a second, stepping the Player at 1/60 s). The budget is
// 20 ms of CPU a minute, frames included, and no new stream once the pool is warm.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "audio/AudioController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"

namespace {

constexpr int kSounds = 10000;
constexpr int kFrames = 60 * 60;

// One simulated minute: each frame starts its share of the sounds, then steps. Returns how many
// sounds did start.
int PlayMinute(engine::Player& player) {
  int started = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const int due = (frame + 1) * kSounds / kFrames - frame * kSounds / kFrames;
    for (int i = 0; i < due; ++i) started += Kelvo::AudioController::PlaySound("Blip")->IsPlaying();
    player.Step();
  }
  return started;
}

size_t AudioSources() { return engine::GameObject::FindObjectsOfType<engine::AudioSource>().size(); }

void BM_ShortSoundsForAMinute(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / "treasure-dig-audio-bench";
  const auto clips = root / "assets/Resources/Sounds/NonLanguage";
  std::filesystem::create_directories(clips);
  std::ofstream(clips / "clips.json") << R"({"clips":[{"name":"Blip","length":0.05}]})";
  {
    engine::Player player({.assetsDir = (root / "assets").string(),
                           .dataDir = (root / "data").string()});
    Kelvo::LocalizationManager::Initialize(
        std::make_shared<Kelvo::Localization::LocalizationResources>(),
        Languages::Language::English);
    PlayMinute(player);  // warms the pool

    const auto* fx = Kelvo::AudioController::GetGroup(Kelvo::StreamGroup::FX);
    const size_t streams_before = fx->elements().size();
    const size_t sources_before = AudioSources();
    int started = 0;
    for (auto _ : state) started += PlayMinute(player);
    state.counters["started_per_minute"] =
        benchmark::Counter(started, benchmark::Counter::kAvgIterations);
    state.counters["streams_warm"] = static_cast<double>(streams_before);
    state.counters["new_streams"] = static_cast<double>(fx->elements().size() - streams_before);
    state.counters["new_sources"] = static_cast<double>(AudioSources() - sources_before);
    state.counters["cpu_per_sound"] = benchmark::Counter(
        kSounds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  std::filesystem::remove_all(root);
}

// Run with --benchmark_repetitions=5 for medians.
BENCHMARK(BM_ShortSoundsForAMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
