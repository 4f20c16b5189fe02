// A stream's clips played one after another, each after its pause, pass after pass, as a
// persistent timed step that survives scene changes.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

namespace Kelvo::Audio {

class AudioHandler;
class AudioStream;
class WaitForEndAudioSource;

class AudioSequenceStream : public engine::IEnumerator,
                            public std::enable_shared_from_this<AudioSequenceStream> {
 public:
  // Kept by the stream and started again for each of its sequences.
  AudioSequenceStream(AudioStream& stream, std::shared_ptr<WaitForEndAudioSource> end_wait);

  // Takes the request's clips, pauses and repeats and starts the step.
  void Start(const AudioHandler& request);
  void StopCoroutine();

  bool MoveNext() override;
  engine::Yield Current() const override { return current; }
  // Back to the pause before the first clip.
  void Reset() override;

  const std::vector<engine::ClipHandle>& clips() const { return clips_; }
  float length = 0.0f;
  int repeats = 1;

 private:
  AudioStream& stream;
  std::shared_ptr<WaitForEndAudioSource> end_wait;
  std::vector<engine::ClipHandle> clips_;
  std::vector<float> intervals;
  size_t index = 0;
  // The pause before clip `index` is still due.
  bool delayNow = true;
  engine::Coroutine routine;
  engine::Yield current;
};

}  // namespace Kelvo::Audio
