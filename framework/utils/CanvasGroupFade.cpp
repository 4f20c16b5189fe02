// The canvas-group fade routine.
#include "framework/utils/CanvasGroupFade.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

CanvasGroupFade::CanvasGroupFade(engine::CanvasGroup* group, float target, float duration,
                                 Listener<> callback, bool toggle_object)
    : group(group),
      target(target),
      duration(duration),
      callback(std::move(callback)),
      toggle_object(toggle_object) {}

bool CanvasGroupFade::MoveNext() {
  if (stage == Stage::Done) return false;
  // As a host engine's destroyed object would, a lost group ends the routine with a logged error.
  if (!group) throw engine::Exception("The canvas group of a fade has been destroyed");
  if (stage == Stage::Moving) return Move();

  target = std::clamp(target, 0.0f, 1.0f);
  if (target > 0.99f && toggle_object) group->gameObject()->SetActive(true);
  if (duration <= 0) {
    group->alpha = target;
    return Finish();
  }
  // From the alpha it starts at, so every fade takes its whole duration.
  speed = Utils::CalcMultiplier(group->alpha, target, duration);
  stage = Stage::Moving;
  return Move();
}

bool CanvasGroupFade::Move() {
  const float alpha = group->alpha;
  if (alpha == target) return Finish();
  // Unscaled, so that a fade runs while the game is paused.
  const float step = speed * engine::Time::unscaledDeltaTime();
  group->alpha = engine::MoveTowards(alpha, target, step);
  return true;
}

bool CanvasGroupFade::Finish() {
  stage = Stage::Done;
  if (toggle_object && target < 0.01f) group->gameObject()->SetActive(false);
  if (callback) callback();
  return false;
}

void CanvasGroupFade::Reset() {
  throw engine::Exception("A canvas-group fade cannot be restarted");
}

}  // namespace Kelvo
