// The preferences the dig mode's stones write.
#pragma once

#include "game/Preference.h"

namespace StonePrefs {

// 1 once the host has explained how a stone lifts.
inline const Preference kHeardStone{"hintsStone", Preference::Saved::WithNextSave};

}  // namespace StonePrefs
