// Questions about a sound group asked by its StreamGroup. They reach the group directly: a
// StreamGroup beyond the settings rows throws std::out_of_range.
#pragma once

#include "audio/StreamGroup.h"

namespace Kelvo::Audio {

class Common {
 public:
  static bool IsMusicLikeGroup(StreamGroup group);
  // The switch the player sets for this kind of sound: the MUSIC group's mute for a music-like
  // group, the FX group's for any other.
  static bool IsGroupSettingsMuted(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  static bool IsSoloGroup(StreamGroup group);
};

}  // namespace Kelvo::Audio
