// A sea-duel board cell: a floating box, marked by the child's tap or by the pirate and broken
// open by a digger; a chained box breaks its chain instead of opening.
#pragma once

#include <functional>

#include "game/cells/DuelHole.h"
#include "game/pieces/TreasureController3.h"

class HoleController3 : public DuelHole<HoleController3, TreasureController3> {
 public:
  // Takes one shovel of the child's turn; false when none is left. Set by the sea-duel
  // controller while it runs; unset, the child's taps mark nothing.
  static std::function<bool()> Use1Shovel;
  static constexpr const char* kMarkSound = nullptr;
  static constexpr const char* kDigSound = "Explode Box";
  static constexpr const char* kStoneSound = "Explode Chain of Box";
};
