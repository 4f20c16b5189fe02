// Plays one clip at a time. Headless runs play silently on the clock: the playback position
// advances with real frame time (times the pitch) while playing and not paused, so a time scale
// of 0 does not hold sound; volume and mute are only kept.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  ClipHandle clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  // Keeps playing while the global listener pause is on.
  bool ignoreListenerPause = false;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  // From the start of the clip; without a clip nothing happens. A disabled source refuses
  // with a warning.
  void Play();
  // Back to position 0, not playing.
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused by Pause; a source held by the listener pause still plays. A
  // non-looping source stops by itself (position back to 0) once it reaches the clip's end.
  bool isPlaying() const;
  // Playback position in seconds (kept within the clip), and in samples of the clip.
  float time() const { return static_cast<float>(position_); }
  void set_time(float seconds);
  int timeSamples() const;

  // Moves the position on by realDelta × pitch unless paused or held by the listener.
  void Advance(float realDelta);
  // The frame loop advances every enabled source once a frame with the real frame delta.
  static void AdvanceAll(float realDelta);

  void OnEnable() override;
  // Disabling or destroying a source stops it.
  void OnDisable() override;

 private:
  double position_ = 0.0;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
