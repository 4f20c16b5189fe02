// What the beach and sea duel pieces share: the kind is a field, and a piece that comes up flies
// to the digger's slot and pays its reward there.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/host/PumbleGame.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/LevelEnums.h"
#include "game/pieces/BuriedPiece.h"

template <typename Piece, typename Cell>
class DuelTreasure : public BuriedPiece<Piece, Cell> {
  using Base = BuriedPiece<Piece, Cell>;

 public:
  enum class MyType { Treasure = 0, Coin = 1, ShovelBonus = 2 };

  // The rewards of a treasure and of a coin on landing, the digger's score growing by 2 or 1;
  // set by the duel controller while it runs.
  static inline std::function<void(bool isRuvoDig)> DigUpTreasure;
  static inline std::function<void(bool isRuvoDig)> DugUpCoin;
  // World position of the digger's pan or shovel bar; unset, the piece lands where it is.
  static inline std::function<engine::Vector3(MyType type, bool isRuvoDig)> SlotPosition;
  // The duel controller's remark on a find by either side; set by it while it runs.
  static inline std::function<void(bool isRuvoDig)> SayTreasure;
  // The turn controller waits for every flight it is given before the turn goes on.
  static inline std::function<void(engine::TweenHandle)> AddTween;

  MyType _Type = MyType::Treasure;

  // The duels have no diamond shovel: it stands for a treasure there.
  static MyType KindOf(TypeTreasure type) {
    return type == TypeTreasure::Coin          ? MyType::Coin
           : type == TypeTreasure::BonusShovel ? MyType::ShovelBonus
                                               : MyType::Treasure;
  }

  // A new piece of `type`, centred on its anchor cell and turned `rotation` times.
  static Piece* Create(Cell* anchor, TypeTreasure type, const ArrayLayout& map, Rotation rotation) {
    auto* piece = Base::template Bury<Piece>(anchor, map, rotation);
    piece->_Type = KindOf(type);
    return piece;
  }

  bool Dig(Cell* hole, bool isRuvoDig) {
    if (!this->CountDug(hole)) return false;
    DigUp(isRuvoDig);
    return true;
  }

  void DigUp(bool isRuvoDig) {
    if (SayTreasure) SayTreasure(isRuvoDig);
    this->Surface();
    const engine::Vector3 to =
        SlotPosition ? SlotPosition(_Type, isRuvoDig) : this->transform()->position();
    if (_Type == MyType::ShovelBonus) {
      this->callback = [isRuvoDig] {
        Base::AddOneTo(isRuvoDig ? "shovelCount" : "shovelCountPirat");
      };
      this->FlyAfterFirstExplanation(engine::GameObject::FindObjectOfType<PumbleGame>(), "hintsS",
                                     "hp - 18", to);
    } else {
      const auto& reward = _Type == MyType::Coin ? DugUpCoin : DigUpTreasure;
      this->callback = [&reward, isRuvoDig] {
        if (reward) reward(isRuvoDig);
      };
      this->MoveToSlot(to);
      if (_Type == MyType::Coin && this->Shiny) this->Shiny->Play();
    }
    this->LeaveBigHole();
  }

 protected:
  // The hooks as a new player finds them; each piece class registers this as its reset.
  static void ForgetHooks() {
    DigUpTreasure = nullptr;
    DugUpCoin = nullptr;
    SlotPosition = nullptr;
    SayTreasure = nullptr;
    AddTween = nullptr;
  }
};
