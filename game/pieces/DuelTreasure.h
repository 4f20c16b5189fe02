// What the beach and sea duel pieces share: the kind is a field, and a piece that comes up flies
// to the digger's slot and pays its reward there.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/duel/DuelTurn.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/LevelEnums.h"
#include "game/pieces/BuriedPiece.h"
#include "game/pieces/PiecePrefs.h"

template <typename Piece, typename Cell>
class DuelTreasure : public BuriedPiece<Piece, Cell> {
  using Base = BuriedPiece<Piece, Cell>;

 public:
  enum class MyType { Treasure = 0, Coin = 1, ShovelBonus = 2 };

  // The scene's running duel, which scores the piece, reacts to the find and waits for the
  // flight; with none running, the piece lands where it is and scores nothing.
  engine::Ref<DuelContext> Context;
  MyType _Type = MyType::Treasure;

  // The duels have no diamond shovel: it stands for a treasure there.
  static MyType KindOf(TypeTreasure type) {
    return type == TypeTreasure::Coin          ? MyType::Coin
           : type == TypeTreasure::BonusShovel ? MyType::ShovelBonus
                                               : MyType::Treasure;
  }

  // A new piece of `type`, centred on its anchor cell, turned `rotation` times and reaching the
  // anchor's duel.
  static Piece* Create(Cell* anchor, TypeTreasure type, const ArrayLayout& map, Rotation rotation) {
    auto* piece = Base::template Bury<Piece>(anchor, map, rotation);
    piece->_Type = KindOf(type);
    piece->Context = anchor->Context;
    return piece;
  }

  bool Dig(Cell* hole, bool isRuvoDig) {
    if (!this->CountDug(hole)) return false;
    DigUp(isRuvoDig);
    return true;
  }

  void DigUp(bool isRuvoDig) {
    DuelTurn* turn = DuelContext::RunningIn(Context);
    if (turn) {
      if (isRuvoDig)
        turn->SayTreasureHP();
      else
        turn->SayTreasurePR();
    }
    this->Surface();
    engine::Vector3 to = this->transform()->position();
    if (turn)
      to = _Type == MyType::ShovelBonus ? turn->BarPosition(isRuvoDig)
                                        : turn->PanPosition(isRuvoDig);
    if (_Type == MyType::ShovelBonus) {
      this->callback = [isRuvoDig] {
        Base::AddOneTo(isRuvoDig ? PiecePrefs::kShovels : PiecePrefs::kPirateShovels);
      };
      this->FlyAfterFirstExplanation(turn ? turn->Host() : nullptr, PiecePrefs::kHeardShovel,
                                     "hp - 18", to);
    } else {
      // The reward goes to whichever duel runs when the flight lands.
      const bool coin = _Type == MyType::Coin;
      this->callback = [context = Context, coin, isRuvoDig] {
        DuelTurn* landed = DuelContext::RunningIn(context);
        if (!landed) return;
        if (coin)
          landed->DugUpCoin(isRuvoDig);
        else
          landed->DigUpTreasure(isRuvoDig);
      };
      this->MoveToSlot(to);
      if (coin && this->Shiny) this->Shiny->Play();
    }
    this->LeaveBigHole();
  }

  // The duel waits for the flight to the slot.
  void RegisterFlight(const engine::TweenHandle& flight) {
    if (DuelTurn* turn = DuelContext::RunningIn(Context)) turn->AddTween(flight);
  }
};
