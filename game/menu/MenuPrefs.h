// The preferences the main menu writes.
#pragma once

#include "game/Preference.h"

namespace MenuPrefs {

// 1 once play has been pressed the first time, which shows the intro film.
inline const Preference kFirstPlayDone{"isShow", Preference::Saved::WithNextSave};

}  // namespace MenuPrefs
