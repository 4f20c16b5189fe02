// What the beach and sea pirates share: the skeleton, the board it marks on, its shovels and
// their bar, standing up for its turn, and an animation speed that follows its sideways pace.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/dice/Dice.h"
#include "game/duel/Bar.h"
#include "game/duel/DuelTurn.h"
#include "game/hero/DiggerPose.h"

template <typename Builder>
class DuelPirate : public engine::Component {
 public:
  // Seconds from the throw of the pirate's die to its marking: the die's whole life, so every
  // icon it shows has landed.
  static constexpr float kMarkDelay = Dice::kLifetime;

  // The scene's running duel, which gives the die and takes the turn back.
  engine::Ref<DuelContext> Context;
  engine::Ref<engine::SkeletonAnimation> Animator;
  engine::Ref<Builder> lvl;
  engine::Ref<Bar> PirateBar;
  engine::Vector2 prevPos;
  // The pirate's shovels.
  int CanDigHole = 0;

  // One of the pirate's die icons landed.
  void AddShovel() { ++CanDigHole; }

  void StandUp() {
    engine::AnimationState& state = Animator->state();
    const engine::TrackEntry* current = state.GetCurrent(0);
    if (!current || current->animationName() != "SitDownCycle") return;
    state.SetAnimation(0, "StandUp", false);
    state.AddAnimation(0, "Idle1", false, 0);
  }

  void Start() override { prevPos = transform()->position().xy(); }

  void Update() override {
    const engine::Vector2 pos = transform()->position().xy();
    DiggerPose::MatchPace(*Animator, prevPos.x, pos.x);
    prevPos = pos;
    if (PirateBar) PirateBar->Set(CanDigHole);
  }
};
