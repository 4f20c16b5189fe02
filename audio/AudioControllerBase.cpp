/*
 * Holds the sound engine's state, a list of groups and a playback gate, built on first use. Up()
 * makes both and subscribes to the pause and scene loading events, so code here reaches the groups
 * through it. Play turns clips or names into an AudioHandler, which the caller configures and
 * starts; "||" entries among the names become pauses. During a scene switch the two loading
 * callbacks close and reopen the gate, which AudioHandler::Start checks through IsValidPlay.
 */
#include "audio/AudioControllerBase.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/pause/PauseManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/settings/AudioGroupSettings.h"
#include "framework/settings/KelvoSettings.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Audio {

namespace {

using SceneManagement::SceneLoaderBase;

// Owns the groups, so the raw pointers that GetGroup hands out are valid only until the state is
// reset.
struct State {
  std::vector<std::unique_ptr<AudioStreamContainer>> groups;
  // The playback gate.
  bool valid_play = true;
};

// Made by the first use in a Player, with the groups and their objects.
std::unique_ptr<State> state;
// After a reset the next Up() builds the groups again from the settings.
engine::ProcessState::Entry reset([] { state.reset(); });

// Declared ahead because Up() subscribes these two, while they call Up() themselves.
void OnScreenObscured();
void OnLoadProgressChange(float percent);

State& Up() {
  if (state) return *state;
  // Set before the rest of the setup, so that a call coming back into Up() meanwhile returns at
  // once and does not build a second state.
  state = std::make_unique<State>();
  // No sound plays through a pause: the listener follows the game's pause, also when the first
  // sound comes during one.
  PauseManager::OnPause += &AudioControllerBase::Pause;
  engine::AudioListener::set_pause(PauseManager::IsPaused());
  const std::vector<AudioGroupSettings>& rows = KelvoSettings::settings().audio_groups;
  // Row i becomes group i, the index that GetGroup and StreamGroup rely on, so no row may be
  // skipped.
  for (size_t i = 0; i < rows.size(); ++i)
    state->groups.push_back(std::make_unique<AudioStreamContainer>(
        rows[i], AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i))));
  SceneLoaderBase::OnScreenObscured += &OnScreenObscured;
  SceneLoaderBase::OnLoadProgressChange += &OnLoadProgressChange;
  return *state;
}

// Music-like groups play on through a switch; the others are cut as the screen goes dark.
void OnScreenObscured() {
  AudioControllerBase::ReleaseLeaveMusic();
  // Stopping what runs is not enough: the closed gate also refuses new starts, those of music
  // included.
  Up().valid_play = false;
}

// Each report sets the gate anew: 0.5 leaves it closed, 0.51 opens it.
void OnLoadProgressChange(float percent) { Up().valid_play = percent > 0.5f; }

// The one place where sound names become clips.
engine::ClipHandle FindSound(const std::string& name) {
  return LocalizationManager::GetSound(name);
}

