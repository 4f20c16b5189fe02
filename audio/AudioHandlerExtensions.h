// Sound request setters and the group lookup spelled with a StreamGroup, for callers that keep
// a request by name and set it up step by step.
#pragma once

#include <memory>
#include <vector>

#include "audio/AudioHandler.h"
#include "audio/AudioStreamContainer.h"
#include "audio/StreamGroup.h"
#include "engine/audio/AudioMixer.h"

namespace Kelvo {

class AudioHandlerExtensions {
 public:
  // Null, with the failure logged, for a group beyond the settings rows.
  static Audio::AudioStreamContainer* Container(StreamGroup type);

  // Each does what the request's setter of the same meaning does, and returns `handler`.
  static Audio::AudioHandler& Group(Audio::AudioHandler& handler,
                                    StreamGroup group = StreamGroup::FX);
  static Audio::AudioHandler& SetGroup(Audio::AudioHandler& handler,
                                       StreamGroup group = StreamGroup::FX);
  static Audio::AudioHandler& SetVolume(Audio::AudioHandler& handler, float volume = 1);
  static Audio::AudioHandler& SetLoop(Audio::AudioHandler& handler, bool loop = false);
  static Audio::AudioHandler& SetPitch(Audio::AudioHandler& handler, float pitch = 1);
  static Audio::AudioHandler& SetIgnorePause(Audio::AudioHandler& handler,
                                             bool ignore_pause = false);
  static Audio::AudioHandler& SetIntervals(Audio::AudioHandler& handler,
                                           std::vector<float> intervals);
  static Audio::AudioHandler& SetMixerGroup(Audio::AudioHandler& handler,
                                            std::shared_ptr<engine::AudioMixerGroup> mixer_group);
};

}  // namespace Kelvo
