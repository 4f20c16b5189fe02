/*
 * Keeps the voices of one sound group and applies the group's volume and mute to them. Idle
 * streams are reused and a new one is added when none is free, while a stream on a caller's source
 * is listed only until it stops. Stopping sounds, and asking whether one plays, can also involve
 * callbacks that add to a count. Volume and mute are read from the player preferences at
 * construction and written back on request.
 */
#include "audio/AudioStreamContainer.h"

#include <algorithm>
#include <utility>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Audio {

AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      volume(engine::PlayerPrefs::GetFloat(settings_volume_pref + stream_type_name, 1.0f)),
      // Only 1 means muted.
      mute(engine::PlayerPrefs::GetInt(settings_muted_pref + stream_type_name, 0) == 1),
      solo_playing(settings.isSoloGroup) {
  engine::GameObject* parent =
      engine::GameObject::Create("[" + stream_type_name + "] AudioSources");
  // Pooled sources are components of this object, so it has to outlast a scene change for the
  // streams to stay usable.
  engine::DontDestroyOnLoad(parent);
  src_parent = parent;
}

AudioStreamContainer::~AudioStreamContainer() = default;

void AudioStreamContainer::SetVolume(float new_volume, bool save_settings) {
  if (save_settings) {
    engine::PlayerPrefs::SetFloat(settings_volume_pref + stream_type_name, new_volume);
    NextFrameCall::SavePrefs();
  }
  // A multiplier of 0.5 and a new volume of 0.8 give 0.4; a stream with its own volume 0.5 then
  // plays at 0.2. The preference holds the 0.8.
  const float for_streams = group_settings.volume_multiplier * new_volume;
  for (const auto& stream : elements_) stream->OnGroupVolume(for_streams);
  // A throwing listener is logged and ends the round, so later ones are not called, but the new
  // volume is still stored below.
  try {
    for (const Listener<float>& listener : OnGroupVolumeChanged) listener(for_streams);
  } catch (...) {
    Utils::LogCurrentException(LogTag());
  }
  volume = new_volume;
}

void AudioStreamContainer::Mute(bool param, bool save_settings) {
  mute = param;
  if (save_settings) {
    engine::PlayerPrefs::SetInt(settings_muted_pref + stream_type_name, param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : elements_) stream->OnGroupMute(param);
  if (OnGroupMuted) OnGroupMuted->Invoke(param);
}

int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  if (AudioControllerBase::IsDebugLog()) AudioControllerBase::LogMessage("StopSound " + snd_name);
  int count = 0;
  // As listed now: a stream on a caller's source leaves the list as it stops.
  const std::vector<std::shared_ptr<AudioStream>> listed = elements_;
  for (const auto& stream : listed) {
    if (!stream->IsPlayingClip(snd_name)) continue;
    stream->Stop(fade_duration);
    ++count;
  }
  // Passed by reference: with two streams stopped here and one added by a callback, 3 is returned.
  Count(OnStopSound, snd_name, count);
  return count;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  const std::vector<std::shared_ptr<AudioStream>> listed = elements_;
  for (const auto& stream : listed) stream->Stop(fade_duration);
  int count = 0;
  Count(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name) const {
  if (snd_name.empty()) return false;
  for (const auto& stream : elements_)
    if (stream->IsPlayingClip(snd_name)) return true;
  int count = 0;
  Count(OnSoundPlayingRequest, snd_name, count);
  return count > 0;
}

// Unlike IsSoundPlaying it asks no callbacks, so it can give null for a sound reported there as
// playing.
std::shared_ptr<PlayingSound> AudioStreamContainer::GetPlaying(const std::string& snd_name) const {
  if (snd_name.empty()) return nullptr;
  for (const auto& stream : elements_)
    if (stream->IsPlayingClip(snd_name)) return stream->Handle();
  return nullptr;
}

// The stream is not reserved: until Play marks it busy, a second call gives the same one. The list
// owns it, not the caller.
AudioStream* AudioStreamContainer::GetEmpty() {
  for (const auto& stream : elements_)
    if (!stream->IsPlaying() && !stream->IsCustomSource()) return stream.get();
  if (AudioControllerBase::IsDebugLog())
    AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name);
  auto* source = src_parent->AddComponent<engine::AudioSource>();
  return AudioStream::Create(source, this, false).get();
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
  elements_.push_back(std::move(stream));
}

void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
  std::erase_if(elements_, [stream](const auto& listed) { return listed.get() == stream; });
}

// A throw skips the later callbacks but keeps what was counted so far.
void AudioStreamContainer::Count(const std::vector<CounterCallback>& callbacks,
                                 const std::string& snd_name, int& count) const {
  try {
    for (const CounterCallback& callback : callbacks) callback(snd_name, count);
  } catch (...) {
    Utils::LogCurrentException(LogTag());
  }
}

}  // namespace Kelvo::Audio
