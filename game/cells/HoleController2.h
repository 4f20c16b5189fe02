// A beach-duel board cell: sand marked with a shovel by the child's tap or by the pirate, dug by
// a digger.
#pragma once

#include <functional>

#include "game/cells/DuelHole.h"
#include "game/pieces/TreasureController2.h"

class HoleController2 : public DuelHole<HoleController2, TreasureController2> {
 public:
  // Takes one shovel of the child's turn; false when none is left. Set by the beach-duel
  // controller while it runs; unset, the child's taps mark nothing.
  static std::function<bool()> Use1Shovel;
  static constexpr const char* kMarkSound = "Kopanie";
  static constexpr const char* kDigSound = "Sbor Lopat";
  static constexpr const char* kStoneSound = nullptr;

  // Field critters stand only on the beach.
  void TackePlaceInterfere() { ++countInterfereOnMe; }
  void ReleasePlaceInterfere() { --countInterfereOnMe; }
};
