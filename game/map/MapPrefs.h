// The preferences the level map writes.
#pragma once

#include "game/Preference.h"

namespace MapPrefs {

using Saved = Preference::Saved;

// The highest level opened; the first visit opens level 1.
inline const Preference kOpenLevel{"openLvl", Saved::WithNextSave};
// The level the boat stopped at last; the first visit puts it at 1.
inline const Preference kBoatLevel{"boatOnLvl", Saved::WithNextSave};

}  // namespace MapPrefs
