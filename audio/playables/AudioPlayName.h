// A timeline voice line named by its sound: found in the player's language each time the
// timeline builds its graph, and pitched to keep the timing of the standard recording.
#pragma once

#include <string>

#include "audio/playables/AudioPlayAsset.h"

namespace Kelvo::Playables {

class AudioPlayName : public AudioPlayAsset {
 public:
  static constexpr const char* displayName = "Audio In Resources";
  // Beyond these a line keeps the nearest and runs longer or shorter than its slot.
  static constexpr double kMinPitch = 0.85;
  static constexpr double kMaxPitch = 1.15;
  // A standard length below this is no measure to stretch to.
  static constexpr double kMinStandardDuration = 0.1;

  static engine::ClipHandle GetClip(const std::string& clipName);
  engine::Playable CreatePlayable(const engine::PlayableGraph& graph,
                                  engine::GameObject* owner) override;
  std::string ToString() const override;
  void SetStretching(const engine::AudioClip& clip);

  std::string clipName;
  // Seconds the line lasts in the standard voice language.
  double standard_duration = 0;
  bool allow_stretching = false;
};

}  // namespace Kelvo::Playables
