// One sound group: its settings row, saved volume and mute, solo flag and pool of streams on a
// hidden object "[" + name + "] AudioSources" that is kept across scene loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/services/Listener.h"
#include "framework/services/SafeEvent.h"
#include "framework/settings/AudioGroupSettings.h"

namespace Kelvo::Audio {

class AudioStream;
class PlayingSound;

class AudioStreamContainer {
 public:
  // Listeners may add to the count for a sound name (empty for "every sound").
  using CounterCallback = Listener<const std::string&, int&>;

  static constexpr const char* settings_volume_pref = "volume";
  static constexpr const char* settings_muted_pref = "muted";

  // Reads the saved volume and mute and makes the group's object.
  AudioStreamContainer(const AudioGroupSettings& settings, std::string name);
  ~AudioStreamContainer();
  AudioStreamContainer(const AudioStreamContainer&) = delete;
  AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

  // `save_settings` keeps the value in the preferences and saves them at the next frame.
  void SetVolume(float volume, bool save_settings = false);
  float Volume() const { return volume; }
  void Mute(bool param, bool save_settings = false);
  bool IsMuted() const { return mute; }
  bool IsMusicLike() const { return group_settings.isMusicLike; }
  bool Solo() const { return solo_playing; }
  float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
  const std::string& name() const { return stream_type_name; }

  // The number of sounds stopped (or counted by OnStopSound); 0 for an empty name.
  int StopSound(const std::string& snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  bool IsSoundPlaying(const std::string& snd_name) const;
  // The live handle on the first stream, in pool order, that plays the clip; null otherwise.
  std::shared_ptr<PlayingSound> GetPlaying(const std::string& snd_name) const;
  // The first free pooled stream; the pool grows by a new source when none is free.
  AudioStream* GetEmpty();
  void BindStream(std::shared_ptr<AudioStream> stream);
  void UnbindStream(const AudioStream* stream);
  // Pooled streams in creation order, then caller-source streams while they play.
  const std::vector<std::shared_ptr<AudioStream>>& elements() const { return elements_; }

  std::vector<CounterCallback> OnSoundPlayingRequest;
  std::vector<CounterCallback> OnStopSound;
  std::vector<Listener<float>> OnGroupVolumeChanged;
  std::shared_ptr<SafeEvent<bool>> OnGroupMuted;

 private:
  // Runs the counter listeners in order; a throw is logged and ends the run.
  void Count(const std::vector<CounterCallback>& callbacks, const std::string& snd_name,
             int& count) const;
  std::string LogTag() const { return "Audio group " + stream_type_name; }

  engine::Ref<engine::GameObject> src_parent;
  std::string stream_type_name;
  AudioGroupSettings group_settings;
  float volume;
  bool mute;
  bool solo_playing;
  std::vector<std::shared_ptr<AudioStream>> elements_;
};

}  // namespace Kelvo::Audio
