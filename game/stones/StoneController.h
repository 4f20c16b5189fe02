// A dig-mode stone: it cannot be dug through and lifts once every free cell bordering it has
// been dug within one turn; a tap offers to smash it with a diamond shovel.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/cells/HoleController.h"
#include "game/host/PumbleGame.h"
#include "game/levels/ArrayLayout.h"
#include "game/levels/Index.h"
#include "game/levels/LevelEnums.h"

class DiamondShovelUseDialog;

class StoneController : public engine::Component {
 public:
  static constexpr float kDestroyDelay = 2;

  // Set by the dig-mode controller while it runs: the diamond shovels owned (unset, none),
  // spending one, and the host that explains stones the first time.
  static std::function<int()> DiamondShovelCount;
  static std::function<void()> DiamondShovelUsed;
  static std::function<PumbleGame*()> Pumble;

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

  // A new stone, parented to the anchor cell's board, turned `rotation` times and lying at the
  // anchor's world x and y; its collider takes the child's taps.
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
  bool removed_ = false;
  std::vector<engine::Ref<HoleController>> dugSinceWash_;
};
