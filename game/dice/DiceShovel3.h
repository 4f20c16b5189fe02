// A shovel icon of the sea duel's die.
#pragma once

#include "game/dice/Dice3.h"
#include "game/dice/DiceShovelBase.h"

class DiceShovel3 : public DiceShovelBase<Dice3> {};
