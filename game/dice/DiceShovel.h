// A shovel icon of the beach duel's die.
#pragma once

#include "game/dice/Dice.h"
#include "game/dice/DiceShovelBase.h"

class DiceShovel : public DiceShovelBase<Dice> {};
