/*
 * Buries dig-mode pieces and follows them until they are dug out. Dig counts the cells, and the
 * last one of the footprint triggers DigUp, which stores the reward in the callback and sends the
 * piece to its slot. The callback runs on landing, so score and bonuses change only then. Context
 * links the piece to the running turn.
 */
#include "game/pieces/TreasureController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/cells/HoleController.h"
#include "game/pieces/PiecePrefs.h"

TreasureController* TreasureController::Create(HoleController* anchor, TypeTreasure type,
                                               const ArrayLayout& map, Rotation rotation) {
  TreasureController* piece = nullptr;
  switch (type) {
    case TypeTreasure::Coin:
      piece = Bury<CoinController>(anchor, map, rotation);
      break;
    case TypeTreasure::BonusShovel:
      piece = Bury<ShovelBonus>(anchor, map, rotation);
      break;
    case TypeTreasure::BonusDiamondShovel:
      piece = Bury<DiamondShovelBonus>(anchor, map, rotation);
      break;
    // Types without a class of their own become plain treasures.
    default:
      piece = Bury<TreasureController>(anchor, map, rotation);
  }
  piece->Context = anchor->Context;
  return piece;
}

bool TreasureController::Dig(HoleController* hole) {
  // False both for a cell already counted and while other cells of the footprint are still
  // covered.
  if (!CountDug(hole)) return false;
  DigUp();
  return true;
}

void TreasureController::DigUp() {
  Surface();
  DigTurn* turn = DigContext::RunningIn(Context);
  // With no turn the target is the piece's own place. The flight still runs and lands, so a bonus
  // is paid even then, while coins and treasures score nothing.
  auto slot = [&](Slot s) { return turn ? turn->SlotPosition(s) : transform()->position(); };
  PumbleGame* host = turn ? turn->Host() : nullptr;
  // The reward goes to whichever turn runs when the flight lands.
  const engine::Ref<DigContext> context = Context;
  // The plain treasure has no class to test for, so it has to be the last branch.
  if (dynamic_cast<CoinController*>(this)) {
    callback = [context] {
      if (DigTurn* landed = DigContext::RunningIn(context)) landed->DugUpCoin();
    };
    MoveToSlot(slot(Slot::CoinText));
    if (Shiny) Shiny->Play();
  } else if (dynamic_cast<DiamondShovelBonus*>(this)) {
    callback = [] { AddOneTo(PiecePrefs::kDiamondShovels); };
    FlyAfterFirstExplanation(host, PiecePrefs::kHeardDiamondShovel, "hp - 17",
                             slot(Slot::DiamondShovelText));
  } else if (dynamic_cast<ShovelBonus*>(this)) {
    callback = [] { AddOneTo(PiecePrefs::kShovels); };
    FlyAfterFirstExplanation(host, PiecePrefs::kHeardShovel, "hp - 18", slot(Slot::ShovelText));
  } else {
    callback = [context] {
      if (DigTurn* landed = DigContext::RunningIn(context)) landed->DigUpTreasure();
    };
    MoveToSlot(slot(Slot::TreasureText));
  }
  engine::Log::Debug("dig treasure!");
  LeaveBigHole();
}

// Both are reset together: cells left in the list would be refused as duplicates when dug again. A
// footprint of 3 with 2 dug needs all 3 again.
void TreasureController::Swamp() {
  countDigHole = 0;
  holes.clear();
}

void TreasureController::RegisterFlight(const engine::TweenHandle& flight) {
  if (DigTurn* turn = DigContext::RunningIn(Context)) turn->AddTween(flight);
}
