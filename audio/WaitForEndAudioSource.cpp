/*
 * Polls the source's state, so one halted at sample 4000 still counts as unfinished.
 */
#include "audio/WaitForEndAudioSource.h"

namespace Kelvo::Audio {

bool WaitForEndAudioSource::keepWaiting() const {
  const engine::AudioSource* src = source.get();
  return src && (src->isPlaying() || src->timeSamples() != 0);
}

}  // namespace Kelvo::Audio
