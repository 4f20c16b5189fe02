/*
 * Turns a request template into what the sequencer plays and reports its length and abilities. The
 * derived assets fill the template's clips and `total_duration` first, then call this
 * CreatePlayable.
 */
#include "audio/playables/AudioPlayAsset.h"

namespace Kelvo::Playables {

int AudioPlayAsset::clipCaps() const {
  using namespace engine::ClipCaps;
  return ClipIn | SpeedMultiplier | Blending | (audio->stream->Loop() ? Looping : None);
}

double AudioPlayAsset::duration() const {
  return HasClips() ? total_duration : engine::PlayableAsset::duration();
}

engine::Playable AudioPlayAsset::CreatePlayable(const engine::PlayableGraph& graph,
                                                engine::GameObject*) {
  audio->stream->IgnorePause(graph.unscaledGameTime());
  return HasClips() ? engine::Playable::Create(graph, *audio) : engine::Playable::Null();
}

double AudioPlayAsset::CalculateDuration(const engine::AudioClip& clip) {
  // 66,150 samples at 44,100 Hz last 1.5 s.
  return static_cast<double>(clip.samples()) / clip.frequency();
}

double AudioPlayAsset::CalculatePitch(const engine::AudioClip& clip, double required_duration) {
  // A 3 s clip that must last 2 s gets pitch 1.5.
  return CalculateDuration(clip) / required_duration;
}

}  // namespace Kelvo::Playables
