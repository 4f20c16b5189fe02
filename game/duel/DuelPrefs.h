// The preferences the duels write.
#pragma once

#include "game/Preference.h"

namespace DuelPrefs {

using Saved = Preference::Saved;

// The pirate's bonus shovels, given 4 when a duel opens with none; no part of the duel reads it.
inline const Preference kPirateShovels{"shovelCountPirat", Saved::WithNextSave};
// The fewest hero turns a level was ended in, by level ("bestMove" and the level); 0 for none.
inline const Preference kBestMove{"bestMove", Saved::WithNextSave};
// The highest level opened; a win opens the next one, kept at once.
inline const Preference kOpenLevel{"openLvl", Saved::AtOnce};
// 1 once the host has explained the cannons on the first sea level ever.
inline const Preference kHeardSea{"hasBenSea", Saved::WithNextSave};
// 1 once the beach duel's pointing hand has been shown.
inline const Preference kBeachHand{"tutorialGame2", Saved::WithNextSave};

}  // namespace DuelPrefs
