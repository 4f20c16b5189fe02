// The beach duel's die.
#pragma once

#include "engine/core/ProcessState.h"
#include "game/dice/DiceBase.h"

class Dice : public DiceBase<Dice> {
  // A new player starts with no die thrown.
  static inline engine::ProcessState::Entry reset{ForgetThrow};
};
