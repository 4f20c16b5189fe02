// A beach-duel stone: a rock or stump on the sand, broken by a dig of any cell under it.
#pragma once

#include "game/cells/HoleController2.h"
#include "game/stones/DuelStone.h"

class StoneController2 : public DuelStone<HoleController2> {
 protected:
  void BreakInPlace() override { SkeletonAnimator->state().SetAnimation(0, "Hit", false); }
};
