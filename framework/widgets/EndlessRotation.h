// A spinner: turns its object by a fixed angle every frame, whatever the frame rate.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Kelvo {

class EndlessRotation : public engine::Component {
 public:
  // Degrees per frame about x, y and z, as set on the scene object; read when it wakes.
  engine::Vector3 current_speed{0, 0, 1};
  // The turn of one frame, as Euler angles in degrees (the engine's transforms keep their
  // rotation as Euler angles).
  engine::Vector3 rotate_per_frame;

  engine::Vector3 speed() const { return current_speed; }
  void set_speed(engine::Vector3 value);

  void Awake() override;
  void Update() override;
};

}  // namespace Kelvo
