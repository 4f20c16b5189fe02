// The game's sound facade: plays sounds by name or clip on a StreamGroup and answers with a
// handle, or, on a caller's own source, with the seconds the sound takes. The other calls reach
// one group directly: a StreamGroup beyond the settings rows throws std::out_of_range.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStreamContainer.h"
#include "audio/PlayingSound.h"
#include "audio/StreamGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/services/Listener.h"

namespace Kelvo {

class AudioController : public Audio::AudioControllerBase {
 public:
  using Audio::AudioControllerBase::GetGroup;
  using Audio::AudioControllerBase::StopSound;

  static std::shared_ptr<Audio::PlayingSound> PlaySound(const std::string& snd_name,
                                                        StreamGroup group = StreamGroup::FX,
                                                        float volume_override = 1,
                                                        bool loop = false);
  static std::shared_ptr<Audio::PlayingSound> PlaySound(engine::ClipHandle clip,
                                                        StreamGroup group = StreamGroup::FX,
                                                        float volume_override = 1,
                                                        bool loop = false);
  // intervals[i] is the pause before clip i; one more entry is a pause after the last.
  static std::shared_ptr<Audio::PlayingSound> PlaySound(std::vector<engine::ClipHandle> clips,
                                                        StreamGroup group = StreamGroup::FX,
                                                        std::vector<float> intervals = {},
                                                        float volume_override = 1,
                                                        bool loop = false);
  // An interval above 0 comes before every clip, the first included, on top of the list's own
  // "||" pauses.
  static std::shared_ptr<Audio::PlayingSound> PlaySound(const std::vector<std::string>& snd_names,
                                                        StreamGroup group = StreamGroup::FX,
                                                        float interval = 0,
                                                        float volume_override = 1,
                                                        bool loop = false);

  // On `custom_src` (a pooled source when null); the seconds the sound takes, 0.1 when it
  // does not play.
  static float PlaySound(engine::ClipHandle clip, engine::AudioSource* custom_src,
                         StreamGroup group, float volume_override = 1, bool loop = false,
                         float pitch = 1, Listener<> on_complete = nullptr);
  static float PlaySound(const std::string& snd_name, engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, float volume_override = 1,
                         bool loop = false, float pitch = 1, Listener<> on_complete = nullptr);
  static float PlaySound(std::vector<engine::ClipHandle> clips, engine::AudioSource* custom_src,
                         StreamGroup group = StreamGroup::FX, std::vector<float> intervals = {},
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         Listener<> on_complete = nullptr);
  static float PlaySound(const std::vector<std::string>& snd_names,
                         engine::AudioSource* custom_src, StreamGroup group = StreamGroup::FX,
                         float interval = 0, float volume_override = 1, bool loop = false,
                         float pitch = 1, Listener<> on_complete = nullptr);

  static Audio::AudioStreamContainer* GetGroup(StreamGroup group);
  // Not saved.
  static void SetStreamsVolume(float volume, StreamGroup group);
  static void SetStreamsVolume(StreamGroup group, float volume);
  // Every music-like group, or every other one; not saved.
  static void SetStreamsVolume(float volume, bool is_music);
  static float GetStreamVolume(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  // Unmutes (true) or mutes the MUSIC group, saved.
  static void EnableMusic(bool param);
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
  static int StopSound(const std::string& snd_name, StreamGroup group);
  static void Release(StreamGroup group);
  static bool GetGroupSoloMode(StreamGroup group);
  static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);
};

}  // namespace Kelvo
