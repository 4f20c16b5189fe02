/*
 * Answers each question by fetching the group from AudioController on the spot, so nothing is
 * cached here.
 */
#include "audio/Common.h"

#include "audio/AudioController.h"

namespace Kelvo::Audio {

bool Common::IsMusicLikeGroup(StreamGroup group) {
  return AudioController::GetGroup(group)->IsMusicLike();
}

bool Common::IsGroupSettingsMuted(StreamGroup group) {
  // A VOICE group that is not music-like follows the FX mute, whatever its own mute says.
  const StreamGroup setting = IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX;
  return AudioController::GetGroup(setting)->IsMuted();
}

float Common::GetGroupVolume(StreamGroup group) {
  return AudioController::GetGroup(group)->Volume();
}

bool Common::IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group)->Solo(); }

}  // namespace Kelvo::Audio
