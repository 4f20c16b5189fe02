// The linear step.
#include "framework/widgets/DoSmoothInstruction.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {
// Summed float moves fall short of the end by rounding; without this slack a step of whole frames
// would need one more, nearly empty frame to arrive.
constexpr float kArrivalSlack = 1 + 1e-4f;
}  // namespace

// A float move uses only the x component. Without a positive duration it starts at the end with
// speed 0, so the first MoveNext reports the end value and completes.
DoSmoothInstruction::DoSmoothInstruction(float start, float end, float duration,
                                         Listener<float> callback)
    : current(duration > 0 ? start : end, 0, 0),
      target(end, 0, 0),
      multiplier(duration > 0 ? Utils::CalcMultiplier(start, end, duration) : 0),
      changeFloat(std::move(callback)) {}

DoSmoothInstruction::DoSmoothInstruction(engine::Vector3 start, engine::Vector3 end, float duration,
                                         Listener<engine::Vector3> callback)
    : current(duration > 0 ? start : end),
      target(end),
      multiplier(duration > 0 ? Utils::CalcMultiplier(start, end, duration) : 0),
      likeVector(true),
      changeVector(std::move(callback)) {}

// Calls add up: each listener given here runs on completion, in the order added.
std::shared_ptr<DoSmoothInstruction> DoSmoothInstruction::OnComplete(Listener<> call) {
  complete += std::move(call);
  return shared_from_this();
}

std::shared_ptr<DoSmoothInstruction> DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return shared_from_this();
}

// Swaps the present position, so call it before the first MoveNext; later the value would jump to
// the end and run back to the point reached.
std::shared_ptr<DoSmoothInstruction> DoSmoothInstruction::From() {
  std::swap(current, target);
  return shared_from_this();
}

bool DoSmoothInstruction::MoveNext() {
  if (multiplier != 0) {
    const float frame =
        unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // A way of 10 in 2 seconds has speed 5, so a frame of 0.1 seconds moves 0.5.
    const float max = frame * multiplier;
    const float reach = max * kArrivalSlack;
    if (likeVector) {
      const engine::Vector3 way = target - current;
      const float distance = way.magnitude();
      // A distance of 0 takes the first branch, which keeps the division from meeting zero.
      current = distance <= reach ? target : current + way * (max / distance);
    } else {
      const float way = target.x - current.x;
      // The speed carries no direction here; copysign takes it from the remaining way.
      current.x = std::abs(way) <= reach ? target.x : current.x + std::copysign(max, way);
    }
  }
  // Listeners get the final value before the completion calls run, within the same step.
  if (changeFloat) changeFloat(current.x);
  if (changeVector) changeVector(current);
  if (current != target) return true;
  // Stop stepping after the first false: another MoveNext at the target would raise completion
  // again.
  complete.Invoke();
  return false;
}

}  // namespace Kelvo
