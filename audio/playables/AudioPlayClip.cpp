/*
 * Refills the request template from the held clip, then lets the base class make the playable.
 */
#include "audio/playables/AudioPlayClip.h"

namespace Kelvo::Playables {

engine::Playable AudioPlayClip::CreatePlayable(const engine::PlayableGraph& graph,
                                               engine::GameObject* owner) {
  // Without a clip the list stays empty, so the base returns the null playable.
  audio->stream->audio_clips.clear();
  if (clip) {
    total_duration = CalculateDuration(*clip);
    audio->stream->audio_clips = {clip};
  }
  return AudioPlayAsset::CreatePlayable(graph, owner);
}

std::string AudioPlayClip::ToString() const { return clip ? "Clip: " + clip->name() : displayName; }

}  // namespace Kelvo::Playables
