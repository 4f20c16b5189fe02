// A beach-duel stone: a rock or stump on the sand, broken by a dig of any cell under it.
#pragma once

#include "game/cells/HoleController2.h"
#include "game/stones/DuelStone.h"

class StoneController2 : public DuelStone<HoleController2> {
 public:
  // A beach stone shows its kind: "stone_" and the kind's name.
  static constexpr const char* kPicturePrefix = "stone_";

 protected:
  void BreakInPlace() override { SkeletonAnimator->state().SetAnimation(0, "Hit", false); }
};
