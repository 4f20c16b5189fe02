// One playback voice of a sound group: drives one audio source through a single clip or a
// sequence, stops it at once or after a fade, and reports the end. Pooled streams are reused
// for ever; a stream on a caller's source lives while it plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audio/PlayingSound.h"
#include "audio/SoundAction.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/services/Listener.h"
#include "framework/services/SafeEvent.h"

namespace Kelvo::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class WaitForEndAudioSource;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  // A stream bound to `container`; `custom_source` marks a source the caller owns.
  static std::shared_ptr<AudioStream> Create(engine::AudioSource* source,
                                             AudioStreamContainer* container, bool custom_source);
  // Made through Create, which also binds it.
  AudioStream(engine::AudioSource* source, AudioStreamContainer* container, bool custom_source);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Takes the request over (its completion action included) and plays its first clip
  // (`firstOnly`) or all of it as a sequence; the Empty handle when the source is gone.
  std::shared_ptr<PlayingSound> Play(AudioHandler& handler, bool firstOnly);
  // At once: the stop listeners run, the completion action does not.
  void Stop();
  // Fades out over the duration (at most the clip's rest when it does not loop), then stops.
  void Stop(float fade_duration);
  // The sound ended by itself: stop, then run the completion action once.
  void CompleteStream();
  void KillSoundStopMonitor();

  // The request's own volume; the source gets it times the group's.
  void set_volume(float volume);
  bool loop() const;
  void set_loop(bool loop);
  float timeLeft() const;
  float length() const;
  void set_outputMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
  bool ignoreListenerPause() const;
  void Loops(int repetitions);

  bool IsPlaying() const { return busy; }
  bool IsSequence() const { return sequence_playing != nullptr; }
  // Case ignored; a sequence matches any of its clips.
  bool IsPlayingClip(std::string_view clip_name) const;
  std::string GetClipName() const;
  std::string GetName() const;
  engine::AudioSource* GetSource() const { return src.get(); }
  bool IsCustomSource() const { return custom_source; }
  // The live handle on this stream's sound; an inert one when it does not play.
  std::shared_ptr<PlayingSound> Handle();

  void AddOnComplete(Listener<> action);
  void AddOnStop(Listener<> action);

  void OnGroupMute(bool mute);
  void OnGroupVolume(float volume);

  static void LogMessage(std::string_view msg, bool error = false);
  // "Audio " + source name + " [" + clip name + "] " + msg, when an error or in debug mode.
  void LogClip(std::string_view msg, bool error = false) const;

 private:
  class StopMonitor;
  class FadeOut;

  void StartSoundStopMonitor();
  void KillFade();

  engine::Ref<engine::AudioSource> src;
  AudioStreamContainer* container;
  bool custom_source;
  bool busy = false;
  float volume_self = 1.0f;
  SoundAction OnComplete;
  std::shared_ptr<SafeEvent<>> stop_event = std::make_shared<SafeEvent<>>();

  // The steps are kept and restarted, so that a warm stream plays without making new ones.
  std::shared_ptr<WaitForEndAudioSource> end_wait;
  std::shared_ptr<StopMonitor> stop_monitor;
  engine::Coroutine sound_stop_monitor;
  std::shared_ptr<AudioSequenceStream> sequence;
  AudioSequenceStream* sequence_playing = nullptr;
  std::shared_ptr<FadeOut> fade;
  engine::Coroutine smooth_voume_change_action;
  // The last handle given out; reused when nobody else holds it.
  std::shared_ptr<PlayingSound> handle;
};

}  // namespace Kelvo::Audio
