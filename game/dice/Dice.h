// The beach duel's die.
#pragma once

#include "game/dice/DiceBase.h"

class Dice : public DiceBase<Dice> {};
