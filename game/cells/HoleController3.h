// A sea-duel board cell: a floating box that bobs on the waves, marked by the child's tap or by
// the pirate and broken open by a digger; a chained box breaks its chain instead of opening.
#pragma once

#include "engine/core/Transform.h"
#include "game/cells/DuelHole.h"
#include "game/pieces/TreasureController3.h"

class HoleController3 : public DuelHole<HoleController3, TreasureController3> {
 public:
  static constexpr const char* kMarkSound = nullptr;
  static constexpr const char* kDigSound = "Explode Box";
  static constexpr const char* kBoxPicture = "sea_box";
  static constexpr const char* kHolePicture = "sea_box_broken";
  static constexpr const char* kHoleTreasurePicture = "sea_box_treasure";
  static constexpr const char* kStoneSound = "Explode Chain of Box";
  static constexpr float kQuickFade = 0.2f;
  static constexpr float kWavingDelay = 0.02f;

  engine::Ref<engine::Transform> AnimatedChild;
  engine::Ref<engine::Image> Box;

  // Builds the bobbing child with the box, its pictures and effects, and the box's animator;
  // the pictures are drawn one `pitch` (the board's cell spacing) wide.
  void Assemble(float pitch = 1);

  void Start() override;
  void Dig(bool isRuvoDig);
  void ExtractTreasure(bool enableHole = true);

  // A chain of boxes bobs with its anchor box.
  engine::Transform* StoneParent() const { return AnimatedChild.get(); }
  void ShowMark(bool) { CellPictures::Show(ImageCros.get(), true); }
  void FadePicture(engine::Image* picture) { FadeAndOf(picture, 0, kQuickFade); }
};
