// The preferences the dug pieces write: the bonuses they pay, each kept at once, and the
// first-time explanations of the bonuses.
#pragma once

#include "game/Preference.h"

namespace PiecePrefs {

using Saved = Preference::Saved;

// The dig mode's shovel budget, and the pirate's and the diamond shovels, one more for each
// bonus that lands.
inline const Preference kShovels{"shovelCount", Saved::AtOnce};
inline const Preference kPirateShovels{"shovelCountPirat", Saved::AtOnce};
inline const Preference kDiamondShovels{"diamondShovel", Saved::AtOnce};
// 1 once the host has explained the bonus shovel, and the diamond shovel.
inline const Preference kHeardShovel{"hintsS", Saved::WithNextSave};
inline const Preference kHeardDiamondShovel{"hintsDS", Saved::WithNextSave};

}  // namespace PiecePrefs
