// A sea-duel piece hidden in the boxes.
#pragma once

#include "engine/core/ProcessState.h"
#include "game/pieces/DuelTreasure.h"

class HoleController3;

class TreasureController3 : public DuelTreasure<TreasureController3, HoleController3> {
  // A new player starts with no sea duel running.
  static inline engine::ProcessState::Entry reset{ForgetHooks};
};
