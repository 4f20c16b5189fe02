// A timeline audio clip that holds its sound directly.
#pragma once

#include <string>

#include "audio/playables/AudioPlayAsset.h"

namespace Kelvo::Playables {

class AudioPlayClip : public AudioPlayAsset {
 public:
  static constexpr const char* displayName = "Audio Clip";

  // Takes the clip's length and makes it the template's only clip.
  engine::Playable CreatePlayable(const engine::PlayableGraph& graph,
                                  engine::GameObject* owner) override;
  std::string ToString() const override;

  engine::ClipHandle clip;
};

}  // namespace Kelvo::Playables
