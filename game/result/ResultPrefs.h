// The preferences the result screen writes.
#pragma once

#include "game/Preference.h"

namespace ResultPrefs {

// The child's coins, 3 more for every level played to its end.
inline const Preference kCoins{"Coin", Preference::Saved::WithNextSave};

}  // namespace ResultPrefs
