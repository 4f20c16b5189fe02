// The handle of a started sound: live while its stream plays it, inert afterwards for good. The
// shared Empty handle stands for every sound that does not play. As a wait step it lasts while
// the sound plays and while the playback gate is closed during a scene switch.
#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Routine.h"
#include "framework/services/Listener.h"

namespace Kelvo::Audio {

class AudioStream;

class PlayingSound : public engine::CustomYieldInstruction {
 public:
  // An inert handle; live ones come from the stream that plays the sound.
  PlayingSound() = default;

  static const std::shared_ptr<PlayingSound>& Empty();

  // On a live handle the action joins the sound's completion action or its stop listeners; on
  // any other it runs at the next frame.
  PlayingSound& OnComplete(Listener<> action);
  PlayingSound& OnStop(Listener<> action);
  // Passed to the running sound while live, ignored otherwise. A negative volume means 1.
  PlayingSound& Loop(bool loop);
  PlayingSound& Volume(float volume);
  PlayingSound& Pitch(float pitch);
  PlayingSound& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group);
  PlayingSound& Loops(int repetitions);
  // Stops the sound at once when live.
  void Stop();

  bool IsPlaying() const { return isPlaying; }
  bool IsSequence() const;
  // 0.1 when not live; a sequence's whole computed length; a single clip's rest.
  float TimeLeft() const;
  explicit operator float() const { return TimeLeft(); }
  AudioStream* stream() const { return stream_; }
  // Whether the handle is live; a finished one says so in a debug line.
  bool CheckAllow() const;
  // Ends the handle for good.
  void Dispose();

  bool keepWaiting() const override;

  // Equal when neither is live, or when both drive the same stream.
  friend bool operator==(const PlayingSound& a, const PlayingSound& b);

 private:
  friend class AudioStream;
  // Makes the handle live on `stream`, which plays now.
  void Attach(AudioStream* stream);

  AudioStream* stream_ = nullptr;
  bool isPlaying = false;
  bool allowWarnings = false;
};

}  // namespace Kelvo::Audio
