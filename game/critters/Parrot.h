// The dig mode's parrot: idles beside the board, and at the end of each turn flies a loop over
// it, washing every dig-mode cell it touches; the wave starts from where it took off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"

class Parrot : public engine::Component {
 public:
  static constexpr float kFlight = 6;

  engine::Ref<engine::SkeletonAnimation> Animator;
  // The waypoints of its flight.
  std::vector<engine::Ref<engine::Transform>> Path;
  // Its x in the previous frame.
  float prevPosX = 0;

  // Starts the flight, which ends where it began; the world position it takes off from.
  engine::Vector3 Swamp();

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
