#include "game/pieces/TreasureController.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "game/cells/HoleController.h"

std::function<void()> TreasureController::DigUpTreasure;
std::function<void()> TreasureController::DugUpCoin;
std::function<engine::Vector3(TreasureController::Slot)> TreasureController::SlotPosition;
std::function<PumbleGame*()> TreasureController::Pumble;
std::function<void(engine::TweenHandle)> TreasureController::AddTween;

namespace {

// A new player starts with no dig-mode level running.
engine::ProcessState::Entry reset([] {
  TreasureController::DigUpTreasure = nullptr;
  TreasureController::DugUpCoin = nullptr;
  TreasureController::SlotPosition = nullptr;
  TreasureController::Pumble = nullptr;
  TreasureController::AddTween = nullptr;
});

}  // namespace

TreasureController* TreasureController::Create(HoleController* anchor, TypeTreasure type,
                                               const ArrayLayout& map, Rotation rotation) {
  switch (type) {
    case TypeTreasure::Coin:
      return Bury<CoinController>(anchor, map, rotation);
    case TypeTreasure::BonusShovel:
      return Bury<ShovelBonus>(anchor, map, rotation);
    case TypeTreasure::BonusDiamondShovel:
      return Bury<DiamondShovelBonus>(anchor, map, rotation);
    default:
      return Bury<TreasureController>(anchor, map, rotation);
  }
}

bool TreasureController::Dig(HoleController* hole) {
  if (!CountDug(hole)) return false;
  DigUp();
  return true;
}

void TreasureController::DigUp() {
  Surface();
  auto slot = [this](Slot s) { return SlotPosition ? SlotPosition(s) : transform()->position(); };
  PumbleGame* host = Pumble ? Pumble() : nullptr;
  if (dynamic_cast<CoinController*>(this)) {
    callback = [] {
      if (DugUpCoin) DugUpCoin();
    };
    MoveToSlot(slot(Slot::CoinText));
    if (Shiny) Shiny->Play();
  } else if (dynamic_cast<DiamondShovelBonus*>(this)) {
    callback = [] { AddOneTo("diamondShovel"); };
    FlyAfterFirstExplanation(host, "hintsDS", "hp - 17", slot(Slot::DiamondShovelText));
  } else if (dynamic_cast<ShovelBonus*>(this)) {
    callback = [] { AddOneTo("shovelCount"); };
    FlyAfterFirstExplanation(host, "hintsS", "hp - 18", slot(Slot::ShovelText));
  } else {
    callback = [] {
      if (DigUpTreasure) DigUpTreasure();
    };
    MoveToSlot(slot(Slot::TreasureText));
  }
  engine::Log::Debug("dig treasure!");
  LeaveBigHole();
}

void TreasureController::Swamp() {
  countDigHole = 0;
  holes.clear();
}
