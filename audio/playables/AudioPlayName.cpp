/*
 * Resolves a sound name to a clip, settles its pitch and length, and lets the base class make the
 * playable. With stretching allowed, a build in the standard language records the line's length,
 * which builds in other languages stretch to.
 */
#include "audio/playables/AudioPlayName.h"

#include <algorithm>
#include <cmath>

#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/settings/KelvoSettings.h"

namespace Kelvo::Playables {

engine::ClipHandle AudioPlayName::GetClip(const std::string& clipName) {
  return LocalizationManager::GetSound(clipName);
}

engine::Playable AudioPlayName::CreatePlayable(const engine::PlayableGraph& graph,
                                               engine::GameObject* owner) {
  audio->stream->audio_clips.clear();
  if (!clipName.empty())
    if (engine::ClipHandle clip = GetClip(clipName)) {
      SetStretching(*clip);
      audio->stream->audio_clips = {clip};
    }
  return AudioPlayAsset::CreatePlayable(graph, owner);
}

std::string AudioPlayName::ToString() const {
  return clipName.empty() ? displayName : "Res: " + clipName;
}

void AudioPlayName::SetStretching(const engine::AudioClip& clip) {
  const double length = CalculateDuration(clip);
  if (!allow_stretching) {
    total_duration = length;
    return;
  }
  if (Languages::GetLanguage() != KelvoSettings::settings().audio_standard_lang &&
      standard_duration >= kMinStandardDuration) {
    // A 3.3 s line against a 3 s standard gets pitch 1.1 and lasts 3 s; a 4.6 s one is held at
    // 1.15 and lasts 4 s.
    const double pitch = std::clamp(length / standard_duration, kMinPitch, kMaxPitch);
    audio->stream->Pitch(static_cast<float>(pitch));
    total_duration = length / pitch;
    return;
  }
  total_duration = length;
  // The absolute value keeps the length positive under a negative pitch.
  standard_duration = length / std::abs(audio->stream->pitch);
}

}  // namespace Kelvo::Playables
