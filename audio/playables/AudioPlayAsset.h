// Base of the timeline's audio clip assets: the request template and the clip's length, which
// the sequencer reads as the clip's duration.
#pragma once

#include <memory>

#include "audio/playables/AudioPlayBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/timeline/PlayableAsset.h"

namespace Kelvo::Playables {

class AudioPlayAsset : public engine::PlayableAsset {
 public:
  // Clip-in, speed and blending, and looping when the request loops.
  int clipCaps() const override;
  // The sequencer's default while the template has no clips.
  double duration() const override;
  // The template ignores the pause when the graph runs on unscaled time; without clips, the
  // null playable.
  engine::Playable CreatePlayable(const engine::PlayableGraph& graph,
                                  engine::GameObject* owner) override;

  static double CalculateDuration(const engine::AudioClip& clip);
  // The pitch at which the clip lasts `required_duration`.
  static double CalculatePitch(const engine::AudioClip& clip, double required_duration);

  std::shared_ptr<AudioPlayBehaviour> audio = std::make_shared<AudioPlayBehaviour>();
  double total_duration = 0;

 protected:
  bool HasClips() const { return !audio->stream->audio_clips.empty(); }
};

}  // namespace Kelvo::Playables
