// What a piece of the level file adds to the level's treasure total.
#pragma once

#include "game/levels/LevelEnums.h"

constexpr int TreasureValue(TypeTreasure type) {
  return type == TypeTreasure::BonusShovel ? 0 : type == TypeTreasure::Coin ? 1 : 2;
}
