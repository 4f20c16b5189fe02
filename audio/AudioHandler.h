// A sound request: clips, group, volume, pitch, loop or repeat count, pauses, duplicate rule,
// pause behaviour, mixer group and completion action, collected fluently and then started.
#pragma once

#include <memory>
#include <vector>

#include "audio/PlayingSound.h"
#include "audio/SoundAction.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/services/Listener.h"

namespace Kelvo::Audio {

class AudioHandler {
 public:
  static constexpr const char* log_prefix = "AudioController: ";

  AudioHandler() = default;
  explicit AudioHandler(std::vector<engine::ClipHandle> clips) : audio_clips(std::move(clips)) {}

  // Refused with a warning while the sound plays.
  AudioHandler& Group(int index);
  AudioHandler& AllowDuplicate(bool allow);
  AudioHandler& IgnorePause(bool ignore);
  // Replaces the pauses: entry i comes before clip i, one more after the last clip.
  AudioHandler& Intervals(std::vector<float> pauses);
  // Adds element by element to the pauses there are, or adopts `pauses` when there are none.
  AudioHandler& AddIntervals(const std::vector<float>& pauses);

  // Set the request before the start, the running sound while it plays.
  AudioHandler& Volume(float value);
  AudioHandler& Pitch(float value);
  // Also sets the repeats: -1 for a loop, 1 otherwise.
  AudioHandler& Loop(bool value);
  AudioHandler& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
  AudioHandler& OnComplete(Listener<> action);

  bool Loop() const { return loop; }
  bool isSoundStarted() const;

  // Plays the request on a pooled source of its group, or on `source` when one is given. A
  // sound that does not play gives the Empty handle; its completion action then runs at the
  // next frame, so that a caller waiting for it goes on.
  std::shared_ptr<PlayingSound> Start(engine::AudioSource* source = nullptr);
  // The seconds a sequence of these clips and pauses takes, one pass.
  float CalculateFullLength() const;
  // Several clips, repeats or pauses play one after another; anything else is one clip.
  bool IsSequence() const;

  bool loop = false;
  float volume = 1.0f;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  float pitch = 1.0f;
  // Seconds into the clip where a single play starts.
  float start_time = 0.0f;
  // Plays through the global listener pause.
  bool ignore_pause = false;
  // A single non-looping play is watched for its end; without it the sound never completes.
  bool managed_call_stop = true;
  std::shared_ptr<engine::AudioMixerGroup> mixer_group;
  std::vector<float> intervals;
  // Passes of a sequence; negative repeats without end.
  int repeats = 1;
  SoundAction complete_action;
  std::vector<engine::ClipHandle> audio_clips;
  std::shared_ptr<PlayingSound> playingSound;

 private:
  // Logs the refused change of `what` while the sound plays; true when it may change.
  bool CanChange(const char* what) const;
  std::shared_ptr<PlayingSound> Refuse();
};

}  // namespace Kelvo::Audio
