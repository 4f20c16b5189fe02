/*
 * Builds a temporary resource folder with four clips and four sound group rows, and runs a Player
 * on it for the sound engine's tests. The files are written before the first Restart, and
 * BootScenes does a Restart of its own before it adds the scenes. Record steps the frames itself
 * and shares trace_ and start_frame_ with Mark, so a Mark counts only while a Record is running:
 * the next Record clears the trace.
 */
#include "tests/audio/AudioFixture.h"

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneCatalog.h"
#include "framework/FrameworkTemplates.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"
#include "framework/settings/KelvoSettings.h"

namespace audio_tests {

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

AudioFixture::AudioFixture() {
  const auto resources = assets_.path() / "Resources";
  Write(resources / "Sounds/NonLanguage/clips.json",
        R"({"clips":[{"name":"Boom","length":1.0},{"name":"Tick","length":0.5},)"
        R"({"name":"Song","length":2.0},{"name":"Theme","length":2.0}]})");
  Write(resources / "ProjectSettings.json",
        R"({"audio_groups":[)"
        R"({"isMusicLike":false,"isSoloGroup":false,"volume_multiplier":0.8},)"
        R"({"isMusicLike":false,"isSoloGroup":false,"volume_multiplier":1.0},)"
        R"({"isMusicLike":true,"isSoloGroup":true,"volume_multiplier":0.3},)"
        R"({"isMusicLike":false,"isSoloGroup":false,"volume_multiplier":1.0}]})");
  Restart();
}

void AudioFixture::Restart(bool debug_log) {
  StartPlayer({.assetsDir = assets_.path().string()});
  // Assigned on every restart, so debug logging asked for once is off again after the next plain
  // Restart.
  Kelvo::KelvoSettings::settings().audio_controller_debug = debug_log;
  Kelvo::LocalizationManager::Initialize(
      std::make_shared<Kelvo::Localization::LocalizationResources>(), Languages::Language::English);
}

void AudioFixture::BootScenes() {
  Restart();
  for (const char* name : {"Start", "Game"})
    engine::SceneCatalog::Register(name, [](engine::Scene&) {});
  Kelvo::RegisterFrameworkTemplates();
  player().Boot();
  player().Step();
}

void AudioFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) player().Step();
}

Trace AudioFixture::Record(engine::AudioSource* source, int count) {
  trace_.clear();
  start_frame_ = engine::Time::frameCount();
  // Starting from "-" means that a source already playing is noted at frame 1, the first step.
  std::string playing = "-";
  for (int i = 0; i < count; ++i) {
    player().Step();
    // The clip is read only while the source plays, so a source without a clip is not
    // dereferenced.
    const std::string now = source->isPlaying() ? source->clip->name() : "-";
    // Only differences between frames are noted: a change from Boom to Tick gives one entry, and
    // Boom restarted within a frame gives none.
    if (now != playing) trace_.emplace_back(Frame(), now);
    playing = now;
  }
  return trace_;
}

size_t AudioFixture::SourceCount(const std::string& group_name) {
  const engine::GameObject* go = engine::GameObject::Find("[" + group_name + "] AudioSources");
  return go ? go->GetComponents<engine::AudioSource>().size() : 0;
}

// The sound is taken by value, so the coroutine keeps it alive while it waits. The long behind
// resumed_at must outlive the routine.
engine::Routine WaitOn(std::shared_ptr<Kelvo::Audio::PlayingSound> sound, long* resumed_at) {
  co_yield sound;
  *resumed_at = engine::Time::frameCount();
}

}  // namespace audio_tests
