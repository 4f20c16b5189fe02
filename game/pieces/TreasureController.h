// A dig-mode piece buried under the sand; its class is its kind: a treasure, or one of the coin
// and bonus classes below.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/host/PumbleGame.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/LevelEnums.h"
#include "game/pieces/BuriedPiece.h"

class HoleController;

class TreasureController : public BuriedPiece<TreasureController, HoleController> {
 public:
  // The score texts a piece flies to.
  enum class Slot { TreasureText, CoinText, ShovelText, DiamondShovelText };

  // Set by the dig-mode controller while it runs: one more treasure, or coin, for the level.
  static std::function<void()> DigUpTreasure;
  static std::function<void()> DugUpCoin;
  // World position of a score text; unset, the piece lands where it is.
  static std::function<engine::Vector3(Slot)> SlotPosition;
  // The host that explains a bonus the first time; unset or none, the bonus flies at once.
  static std::function<PumbleGame*()> Pumble;
  // The turn controller waits for every flight it is given before the turn goes on.
  static std::function<void(engine::TweenHandle)> AddTween;

  // A new piece of the class that `type` stands for, centred on its anchor cell and turned
  // `rotation` times.
  static TreasureController* Create(HoleController* anchor, TypeTreasure type,
                                    const ArrayLayout& map, Rotation rotation);

  bool Dig(HoleController* hole);
  void DigUp();
  // A wash: the dug cells are forgotten, so the whole footprint must be dug again.
  void Swamp();
};

class CoinController : public TreasureController {};
class ShovelBonus : public TreasureController {};
class DiamondShovelBonus : public TreasureController {};
