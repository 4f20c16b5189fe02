// Default names of the sound groups.
#include "framework/settings/AudioGroupSettings.h"

namespace Kelvo::Audio {

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  switch (index) {
    case FX: return "FX";
    case VOICE: return "VOICE";
    case MUSIC: return "MUSIC";
  }
  return "Id " + std::to_string(index);
}

}  // namespace Kelvo::Audio
