// A timeline track of audio clips: pushes its sound group, duplicate rule, mixer group and each
// clip's offset and speed into the clips' request templates, and names itself after its group.
#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/timeline/Timeline.h"

namespace Kelvo::Playables {

class AudioPlayTrack : public engine::TrackAsset {
 public:
  void OnEnable() override;
  // Refreshes every clip; a failure is logged and ends the walk.
  void RefreshTrack();
  void RefreshClip(engine::TimelineClip& timelineClip);
  void ResetName();
  void RefreshName() { ResetName(); }

  int group = 0;
  bool allowDuplicate = true;
  std::shared_ptr<engine::AudioMixerGroup> mixerGroup;
};

}  // namespace Kelvo::Playables
