// A clip's asset on a timeline: what the sequencer may do with the clip, how long it lasts, and
// the playable it makes when the timeline builds its graph.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/timeline/Playable.h"

namespace engine {

// What the sequencer may do with a clip, as bit flags.
namespace ClipCaps {
inline constexpr int None = 0;
inline constexpr int Looping = 1;
inline constexpr int Extrapolation = 2;
inline constexpr int ClipIn = 4;
inline constexpr int SpeedMultiplier = 8;
inline constexpr int Blending = 16;
}  // namespace ClipCaps

class PlayableAsset {
 public:
  // The length a clip gets when its asset cannot tell one.
  static constexpr double kDefaultDuration = 5.0;

  virtual ~PlayableAsset() = default;
  virtual int clipCaps() const { return ClipCaps::None; }
  virtual double duration() const { return kDefaultDuration; }
  virtual Playable CreatePlayable(const PlayableGraph& graph, GameObject* owner) = 0;
  // The clip's label on the timeline.
  virtual std::string ToString() const = 0;
};

}  // namespace engine
