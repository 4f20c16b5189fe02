// A dig-mode piece buried under the sand; its class is its kind: a treasure, or one of the coin
// and bonus classes below.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/cells/DigTurn.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/LevelEnums.h"
#include "game/pieces/BuriedPiece.h"

class HoleController;

class TreasureController : public BuriedPiece<TreasureController, HoleController> {
 public:
  using Slot = DigTurn::Slot;

  // The scene's running turn, which scores the piece and waits for its flight; with none
  // running, the piece lands where it is and scores nothing.
  engine::Ref<DigContext> Context;

  // A new piece of the class that `type` stands for, centred on its anchor cell, turned
  // `rotation` times and reaching the anchor's turn.
  static TreasureController* Create(HoleController* anchor, TypeTreasure type,
                                    const ArrayLayout& map, Rotation rotation);

  bool Dig(HoleController* hole);
  void DigUp();
  // A wash: the dug cells are forgotten, so the whole footprint must be dug again.
  void Swamp();
  // The turn waits for the flight to the score text.
  void RegisterFlight(const engine::TweenHandle& flight);
};

class CoinController : public TreasureController {};
class ShovelBonus : public TreasureController {};
class DiamondShovelBonus : public TreasureController {};
