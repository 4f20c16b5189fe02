// A beach-duel piece buried under the sand.
#pragma once

#include "engine/core/ProcessState.h"
#include "game/pieces/DuelTreasure.h"

class HoleController2;

class TreasureController2 : public DuelTreasure<TreasureController2, HoleController2> {
  // A new player starts with no beach duel running.
  static inline engine::ProcessState::Entry reset{ForgetHooks};
};
