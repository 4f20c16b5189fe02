// A beach-duel piece buried under the sand.
#pragma once

#include "game/pieces/DuelTreasure.h"

class HoleController2;

class TreasureController2 : public DuelTreasure<TreasureController2, HoleController2> {};
