// The preferences the dig mode keeps beside those its pieces pay into.
#pragma once

#include "game/Preference.h"
#include "game/duel/DuelPrefs.h"
#include "game/map/MapPrefs.h"
#include "game/pieces/PiecePrefs.h"

namespace DigPrefs {

using Saved = Preference::Saved;

// Shovels of every turn, raised for good by each bonus shovel; 8 from the first play on.
inline const Preference& kShovels = PiecePrefs::kShovels;
inline const Preference& kDiamondShovels = PiecePrefs::kDiamondShovels;
// 1 once the host has explained the moving board.
inline const Preference kHeardBigBoard{"bigBoard", Saved::WithNextSave};
// The fewest turns a level took, shared with the duels; and the highest level opened.
inline const Preference& kBestMove = DuelPrefs::kBestMove;
inline const Preference& kOpenLevel = MapPrefs::kOpenLevel;

}  // namespace DigPrefs