// The seconds of a pause entry after its "||"; what does not read as a number adds nothing.
float PauseSeconds(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars skips no blanks, hence the trimming, and stops at the first character it can't use,
  // hence the check of the end: " 1.5 " gives 1.5, "1.5s" gives 0.
  float seconds = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  return ec == std::errc() && end == text.data() + text.size() ? seconds : 0.0f;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

AudioHandler AudioControllerBase::Play(std::vector<engine::ClipHandle> clips) {
  Up();
  if (clips.empty()) {
    LogMessage("ArgumentNull - AudioClips can not be empty!", true);
    // A request without clips lets the caller go on chaining; its Start refuses and still runs the
    // completion actions.
    return AudioHandler();
  }
  return AudioHandler(std::move(clips));
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& names) {
  Up();
  if (names.empty()) {
    LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
    return AudioHandler();
  }
  // A single name is never read as a pause.
  if (names.size() == 1) {
    engine::ClipHandle clip = FindSound(names.front());
    // A missing lone name gives a request without clips, with no error line written here, unlike a
    // queue in which nothing is found.
    return clip ? AudioHandler({std::move(clip)}) : AudioHandler();
  }
  std::vector<engine::ClipHandle> clips;
  std::vector<float> pauses;
  // Seconds waiting for the next clip found. With "x" unknown, {"a", "||1", "x", "||0.5", "b",
  // "||2"} gives the clips a and b and the pauses {0, 1.5, 2}.
  float pending = 0.0f;
  for (const std::string& entry : names) {
    if (entry.starts_with("||")) {
      pending += PauseSeconds(std::string_view(entry).substr(2));
      continue;
    }
    // A name that is not found hands its pause on to the next clip found.
    engine::ClipHandle clip = FindSound(entry);
    if (!clip) continue;
    // Pushed even when 0, because pauses[i] must stay paired with clips[i].
    pauses.push_back(pending);
    clips.push_back(std::move(clip));
    pending = 0.0f;
  }
  if (clips.empty()) {
    LogMessage("No sound was found for a queue! Sound Names: " + Joined(names), true);
    return AudioHandler();
  }
  if (pending > 0) pauses.push_back(pending);
  AudioHandler request(std::move(clips));
  // The pauses are not empty here, so a list of several names starts as a sequence even when only
  // one clip was found.
  request.Intervals(std::move(pauses));
  return request;
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& names) {
  // There is no index to draw from an empty list, so Play gets it and logs the error.
  if (names.empty()) return Play(names);
  // The drawn name goes alone, so an entry starting with "||" would be looked up as a sound, not
  // read as a pause.
  return Play(
      std::vector<std::string>{names[engine::Random::Range(0, static_cast<int>(names.size()))]});
}

std::shared_ptr<PlayingSound> AudioControllerBase::PlayMusic(const std::string& name, float volume,
                                                             bool loop) {
  Up();
  return PlayMusic(FindSound(name), volume, loop);
}

std::shared_ptr<PlayingSound> AudioControllerBase::PlayMusic(engine::ClipHandle clip, float volume,
                                                             bool loop) {
  // A null clip still makes a list of one, so Play logs nothing and Start refuses it. As
  // duplicates are off, asking for the music already playing returns the running sound with its
  // volume and loop updated.
  return Play(std::vector<engine::ClipHandle>{std::move(clip)})
      .Group(AudioGroupSettings::MUSIC)
      .Volume(volume)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_settings) {
  for (const auto& group : Up().groups)
    if (!group->IsMusicLike()) group->SetVolume(volume, save_settings);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_settings) {
  for (const auto& group : Up().groups)
    if (group->IsMusicLike()) group->SetVolume(volume, save_settings);
}

void AudioControllerBase::MuteAllStreams(bool param, bool save_settings) {
  for (const auto& group : Up().groups) group->Mute(param, save_settings);
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
  int count = 0;
  for (const auto& group : Up().groups) count += group->StopSound(snd_name, fade_duration);
  return count;
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
  const auto& all = Up().groups;
  // Null lets AudioHandler::Start refuse a request with a bad index instead of failing.
  if (index < 0 || static_cast<size_t>(index) >= all.size()) {
    Utils::LogException(std::out_of_range("Index was outside the bounds of the array."),
                        "Audio Groups are not initialized!");
    return nullptr;
  }
  return all[index].get();
}

const std::vector<std::unique_ptr<AudioStreamContainer>>& AudioControllerBase::groups() {
  return Up().groups;
}

bool AudioControllerBase::IsEnabledSounds() {
  // One unmuted group is enough; without groups the answer is false.
  for (const auto& group : Up().groups)
    if (!group->IsMuted()) return true;
  return false;
}

bool AudioControllerBase::IsValidPlay() {
  State& s = Up();
  // Asking can also reopen the gate: a switch that ends without a report above 0.5 would otherwise
  // leave sounds blocked.
  if (!s.valid_play && !SceneLoaderBase::IsLoadingLevel()) s.valid_play = true;
  return s.valid_play;
}

void AudioControllerBase::Pause(bool param) {
  // The first Up() sets the listener from the game's pause, so it has to run before `param` is
  // applied, or a later first use would overwrite it.
  Up();
  engine::AudioListener::set_pause(param);
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (const auto& group : Up().groups)
    if (!group->IsMusicLike()) group->StopSounds(0);
}

void AudioControllerBase::LogMessage(std::string_view msg, bool error) {
  // Errors are written even when the debug setting is off.
  if (!error && !IsDebugLog()) return;
  const std::string line = std::string(AudioHandler::log_prefix) + std::string(msg);
  if (error)
    engine::Log::Error(line);
  else
    engine::Log::Debug(line);
}

bool AudioControllerBase::IsDebugLog() { return KelvoSettings::settings().audio_controller_debug; }

}  // namespace Kelvo::Audio
