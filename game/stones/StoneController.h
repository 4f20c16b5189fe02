// A dig-mode stone: it cannot be dug through and lifts once every free cell bordering it has
// been dug within one turn; a tap offers to smash it with a diamond shovel.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/cells/DigTurn.h"
#include "game/cells/HoleController.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

class DiamondShovelUseDialog;

class StoneController : public engine::Component {
 public:
  static constexpr float kDestroyDelay = 2;

  // The scene's running turn: the diamond shovels owned and the host who explains stones the
  // first time. With none running there is no diamond shovel and no explanation.
  engine::Ref<DigContext> Context;
  // Border cells still to be dug to lift the stone.
  int NeedDig = 0;
  engine::Ref<engine::ParticleSystem> Dust;
  engine::Ref<engine::SpriteRenderer> SpriteStone;
  engine::Ref<engine::Animator> _Animator;
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimator;
  engine::Ref<DiamondShovelUseDialog> Dialog;
  // The cells the stone lies on.
  std::vector<engine::Ref<HoleController>> HoleUnderMe;
  // The free cells bordering it, counted in NeedDig.
  std::vector<engine::Ref<HoleController>> HoleForHints;
  ArrayLayout Map;
  // Border cells dug since the last wash.
  int digHole = 0;

  // A new stone, parented to the anchor cell's board, turned `rotation` times, lying at the
  // anchor's world x and y and reaching the anchor's turn; its collider takes the child's taps.
  static StoneController* Create(HoleController* anchor, const ArrayLayout& map, Rotation rotation);
  // Lays the stone on the board from its anchor: the footprint cells go under it, and the
  // distinct active cells sharing a side with the footprint become its border.
  void TakePlace(::Index anchor, const HoleController::CellAt& cellAt);

  std::vector<::Index> GetSelectedIndex() const { return Map.CoveredOffsets(); }
  void RotateClockwise();

  void Dig(HoleController* hole);
  // A piece came up from a border cell: that cell needs no digging, nor counts as dug.
  void DigBesideTreasure();
  void Swamp() {
    digHole = 0;
    dugSinceWash_.clear();
  }
  // Frees the footprint cells at once; the stone itself goes 2 s later.
  void ExtractStone(bool playAnimFly);
  void OnDown();
  void ExtractByDShovel();
  void CrashStone();
  void DestroyStone();
  void ShowHintsDig();

  void Awake() override;
  void Start() override;
  void OnMouseDown() override { OnDown(); }

 private:
  int DiamondShovels() const;

  bool removed_ = false;
  std::vector<engine::Ref<HoleController>> dugSinceWash_;
};
