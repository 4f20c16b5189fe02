// The sea duel's die.
#pragma once

#include "game/dice/DiceBase.h"

class Dice3 : public DiceBase<Dice3> {};
