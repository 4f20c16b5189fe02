// The preference the field critters write.
#pragma once

#include "game/Preference.h"

namespace CritterPrefs {

// 1 once the host has explained the critters; shared by every kind.
inline const Preference kHeard{"hintsInterfere", Preference::Saved::WithNextSave};

}  // namespace CritterPrefs
