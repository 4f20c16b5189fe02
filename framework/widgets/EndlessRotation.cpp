// The spinner.
#include "framework/widgets/EndlessRotation.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Kelvo {

namespace {
// Kept within one turn, so that a long spin does not lose float precision.
float Wrap(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

void EndlessRotation::set_speed(engine::Vector3 value) {
  current_speed = value;
  rotate_per_frame = value;
}

void EndlessRotation::Awake() { set_speed(current_speed); }

void EndlessRotation::Update() {
  // Adding Euler angles composes the turns exactly for a spin about one axis, the only kind a
  // 2D scene shows.
  engine::Vector3& angles = transform()->localEulerAngles;
  const engine::Vector3 turned = angles + rotate_per_frame;
  angles = {Wrap(turned.x), Wrap(turned.y), Wrap(turned.z)};
}

}  // namespace Kelvo
