// The beach duel's hero digger: runs over the marked cells and back, digging every cell its
// trigger touches, then sits down; dressed in the costume worn from the shop.
#pragma once

#include "game/board/LevelBuilder2.h"
#include "game/cells/HoleController.h"
#include "game/cells/HoleController2.h"
#include "game/hero/DuelHero.h"

class RuvoController2
    : public DuelHero<RuvoController2, LevelBuilder2, HoleController, HoleController2> {
 public:
  static constexpr bool kStandUpAnimation = true;
  static constexpr bool kFacesLeft = true;
};
