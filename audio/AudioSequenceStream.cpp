#include "audio/AudioSequenceStream.h"

#include <utility>

#include "audio/AudioHandler.h"
#include "audio/AudioStream.h"
#include "audio/WaitForEndAudioSource.h"
#include "framework/services/CoroutineHandler.h"

namespace Kelvo::Audio {

AudioSequenceStream::AudioSequenceStream(AudioStream& stream,
                                         std::shared_ptr<WaitForEndAudioSource> end_wait)
    : stream(stream), end_wait(std::move(end_wait)) {}

void AudioSequenceStream::Start(const AudioHandler& request) {
  clips_ = request.audio_clips;
  intervals = request.intervals;
  repeats = request.repeats;
  length = request.CalculateFullLength();
  Reset();
  routine = CoroutineHandler::Start(shared_from_this(), false);
}

void AudioSequenceStream::StopCoroutine() {
  CoroutineHandler::Stop(routine);
  routine = {};
}

// Each pass: pause 0, clip 0, pause 1, clip 1, ..., then the trailing pause when there is one.
// The completion comes last, as the stream may start its next sequence from it.
bool AudioSequenceStream::MoveNext() {
  current = {};
  if (delayNow && index < intervals.size()) {
    const float pause = intervals[index];
    current = stream.ignoreListenerPause() ? engine::Yield(engine::WaitForSecondsRealtime(pause))
                                           : engine::Yield(engine::WaitForSeconds(pause));
    delayNow = false;
    return true;
  }
  if (index < clips_.size()) {
    engine::AudioSource* source = stream.GetSource();
    // A missing clip, or a source gone meanwhile, is passed over without waiting for it.
    if (const engine::ClipHandle& clip = clips_[index]; clip && source) {
      source->clip = clip;
      source->Play();
      current = engine::Yield(end_wait);
    }
    ++index;
    delayNow = true;
    return true;
  }
  // Read as unsigned, a negative count always goes on.
  if (static_cast<unsigned>(repeats) >= 2) {
    index = 0;
    delayNow = true;
    --repeats;
    return true;
  }
  stream.CompleteStream();
  return false;
}

void AudioSequenceStream::Reset() {
  index = 0;
  delayNow = true;
}

}  // namespace Kelvo::Audio
