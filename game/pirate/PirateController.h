// The pirate ship's cannon in a story scene: fires one cannonball at a target, digging nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

class PirateController : public engine::Component {
 public:
  // Template name of the cannonball.
  std::string PrefabCannonball = "Cannonball";
  // The muzzle flash.
  engine::Ref<engine::ParticleSystem> BoomParticle;
  // The muzzle.
  engine::Ref<engine::Transform> CannonEnd;

  void Shoot(engine::Transform* needBreak);
};
