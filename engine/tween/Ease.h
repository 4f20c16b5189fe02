// Easing curves: how a tween's progress through its duration maps to progress of its value.
#pragma once

namespace engine {

// One line per curve family.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The eased fraction for a time fraction in [0, 1]. The ends are exact (0 gives 0, 1 gives
// 1) even where a curve's formula only comes close; between them back and elastic curves
// overshoot.
float Evaluate(Ease ease, float t);

}  // namespace engine
