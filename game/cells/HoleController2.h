// A beach-duel board cell: sand marked with a flying shovel by the child's tap or by the
// pirate, dug by a digger; a dig under a stone breaks the stone instead.
#pragma once

#include "engine/core/Math.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/cells/DuelHole.h"
#include "game/pieces/TreasureController2.h"

class HoleController2 : public DuelHole<HoleController2, TreasureController2> {
 public:
  static constexpr const char* kMarkSound = "Kopanie";
  static constexpr const char* kDigSound = "Sbor Lopat";
  static constexpr const char* kStoneSound = nullptr;
  static constexpr const char* kShovelSkeleton = "ShovelMark";
  static constexpr const char* kSandPicture = "cell_sand";
  static constexpr const char* kHolePicture = "cell_hole";
  static constexpr const char* kHoleTreasurePicture = "cell_hole_treasure";
  static constexpr float kMarkFlight = 0.3f;
  // Off the screen, where the shovel mark rests while the cell is not marked.
  static constexpr engine::Vector3 kParked{0, 1000, 0};

  engine::Ref<engine::SkeletonAnimation> ShovelMark;

  // Builds the cell's sand, pictures, effects and shovel mark as its children, drawn one
  // `pitch` (the board's cell spacing) wide.
  void Assemble(float pitch = 1);

  void Dig(bool isRuvoDig);
  void ExtractTreasure(bool enableHole = true);
  // Field critters stand only on the beach.
  void TackePlaceInterfere() { ++countInterfereOnMe; }
  void ReleasePlaceInterfere() { --countInterfereOnMe; }

  engine::Transform* StoneParent() const { return transform()->parent(); }
  // The shovel flies from the marking digger's bar, or with no duel running appears at once.
  void ShowMark(bool byPirate);
  void FadePicture(engine::Image* picture) { FadeAndOf(picture); }

 private:
  void ParkShovel();
};
