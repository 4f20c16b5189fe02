// The game's sound groups; the value is the group's row in the settings' audio_groups, so PIRATE
// needs a fourth row there.
#pragma once

#include <cstdint>

namespace Kelvo {

enum class StreamGroup : int32_t { FX = 0, VOICE = 1, MUSIC = 2, PIRATE = 3 };

}  // namespace Kelvo
