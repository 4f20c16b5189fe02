// A digger's ship cannon in the sea duel: on its digger's turn it fires one ball at every
// marked box, one every ShotInterval, and ends the turn once the last ball has landed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/board/LevelBuilder3.h"
#include "game/cells/HoleController3.h"
#include "game/duel/DuelTurn.h"

class Cannon : public engine::Component {
 public:
  // The scene's running duel, told when the turn ends; with none, nobody is told.
  engine::Ref<DuelContext> Context;
  // The board whose marked boxes are the targets; without one there is none.
  engine::Ref<LevelBuilder3> Board;
  engine::Ref<engine::SkeletonAnimation> CannonAnimator;
  // The muzzle flash, shown by activating it.
  engine::Ref<engine::ParticleSystem> BoomParticle;
  float ShotInterval = 2;
  // Template path of the ball.
  std::string PrefabCannonball = "Cannonball";
  engine::Ref<engine::Transform> CannonEnd;
  bool IsRuvoCannon = false;
  std::vector<engine::Ref<HoleController3>> needBreak;
  bool reload = false;

  // Starts this cannon's digging turn. With no target the turn ends ShotInterval later.
  void Shot();
  void Shoot();

  void Update() override;

 private:
  void SetShip(const std::string& animation);
  // Back to idle after ShotInterval; the turn ends `flight` + ShotInterval from now.
  void FinishTurn(float flight);
  void EndTurn();
};
