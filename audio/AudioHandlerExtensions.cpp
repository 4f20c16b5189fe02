/*
 * Turns StreamGroup values into the integer indexes the sound system works with, and passes the
 * other settings straight to the request's own setters. No state is kept here, and each setter
 * hands back what the request's setter returns, so calls can be chained. Whether a change is
 * refused or reaches a running sound is therefore decided by AudioHandler.
 */
#include "audio/AudioHandlerExtensions.h"

#include <utility>

#include "audio/AudioControllerBase.h"

namespace Kelvo {

using Audio::AudioHandler;

// The enumerator's numeric value is the group index, so reordering StreamGroup changes which group
// is found.
Audio::AudioStreamContainer* AudioHandlerExtensions::Container(StreamGroup type) {
  return Audio::AudioControllerBase::GetGroup(static_cast<int>(type));
}

AudioHandler& AudioHandlerExtensions::Group(AudioHandler& handler, StreamGroup group) {
  return handler.Group(static_cast<int>(group));
}

AudioHandler& AudioHandlerExtensions::SetGroup(AudioHandler& handler, StreamGroup group) {
  return Group(handler, group);
}

AudioHandler& AudioHandlerExtensions::SetVolume(AudioHandler& handler, float volume) {
  return handler.Volume(volume);
}

AudioHandler& AudioHandlerExtensions::SetLoop(AudioHandler& handler, bool loop) {
  return handler.Loop(loop);
}

AudioHandler& AudioHandlerExtensions::SetPitch(AudioHandler& handler, float pitch) {
  return handler.Pitch(pitch);
}

AudioHandler& AudioHandlerExtensions::SetIgnorePause(AudioHandler& handler, bool ignore_pause) {
  return handler.IgnorePause(ignore_pause);
}

AudioHandler& AudioHandlerExtensions::SetIntervals(AudioHandler& handler,
                                                   std::vector<float> intervals) {
  return handler.Intervals(std::move(intervals));
}

AudioHandler& AudioHandlerExtensions::SetMixerGroup(
    AudioHandler& handler, std::shared_ptr<engine::AudioMixerGroup> mixer_group) {
  return handler.MixerGroup(std::move(mixer_group));
}

}  // namespace Kelvo
