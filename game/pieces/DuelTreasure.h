// What the beach and sea duel pieces share: a piece buried under a footprint of cells comes up
// once every distinct cell of it is dug, flies to the digger's slot and pays its reward there.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/host/PumbleGame.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

template <typename Piece, typename Cell>
class DuelTreasure : public engine::Component {
 public:
  enum class MyType { Treasure = 0, Coin = 1, ShovelBonus = 2 };

  // Adds points to the digger's score; set by the duel controller while it runs.
  static inline std::function<void(bool isRuvoDig, int points)> AddScore;
  // World position of the digger's pan or shovel bar; unset, the piece lands where it is.
  static inline std::function<engine::Vector3(MyType type, bool isRuvoDig)> SlotPosition;
  // The turn controller waits for every flight it is given before the turn goes on.
  static inline std::function<void(engine::TweenHandle)> AddTween;

  MyType _Type = MyType::Treasure;
  ArrayLayout Map;
  std::vector<engine::Ref<Cell>> holes;
  int countDigHole = 0;
  float durationFly = 2;

  // The duels have no diamond shovel: it stands for a treasure there.
  static MyType KindOf(TypeTreasure type) {
    return type == TypeTreasure::Coin          ? MyType::Coin
           : type == TypeTreasure::BonusShovel ? MyType::ShovelBonus
                                               : MyType::Treasure;
  }

  // A new piece of `type`, centred on its anchor cell and turned `rotation` times.
  static Piece* Create(Cell* anchor, TypeTreasure type, const ArrayLayout& map, Rotation rotation) {
    auto* go = engine::GameObject::Create("Treasure", anchor->transform());
    auto* piece = go->template AddComponent<Piece>();
    piece->_Type = KindOf(type);
    piece->Map = map;
    for (int turn = 0; turn < static_cast<int>(rotation); ++turn) piece->RotateClockwise();
    go->transform()->localPosition = {0, 0, 0};
    return piece;
  }

  // An empty mask covers its anchor alone, so the piece can still come up and the level end.
  std::vector<Index> GetSelectedIndex() const {
    std::vector<Index> offsets = Map.CoveredOffsets();
    if (offsets.empty()) offsets.push_back({0, 0});
    return offsets;
  }

  void RotateClockwise() {
    Map.RotateClockwise();
    transform()->localEulerAngles.z -= 90;
  }

  bool Dig(Cell* hole, bool isRuvoDig) {
    if (std::find(holes.begin(), holes.end(), hole) != holes.end()) return false;
    holes.push_back(hole);
    ++countDigHole;
    if (countDigHole != static_cast<int>(GetSelectedIndex().size())) return false;
    DigUp(isRuvoDig);
    return true;
  }

  void DigUp(bool isRuvoDig) {
    for (const auto& hole : holes)
      if (hole) hole->ExtractTreasure();
    const engine::Vector3 to =
        SlotPosition ? SlotPosition(_Type, isRuvoDig) : transform()->position();
    if (_Type != MyType::ShovelBonus) {
      const int points = _Type == MyType::Coin ? 1 : 2;
      callback = [isRuvoDig, points] {
        if (AddScore) AddScore(isRuvoDig, points);
      };
      MoveToSlot(to);
      return;
    }
    callback = [isRuvoDig] {
      const char* key = isRuvoDig ? "shovelCount" : "shovelCountPirat";
      engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key) + 1);
      engine::PlayerPrefs::Save();
    };
    auto* host = engine::GameObject::FindObjectOfType<PumbleGame>();
    if (!host || engine::PlayerPrefs::GetInt("hintsS") != 0) {
      MoveToSlot(to);
      return;
    }
    engine::PlayerPrefs::SetInt("hintsS", 1);
    engine::Ref<Piece> self(static_cast<Piece*>(this));
    host->Speak("hp - 18", [self, to] {
      if (self) self->MoveToSlot(to);
    });
  }

  void MoveToSlot(engine::Vector3 toPos) {
    engine::Tweens::Scale(transform(), transform()->localScale * 0.7f, durationFly)
        ->SetEase(engine::Ease::InQuint);
    engine::Ref<Piece> self(static_cast<Piece*>(this));
    auto move = engine::Tweens::Move(transform(), toPos, durationFly)
                    ->SetEase(engine::Ease::InQuint)
                    ->OnComplete([self] {
                      if (!self) return;
                      if (self->callback) self->callback();
                      engine::Object::Destroy(self->gameObject());
                    });
    if (AddTween) AddTween(move);
  }

 private:
  // The reward handed over when the flight lands.
  std::function<void()> callback;
};
