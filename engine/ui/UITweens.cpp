// Tween shortcuts for UI: a graphic's colour or alpha, a canvas group's alpha.
#include "engine/ui/UITweens.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The closures run only while the tween's own Ref to the target holds.
TweenHandle UITweens::ToColor(Graphic* target, Color to, float duration) {
  Ref<Graphic> g = target;
  return Tweens::To(
      target, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

TweenHandle UITweens::Fade(Graphic* target, float to, float duration) {
  Ref<Graphic> g = target;
  return Tweens::To(
      target, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration);
}

TweenHandle UITweens::Fade(CanvasGroup* target, float to, float duration) {
  Ref<CanvasGroup> group = target;
  return Tweens::To(
      target, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
      duration);
}

}  // namespace engine
