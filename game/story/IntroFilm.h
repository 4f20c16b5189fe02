// The intro film of the very first run: the pirates' ship sails in past the host, the pirates
// call out, and the film always goes on to the level map.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

class IntroFilm : public engine::Component {
 public:
  engine::Ref<engine::Transform> Ship;
  engine::Ref<engine::SkeletonAnimation> Host;
  // Where the ship stops, and how long it sails there.
  float ShipStopX = 3;
  float SailTime = 3;
  // Seconds of game time from the film's start to its switch.
  float Length = 5;

  void Start() override;

 private:
  engine::Routine Leave();
};
