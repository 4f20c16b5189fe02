// A sea-duel piece hidden in the boxes.
#pragma once

#include "game/pieces/DuelTreasure.h"

class HoleController3;

class TreasureController3 : public DuelTreasure<TreasureController3, HoleController3> {};
