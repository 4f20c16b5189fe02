// One sound group's row of the settings: how the group plays and how loud.
#pragma once

#include <string>

namespace Kelvo::Audio {

struct AudioGroupSettings {
  // Row indices of the groups every build has; the row index is the group index.
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  // A row the asset leaves incomplete takes these for its missing values.
  AudioGroupSettings() = default;
  AudioGroupSettings(bool isMusicLike, bool isSoloGroup, float volume_multiplier)
      : isMusicLike(isMusicLike), isSoloGroup(isSoloGroup), volume_multiplier(volume_multiplier) {}

  // "FX", "VOICE", "MUSIC" for the three standard groups, "Id " + index for any other.
  static std::string GetDefaultNameGroup(int index);

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1.0f;
};

}  // namespace Kelvo::Audio
