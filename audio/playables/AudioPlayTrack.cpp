/*
 * Copies the track's settings into each clip asset's request when the track is enabled; later
 * changes to the fields reach the requests only through another refresh.
 */
#include "audio/playables/AudioPlayTrack.h"

#include "audio/playables/AudioPlayAsset.h"
#include "engine/core/Log.h"
#include "framework/settings/AudioGroupSettings.h"
#include "framework/utils/Utils.h"

namespace Kelvo::Playables {

void AudioPlayTrack::OnEnable() {
  RefreshTrack();
  ResetName();
}

void AudioPlayTrack::RefreshTrack() {
  try {
    for (engine::TimelineClip& clip : clips) RefreshClip(clip);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Audio Track");
  }
}

void AudioPlayTrack::RefreshClip(engine::TimelineClip& timelineClip) {
  // An empty clip is passed over silently, while an asset of another type is logged and left
  // unchanged.
  if (!timelineClip.asset) return;
  auto* asset = dynamic_cast<AudioPlayAsset*>(timelineClip.asset.get());
  if (!asset) {
    engine::Log::Error(
        "Audio Track: the engine's own audio clips cannot play on this track; use "
        "an audio clip or a named sound here");
    return;
  }
  // SetStretching later divides by this pitch to record the standard length, or replaces it with
  // the stretched one.
  asset->audio->stream->Group(group)
      .AllowDuplicate(allowDuplicate)
      .MixerGroup(mixerGroup)
      .Pitch(static_cast<float>(timelineClip.timeScale));
  asset->audio->stream->start_time = static_cast<float>(timelineClip.clipIn);
  timelineClip.displayName = asset->ToString();
}

void AudioPlayTrack::ResetName() {
  name = "Play " + Audio::AudioGroupSettings::GetDefaultNameGroup(group);
}

}  // namespace Kelvo::Playables
