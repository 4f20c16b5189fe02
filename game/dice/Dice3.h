// The sea duel's die.
#pragma once

#include "engine/core/ProcessState.h"
#include "game/dice/DiceBase.h"

class Dice3 : public DiceBase<Dice3> {
  // A new player starts with no die thrown.
  static inline engine::ProcessState::Entry reset{ForgetThrow};
};
