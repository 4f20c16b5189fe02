// The sea duel's hero: dressed, idling and standing up for each turn beside the board. Its
// cannon digs for it in that duel; a run it is asked for digs every kind of cell.
#pragma once

#include "game/board/LevelBuilder3.h"
#include "game/cells/HoleController.h"
#include "game/cells/HoleController2.h"
#include "game/cells/HoleController3.h"
#include "game/hero/DuelHero.h"

class RuvoController3 : public DuelHero<RuvoController3, LevelBuilder3, HoleController,
                                        HoleController2, HoleController3> {
 public:
  // Stands up by its idle alone, and never turns round.
  static constexpr bool kStandUpAnimation = false;
  static constexpr bool kFacesLeft = false;
};
