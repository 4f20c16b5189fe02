// A timeline: tracks of clips, each clip an asset placed with its clip-in offset and time
// scale. Opening it enables its tracks, as loading the asset does; building its graph asks
// every clip's asset for its playable.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/PlayableAsset.h"

namespace engine {

struct TimelineClip {
  std::shared_ptr<PlayableAsset> asset;
  double start = 0;
  // Seconds into the asset where the clip begins.
  double clipIn = 0;
  double timeScale = 1;
  std::string displayName;
};

class TrackAsset {
 public:
  virtual ~TrackAsset() = default;
  virtual void OnEnable() {}

  std::string name;
  std::vector<TimelineClip> clips;
};

class TimelineAsset {
 public:
  std::vector<std::shared_ptr<TrackAsset>> tracks;

  void Open() {
    for (const auto& track : tracks) track->OnEnable();
  }
  // One playable per clip, track by track; a clip without an asset gives the null playable.
  std::vector<Playable> BuildGraph(const PlayableGraph& graph, GameObject* owner) const {
    std::vector<Playable> playables;
    for (const auto& track : tracks)
      for (const TimelineClip& clip : track->clips)
        playables.push_back(clip.asset ? clip.asset->CreatePlayable(graph, owner)
                                       : Playable::Null());
    return playables;
  }
};

}  // namespace engine
