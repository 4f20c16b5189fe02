// Tween shortcuts for UI: a graphic's colour or alpha, a canvas group's alpha.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;

class UITweens {
 public:
  static TweenHandle ToColor(Graphic* target, Color to, float duration);
  // Alpha only, so the colour may change meanwhile.
  static TweenHandle Fade(Graphic* target, float to, float duration);
  static TweenHandle Fade(CanvasGroup* target, float to, float duration);
};

}  // namespace engine
