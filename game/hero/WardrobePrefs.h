// The wardrobe's preferences, which the shop writes and the dressed figures read.
#pragma once

#include "game/Preference.h"

namespace WardrobePrefs {

// The costume an owner wears ("clothes:wear:" and the owner's name, "Ruvo" or "Pumble");
// empty for the default.
inline const Preference kWorn{"clothes:wear:", Preference::Saved::WithNextSave};

}  // namespace WardrobePrefs
